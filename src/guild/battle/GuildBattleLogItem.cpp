/*
 * Builds one row of a guild battle log and fills it from a log entry. A template builder creates
 * the widgets and keeps references to them in the row component; Init then copies the entry and
 * writes the texts from that copy. The two click handlers take their guild and user numbers from
 * the same copy, so Init has to come before a click.
 */
#include "guild/battle/GuildBattleLogItem.h"

#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "server/CommonDefinition.h"
#include "ui/MessageBoxManager.h"
#include "social/chat/ChatText.h"

namespace P = ItemWindowParts;

void GuildBattleLogItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<GuildBattleLogItem>();
        // The click callbacks hold this reference instead of the raw pointer and test it at each
        // click, so they do nothing once it yields null.
        engine::Ref<GuildBattleLogItem> self(row);
        row->portrait = P::Button(go, "Portrait", [self] {
                            if (GuildBattleLogItem* r = self.get()) r->OnClick_GuildInfo();
                        })->gameObject()->GetComponent<widgets::Sprite>();
        row->nickname = P::Label(go, "Nickname");
        row->attacker = P::Label(P::Button(go, "Attacker", [self] {
                                     if (GuildBattleLogItem* r = self.get()) r->OnClick_Attacker();
                                 })->gameObject(),
                                 "Label");
        row->description = P::Label(go, "Description");
        row->result = P::Label(go, "Result");
        row->rating = P::Label(go, "Rating");
        return go;
    });
}

void GuildBattleLogItem::Init(const GuildBattleLogInfoClass& entry, eBattleLogType type) {
    log = entry;
    battleLogType = type;
    if (widgets::Sprite* s = portrait.get()) s->SetSpriteName(Util::GetGuildIcon(log.guildMark));
    P::SetText(nickname, ChatText::NoMarkup(log.guildName));
    P::SetText(attacker, Format::Str("{0}: {1}", Locale::Text("공격자"), ChatText::NoMarkup(log.attacker.nickname)));
    P::SetText(description, Format::Str("{0}({1})", Util::GetGuildBattleName(log.battleType), log.date));
    // A result other than Win takes the else branch, so it is shown as a defeat with a minus sign.
    if (log.result == eBattleResult::Win) {
        P::SetText(result, Locale::Text("승리"));
        P::SetText(rating, Format::Str("+{0}", CommonDefinition::PVP_WIN_RATING));
    } else {
        P::SetText(result, Locale::Text("패배"));
        P::SetText(rating, Format::Str("-{0}", CommonDefinition::PVP_LOSE_RATING));
    }
    // Must come after the win and defeat branches, because it overwrites the rating they wrote: a
    // won defence first gets the plus text and then ends at 0.
    if (type == eBattleLogType::Defence) P::SetText(rating, "0");
}

void GuildBattleLogItem::OnClick_GuildInfo() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::GuildDetailInfo, log.guildNo);
}

void GuildBattleLogItem::OnClick_Attacker() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, log.attacker.userNo);
}
