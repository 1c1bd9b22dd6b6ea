/*
 * Turns one battle record into a row of texts and a portrait, and keeps a copy of it for the tap
 * that comes later.
 */
#include "worldmapmodes/IslandBattleLogItem.h"

#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "itemui/ItemWindowParts.h"
#include "server/WireEnums.h"
#include "social/chat/ChatText.h"
#include "ui/MessageBoxManager.h"

namespace P = ItemWindowParts;

void IslandBattleLogItem::Init(const IslandBattleLogInfoClass& entry) {
    // The row's own copy: OnClick_Item reads userNo from it long after this call has returned.
    log = entry;
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(Util::GetPortrait(entry.portraitIndex));
    // Nicknames are other players' texts: no markup of theirs reaches the label.
    P::SetText(nickname, ChatText::NoMarkup(entry.nickname));
    P::SetText(description, Format::Str("{0}: {1}({2})", Locale::Text("자원섬 레벨"), entry.islandLevel, entry.date));
    // Win is the one value told as a victory; another result reads as a defeat.
    P::SetText(result, entry.result == eBattleResult::Win ? Locale::Text("승리") : Locale::Text("패배"));
}

void IslandBattleLogItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, log.userNo, 0, eUserInfoType::Island);
}
