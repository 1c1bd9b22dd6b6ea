/*
 * Fills a window with one row per elite squad member, working from the player's cached guild data.
 * Show sets the texts and empties the list, then either schedules AddItem after FILL_DELAY or
 * shows the notice that no squad is set. AddItem reads the guild data afresh, since it runs later
 * than the check in Show.
 */
#include "guild/battle/GuildEliteBattleSquad.h"

#include "core/Locale.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "guild/battle/GuildEliteBattleSquadItem.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;

namespace {
// Null while there is no user data, so both callers test the result.
const UserGuildData* GuildData() {
    const UserData* user = DataManager::Instance()->userData.get();
    return user ? &user->userGuildData : nullptr;
}
}  // namespace

void GuildEliteBattleSquad::RegisterTemplate() {
    // The row has its own Exists guard, so it can be registered before this window's check returns
    // early.
    GuildEliteBattleSquadItem::RegisterTemplate();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "GuildEliteBattleSquad";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "GuildEliteBattleSquad");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<GuildEliteBattleSquad>();
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->info2 = P::Label(body, "Info2");
        w->panel = P::MakeList(body, "Scroll", 1);
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        return go;
    });
}

void GuildEliteBattleSquad::Show() {
    panel.SetDepthAbove(gameObject());
    if (widgets::Label* l = title.get()) Util::SetTitleFont(l);
    P::SetText(title, Locale::Text("길드 정예전 출전 멤버"));
    P::SetText(info, Locale::Text("* 길드 마스터가 설정한 이번 시즌 길드 정예전에\r\n출전할 멤버입니다."));
    P::SetText(info2, Locale::Text("길드 마스터가 아직 설정하지 않았습니다."));
    if (widgets::Label* l = info2.get()) l->gameObject()->SetActive(false);
    panel.Clear();
    // A fill still waiting from an earlier Show is dropped; otherwise two fills could follow one
    // Clear and each member would appear twice.
    CancelInvoke();
    const UserGuildData* guild = GuildData();
    if (guild && !guild->guildInfo.eliteSquad.empty()) {
        // The Ref is resolved again when the delay ends, so nothing is done if the window is gone
        // by then.
        engine::Ref<GuildEliteBattleSquad> self(this);
        Invoke("GuildEliteBattleSquad.AddItem", FILL_DELAY, [self] {
            if (GuildEliteBattleSquad* s = self.get()) s->AddItem();
        });
    } else if (widgets::Label* l = info2.get()) {
        l->gameObject()->SetActive(true);
    }
}

void GuildEliteBattleSquad::AddItem() {
    const UserGuildData* guild = GuildData();
    if (!guild) return;
    for (int userNo : guild->guildInfo.eliteSquad) {
        const GuildUserInfo* member = guild->GetGuildMember(userNo);
        if (!member) continue;  // left the guild: no longer fights
        engine::GameObject* go = P::MakeRow(panel, GuildEliteBattleSquadItem::TEMPLATE_NAME);
        if (auto* row = go ? go->GetComponent<GuildEliteBattleSquadItem>() : nullptr) row->Init(*member);
    }
    panel.ResetView({0, 0, 0}, {0, 0});
}
