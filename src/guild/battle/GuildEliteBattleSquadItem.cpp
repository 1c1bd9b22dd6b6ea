/*
 * Builds and fills a squad member's row. MakeParts is shared with the derived picker row, so both
 * get the same icon button and labels, and Init copies the member into the row before showing its
 * fields. That copy supplies the user number when a tap on the icon opens the profile.
 */
#include "guild/battle/GuildEliteBattleSquadItem.h"

#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "ui/MessageBoxManager.h"
#include "social/chat/ChatText.h"

namespace P = ItemWindowParts;

void GuildEliteBattleSquadItem::MakeParts(engine::GameObject* go, GuildEliteBattleSquadItem* row) {
    engine::Ref<GuildEliteBattleSquadItem> self(row);
    // The icon field holds the sprite on the button's own object, so changing the portrait changes
    // what is tapped. OnClick_UserInfo is virtual, so a derived row's override answers the tap.
    row->icon = P::Button(go, "Icon", [self] {
                    if (GuildEliteBattleSquadItem* r = self.get()) r->OnClick_UserInfo();
                })->gameObject()->GetComponent<widgets::Sprite>();
    row->flag = P::Sprite(go, "Flag");
    row->nickname = P::Label(go, "Nickname");
    row->stage = P::Label(go, "Stage");
}

void GuildEliteBattleSquadItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        MakeParts(go, go->AddComponent<GuildEliteBattleSquadItem>());
        return go;
    });
}

void GuildEliteBattleSquadItem::Init(const GuildUserInfo& member) {
    userInfo = member;
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(Util::GetPortrait(member.portraitIndex));
    P::SetText(nickname, ChatText::NoMarkup(member.userNickName));
    // The location serves directly as the flag's sprite name.
    if (widgets::Sprite* f = flag.get()) f->SetSpriteName(member.location);
    P::SetText(stage, Format::Str("{0}: {1}", Locale::Text("최고 클리어 스테이지"), member.realMaxClearStage));
}

void GuildEliteBattleSquadItem::OnClick_UserInfo() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, userInfo.userNo);
}
