/*
 * Builds an activity log row and fills it from one entry. RegisterTemplate creates the portrait,
 * labels and buttons once; Init then finds the logged member in the player's own guild info and
 * writes name, tickets and role into them. Both click handlers use the user number Init stored, so
 * Init has to come first.
 */
#include "guild/battle/GuildBattleActivityLogItem.h"

#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "social/chat/ChatText.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void GuildBattleActivityLogItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<GuildBattleActivityLogItem>();
        engine::Ref<GuildBattleActivityLogItem> self(row);
        // Turns a member function into a button callback. The row is looked up through the Ref at
        // each press, so a press after the row is gone does nothing.
        auto on = [self](void (GuildBattleActivityLogItem::*handler)()) {
            return [self, handler] {
                if (GuildBattleActivityLogItem* r = self.get()) (r->*handler)();
            };
        };
        row->icon = P::Button(go, "Icon", on(&GuildBattleActivityLogItem::OnClick_Item))
                        ->gameObject()
                        ->GetComponent<widgets::Sprite>();
        row->nickname = P::Label(go, "Nickname");
        row->info = P::Label(go, "Info");
        row->ticket = P::Label(go, "Ticket");
        widgets::Button* formation = P::Button(go, "ButtonFormation", on(&GuildBattleActivityLogItem::OnClick_Formation));
        // The portrait on the left, the formation button on the right.
        widgets::Layout::Place(row->icon->gameObject(), {-270, 0}, {100, 100});
        widgets::Layout::Place(formation->gameObject(), {240, 0}, {160, 64});
        return go;
    });
}

bool GuildBattleActivityLogItem::Init(const GuildBattleActivityLogInfoClass& entry) {
    // Stored before the lookup because the lookup and both click handlers read log.userNo. After a
    // false return the portrait and texts are unchanged, but log already holds the new entry.
    log = entry;
    const UserData* user = DataManager::Instance()->userData.get();
    const GuildUserInfo* member = user ? user->userGuildData.guildInfo.GetMemberInfo(log.userNo) : nullptr;
    if (!member) return false;
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(Util::GetPortrait(member->portraitIndex));
    P::SetText(nickname, ChatText::NoMarkup(member->userNickName));
    P::SetText(ticket, Format::Str("{0}", log.ticket));
    // user can't be null here: without user data member is null too, and Init has already
    // returned.
    const bool master = member->userNo == user->userGuildData.guildInfo.guildMasterNo;
    P::SetText(info, master ? Locale::Text("길드 마스터") : Locale::Text("길드원"));
    return true;
}

void GuildBattleActivityLogItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    // The row's OnResult is empty, so it does not react to how the opened window is answered.
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::ShowUserInfo, log.userNo);
}

void GuildBattleActivityLogItem::OnClick_Formation() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::GuildMemberBattleFormation, log.userNo);
}
