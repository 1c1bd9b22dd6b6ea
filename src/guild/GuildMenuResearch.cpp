/*
 * Builds a two-tab research screen and drives its lists. Show turns away a player without a guild,
 * picks a tab from the saved setting or the player's role and hands it to ShowTab, which empties
 * that tab's list and schedules the row build a moment later. The build reads the entries from the
 * player's guild data and keeps a reference to each row, so that the buttons of a whole list can
 * be switched together. While the master tab is open, the guild point is reread at intervals.
 */
#include "guild/GuildMenuResearch.h"

#include "battle/GameManager.h"
#include "battlemenu/ContentPanel.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "guild/GuildResearchMasterItem.h"
#include "guild/GuildResearchUserItem.h"
#include "guild/UserGuildData.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"
#include "worldmap/WorldMap.h"
#include "widgets/Layout.h"
#include "itemui/ItemWindowParts.h"

namespace P = ItemWindowParts;

namespace {
// Points into the loaded user data, so the caller does not own the result; null when there is no
// user data.
UserGuildData* PlayersGuildData() {
    UserData* user = DataManager::Instance()->userData.get();
    return user ? &user->userGuildData : nullptr;
}
}  // namespace

std::string GuildMenuResearch::TabKey() { return std::to_string(DataManager::settedMainServer) + TAB_KEY; }

void GuildMenuResearch::MakeMissingParts() {
    engine::GameObject* root = gameObject();
    engine::Ref<GuildMenuResearch> self(this);
    const char* tabs[2] = {"TabMaster", "TabUser"};
    for (int i = 0; i < 2; ++i) {
        const size_t t = static_cast<size_t>(i);
        // A set menu marks the whole tab as made, so its border, label and list must be set along
        // with it.
        if (menu[t]) continue;
        // The click callback holds a Ref and looks the screen up again at each click, so a click
        // after the screen is gone does nothing.
        widgets::Button* b = P::Button(root, tabs[i], [self, i] {
            if (GuildMenuResearch* r = self.get()) r->OnClick_Tab(i);
        });
        tabBorder[t] = b->gameObject()->GetComponent<widgets::Sprite>();
        tabLabel[t] = P::Label(b->gameObject(), "Label");
        menu[t] = P::Object(root, i == 0 ? "MasterMenu" : "UserMenu");
        list[t] = P::MakeList(menu[t].get(), "ScrollView", 1);
    }
    // Turns a member function into such a guarded callback, for the three buttons that take no
    // argument.
    auto on = [self](void (GuildMenuResearch::*handler)()) {
        return [self, handler] {
            if (GuildMenuResearch* r = self.get()) (r->*handler)();
        };
    };
    if (!guildPointFrame) {
        guildPointFrame = P::Button(root, "GuildPointInfo", on(&GuildMenuResearch::OnClick_GuildPointInfo))->gameObject();
        guildPoint = P::Label(guildPointFrame.get(), "GuildPoint");
        P::Button(root, "GuildPointLog", on(&GuildMenuResearch::OnClick_GuildPointLog));
        P::Button(root, "ResearchRanking", on(&GuildMenuResearch::OnClick_Ranking));
    }
    // The two tabs and the guild point, log and ranking buttons in a row under the hub's tab bar; each
    // list's rows one above the other below them, inside the content frame that the lists clip to.
    namespace L = widgets::Layout;
    // Positions are centres, 10 units apart edge to edge: the first tab spans -345 to -195, the
    // second starts at -185, and the ranking button ends at 290 + 55 = 345.
    L::Place(tabBorder[0]->gameObject(), {-270, 330}, {150, 60});
    L::Place(tabBorder[1]->gameObject(), {-110, 330}, {150, 60});
    L::Place(guildPointFrame.get(), {50, 330}, {150, 60});
    L::Place(root->FindChild("GuildPointLog"), {180, 330}, {90, 60});
    L::Place(root->FindChild("ResearchRanking"), {290, 330}, {110, 60});
    for (const auto& l : list) ItemWindowParts::PlaceList(l, {0, 0}, {0, 0}, 295, -460, {680, 130});
}

void GuildMenuResearch::Show() {
    UserGuildData* data = PlayersGuildData();
    if (!data || !data->IsJoinedGuild()) {
        if (WorldMap* map = WorldMap::Live()) map->ReturnWorldMap();
        return;
    }
    for (const auto& l : list) ContentPanel::Fit(l.panel.get());
    P::SetText(tabLabel[0], Locale::Text("길드 마스터 연구"));
    P::SetText(tabLabel[1], Locale::Text("길드원 연구"));
    // Without this reset, opening the screen again on the same tab would stop at ShowTab's first
    // check and leave the old rows standing.
    currentTabIndex = -1;
    int tab = engine::Settings::GetInt(TabKey(), -1);
    // The role decides just when nothing is saved for this server: ShowTab stores the choice, so a
    // member who becomes master later still opens on the saved tab.
    if (tab == -1) tab = data->IsImMaster() ? MASTER_TAB : USER_TAB;
    ShowTab(tab);
    for (const auto& l : list) ContentPanel::Update(l.panel.get());
    // Show runs at each opening; the flag keeps the lists from being registered again.
    if (!followScreen_) {
        for (const auto& l : list) {
            bool once = false;
            ContentPanel::Follow(l.panel, once);
        }
        followScreen_ = true;
    }
}

void GuildMenuResearch::SetShow(bool active) { gameObject()->SetActive(active); }

void GuildMenuResearch::ShowTab(int tabIndex) {
    // Besides skipping a repeated tab, this keeps the index within 0 and 1 before it is used on
    // the arrays below.
    if (tabIndex == currentTabIndex || tabIndex < 0 || tabIndex > 1) return;
    currentTabIndex = tabIndex;
    engine::Settings::SetInt(TabKey(), tabIndex);
    P::ColorTabs({tabLabel[0], tabLabel[1]}, {tabBorder[0], tabBorder[1]}, tabIndex);
    for (const auto& m : menu) P::SetActive(m, false);
    const size_t t = static_cast<size_t>(tabIndex);
    P::SetActive(menu[t], true);
    list[t].Clear();
    // Drops a build still waiting from an earlier switch. Going master, member, master within 0.1
    // s would otherwise run the master build twice, and since the build does not empty the list
    // itself, the rows would show double.
    CancelInvoke();
    engine::Ref<GuildMenuResearch> self(this);
    if (tabIndex == USER_TAB) {
        // The references go together with the rows cleared above; until the delayed build has run,
        // SetUserEnable finds nothing to switch.
        userList.clear();
        Invoke("GuildMenuResearch.AddUserItems", LIST_BUILD_DELAY, [self] {
            if (GuildMenuResearch* r = self.get()) r->AddUserItems();
        });
    } else {
        masterList.clear();
        // Shown at once rather than at the next timed refresh.
        UpdateGuildPoint();
        Invoke("GuildMenuResearch.AddMasterItems", LIST_BUILD_DELAY, [self] {
            if (GuildMenuResearch* r = self.get()) r->AddMasterItems();
        });
    }
}

void GuildMenuResearch::OnClick_Tab(int tabIndex) {
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    ShowTab(tabIndex);
}

void GuildMenuResearch::AddMasterItems() {
    masterList.clear();
    UserGuildData* data = PlayersGuildData();
    if (data)
        for (UserGuildMasterResearchInfo& entry : data->masterResearchList) {
            engine::GameObject* go = P::MakeRow(list[MASTER_TAB], GuildResearchMasterItem::TEMPLATE_NAME);
            auto* row = go ? go->GetComponent<GuildResearchMasterItem>() : nullptr;
            if (!row) continue;
            // The loop variable is a reference, so the row receives the address of the stored
            // entry, not of a copy, and a level-up written by the row lands in the guild data. The
            // entries must stay in place as long as rows point at them.
            row->Init(this, &entry);
            masterList.emplace_back(row);
        }
    // Runs after the rows are made, and with no data too; the zeros match the home position and
    // clip offset given to PlaceList.
    list[MASTER_TAB].ResetView({0, 0, 0}, {0, 0});
}

void GuildMenuResearch::AddUserItems() {
    userList.clear();
    UserGuildData* data = PlayersGuildData();
    if (data)
        for (UserGuildUserResearchInfo& entry : data->userResearchList) {
            engine::GameObject* go = P::MakeRow(list[USER_TAB], GuildResearchUserItem::TEMPLATE_NAME);
            auto* row = go ? go->GetComponent<GuildResearchUserItem>() : nullptr;
            if (!row) continue;
            row->Init(this, &entry);
            userList.emplace_back(row);
        }
    list[USER_TAB].ResetView({0, 0, 0}, {0, 0});
}

// Passing true is a request, not a guarantee: the row still keeps its button off for a research
// that cannot open or a player who is not the master.
void GuildMenuResearch::SetMasterEnable(bool enable) {
    for (const auto& ref : masterList)
        if (GuildResearchMasterItem* row = ref.get()) row->SetEnable(enable);
}

void GuildMenuResearch::SetUserEnable(bool enable) {
    for (const auto& ref : userList)
        if (GuildResearchUserItem* row = ref.get()) row->SetEnable(enable);
}

void GuildMenuResearch::UpdateGuildPoint() {
    const UserGuildData* data = PlayersGuildData();
    if (data && data->IsJoinedGuild()) P::SetText(guildPoint, ExtensionMethods::ToNumberFormat(data->guildInfo.guildPoint));
}

void GuildMenuResearch::FixedUpdate() {
    // The frame count limits the refresh to one frame in 60, about once a second at 60 frames per
    // second, and the member tab skips it.
    if (currentTabIndex == MASTER_TAB && GameManager::inited && engine::Time::frameCount() % 60 == 0) UpdateGuildPoint();
}

void GuildMenuResearch::OnClick_GuildPointLog() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    Toast::Show(eToastType::WorldMapMessage, Locale::Text("준비중입니다."), 0, 2.3f);
}

void GuildMenuResearch::OnClick_GuildPointInfo() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    ToolTip::Show(guildPointFrame.get(),
                  Format::Str("{0}\r\n[sub]{1}[/sub]", Locale::Text("길드 포인트"),
                              Locale::Text("길드 마스터가 길드 마스터\r\n전용 연구에 사용하며,\r\n길드전 보상등으로\r\n획득할 수 있습니다.")),
                  ePosDirection::Auto, true);
}

void GuildMenuResearch::OnClick_Ranking() {
    if (MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    SoundManager::PlayButtonClick();
    // The screen is passed as the listener, but its OnResult for message boxes is empty, so
    // closing the ranking changes nothing here.
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::GuildResearchRanking);
}
