// The sweep over the guild's screens (see the sweep fixture's head): the guild hub's four tabs, reached from
// the world map's menu bar, and the windows their controls open, with the player the master of a guild of
// their own on the local server.
#include "e2e/ControlSweepFixture.h"
#include "engine/Settings.h"
#include "guild/GuildMenuBattle.h"
#include "guild/GuildMenuResearch.h"
#include "guild/WorldMapGuild.h"
#include "server/GuildRequests.h"

namespace {

class GuildSweep : public ControlSweep {
protected:
    // The player's own guild, with the map's guild area's record of it in.
    void FoundGuild() {
        ASSERT_NO_FATAL_FAILURE(FoundGuildOnServer());
        WorldMapGuild::GetAllyData();
        ASSERT_TRUE(PlayUntil([] { return WorldMapGuild::Hub()->HasAllyData(); }, 10, 0.1));
    }
    // The guild hub entered by the world map's menu bar, then the tab touched when it is not the first.
    ScreenRow HubTab(const char* name, int tab, std::set<std::string> unreached = {}) {
        static const char* const kTabs[] = {"TabMain", "TabInfo", "TabResearch", "TabBattle"};
        ScreenRow row = MapWindow(name, "GuildList", std::move(unreached));
        row.root = [] {
            WorldMapGuild* area = WorldMapGuild::Live();
            return area ? area->guildContainer.get() : nullptr;
        };
        if (tab > 0) row = Through(std::move(row), {kHub + "TabBar/" + kTabs[tab]});
        return row;
    }
    // A window opened by touching the hub tab's control at `path` (from the hub's root).
    ScreenRow FromHub(const char* name, int tab, std::string path, std::set<std::string> unreached = {}) {
        ScreenRow row = Through(HubTab(name, tab), {kHub + path});
        row.root = [] { return stack()->currentMessageBox.get(); };
        row.unreached = std::move(unreached);
        return row;
    }
    // A guild's detail window, by the mark of the guild list's first row (the list from the hub's main tab).
    ScreenRow GuildDetail(const char* name) {
        ScreenRow detail = FromHub(name, 0, "GuildMenuMain/GuildList");
        detail.open = [this, open = detail.open] {
            open();
            ASSERT_TRUE(PlayUntil([] { return Finger::Find(kListRow) != nullptr; }, 10, 0.1));
            PlayUntil([] { return false; }, 0.3, 0.05);
            EXPECT_EQ(Finger::Tap(kListRow), eTouchOutcome::Reached);
        };
        return detail;
    }

    static inline const std::string kHub = "UI Root/WorldMapUI/WorldMapGuildContainer/";
    static inline const std::string kListRow = "UI Root/MessageBoxManager/GuildList/Body/Scroll/Grid/GuildListItem/Icon";
};

TEST_F(GuildSweep, EveryControlOfTheGuildsScreensTakesItsOwnTouch) {
    LaunchToGame();
    UserData* user = DataManager::Instance()->userData.get();
    const int realBest = user->GetClearedRealMaxStageLevel(eStageMode::Forest);
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 100);
    const bool tabStored = engine::Settings::HasKey(GuildMenuResearch::TabKey());
    const int storedTab = engine::Settings::GetInt(GuildMenuResearch::TabKey(), -1);  // the research tabs store theirs
    FoundGuild();
    const std::vector<ScreenRow> screens = {
        HubTab("guild hub, main", 0),
        HubTab("guild hub, info", 1),
        FromHub("guild hub help", 1, "GuildMenuInfo/Help"),
        HubTab("guild hub, research", 2),
        Through(HubTab("guild hub, member research", 2), {kHub + "GuildMenuResearch/TabUser"}),
        FromHub("guild research ranking", 2, "GuildMenuResearch/ResearchRanking"),
        FromHub("guild management", 1, "GuildMenuInfo/GuildManage"),
        Through(FromHub("guild management, members", 1, "GuildMenuInfo/GuildManage"),
                {"UI Root/MessageBoxManager/GuildManage/Body/Tab2"}),
        Through(FromHub("guild management, requests", 1, "GuildMenuInfo/GuildManage"),
                {"UI Root/MessageBoxManager/GuildManage/Body/Tab3"}),
        FromHub("guild information", 1, "GuildMenuInfo/ExpLog"),
        Through(FromHub("guild information, attendance", 1, "GuildMenuInfo/ExpLog"), {"UI Root/MessageBoxManager/Guildlnfo/Body/Tab2"}),
        Through(FromHub("guild information, experience log", 0, "GuildMenuMain/ExpLog"), {"UI Root/MessageBoxManager/Guildlnfo/Body/Tab3"}),
        Through(FromHub("guild information, rewards", 1, "GuildMenuInfo/ExpLog"), {"UI Root/MessageBoxManager/Guildlnfo/Body/Tab4"}),
        HubTab("guild hub, guild battle", 3),
        FromHub("guild ranking", 3, "GuildMenuBattle/Ranking"),
        FromHub("guild battle rewards", 3, "GuildMenuBattle/Reward"),
        FromHub("guild battle logs", 3, "GuildMenuBattle/BattleLog"),
        FromHub("guild battle formation", 3, "GuildMenuBattle/BattleFormation"),
        FromHub("guild battle team, heroes", 3, "GuildMenuBattle/Grid/Row0/Team"),
        FromHub("guild gifts", 1, "GuildMenuInfo/Gift"),
        Through(FromHub("guild gifts, members", 1, "GuildMenuInfo/Gift"),
                {"UI Root/MessageBoxManager/GuildGift/Body/Content0/Scroll/Grid/GuildGiftItem/Button"}),
        FromHub("guild battle ticket log", 3, "GuildMenuBattle/TicketLog"),
        Through(FromHub("guild member's formation", 3, "GuildMenuBattle/TicketLog"),
                {"UI Root/MessageBoxManager/GuildBattleActivityLog/Body/Scroll/Grid/GuildBattleActivityLogItem/ButtonFormation"}),
        GuildDetail("guild detail"),
        Through(GuildDetail("guild detail, research"), {"UI Root/MessageBoxManager/GuildDetailInfo/Body/Tab3"}),
        FromHub("guild battle help", 3, "GuildMenuBattle/Help"),
        FromHub("guild battle team, elite squad", 3, "GuildMenuBattle/Grid/Row1/Team"),
        [&] {
            ScreenRow war = Through(Tab("battle tab, guild war", eMainManu::PvP), {"UI Root/PvPUI/Main/Top/Tab4"});
            return war;
        }(),
    };
    SweepAll(screens);
    WorldMapGuild::Hide();
    if (tabStored) engine::Settings::SetInt(GuildMenuResearch::TabKey(), storedTab);
    else engine::Settings::DeleteKey(GuildMenuResearch::TabKey());
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, realBest);
}

}  // namespace
