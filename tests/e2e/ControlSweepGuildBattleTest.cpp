// The sweep over the guild battle windows that a search opens, the representative hero choice and the member
// research log (see the sweep fixture's head): the player the master of a guild of five on the local server, four members who
// joined through the server's requests, and no other guild to fight, so that a search ends in the
// progress window's failure and its OK button.
#include "e2e/ControlSweepFixture.h"
#include "engine/Settings.h"
#include "guild/GuildMenuBattle.h"
#include "guild/GuildMenuResearch.h"
#include "guild/GuildResearchUserItem.h"
#include "guild/UserGuildUserResearchInfo.h"
#include "guild/HeroName.h"
#include "guild/WorldMapGuild.h"
#include "guild/WorldMapHero.h"
#include "server/GuildRequests.h"

namespace {

class GuildBattleSweep : public ControlSweep {
protected:
    void LaunchAs(const std::string& who) {
        device = who;
        LaunchToGame();
        HoldTheLadder();
        DataManager::Instance()->userData->SetClearedRealMaxStageLevel(eStageMode::Forest, 100);
        DataManager::Instance()->ForceSaveData(true, false, true);
        ASSERT_TRUE(PlayUntil([] { return DataManager::Instance()->userData->IsFinishedSave(); }, 20));
    }
    // The player's guild of five: founded by the player, joined by four members' own devices.
    void FoundGuildOfFive() {
        ASSERT_NO_FATAL_FAILURE(LaunchAs("client"));
        ASSERT_NO_FATAL_FAILURE(FoundGuildOnServer());
        const int guildNo = DataManager::Instance()->userData->userGuildData.guildInfo.guildNo;
        for (const char* who : {"m1", "m2", "m3", "m4"}) {
            ASSERT_NO_FATAL_FAILURE(LaunchAs(who));
            RequestGuildJoinClass join;
            join.userID = DataManager::GetUserID();
            join.guildNo = guildNo;
            ASSERT_EQ(Call(eServerAPIType::RequestGuildJoin, join.ToJson()).result, eServerResult::OK) << who;
        }
        ASSERT_NO_FATAL_FAILURE(LaunchAs("client"));
        UserGuildData& mine = DataManager::Instance()->userData->userGuildData;
        mine.RequestGuildInfo(true);
        ASSERT_TRUE(PlayUntil([&] { return mine.GetGuildMemberList().size() == 5; }, 10, 0.1));
        WorldMapGuild::GetAllyData();
        ASSERT_TRUE(PlayUntil([] { return WorldMapGuild::Hub()->HasAllyData(); }, 10, 0.1));
    }
    // The guild area entered by the world map's menu bar, its tab touched, then the controls at `paths`
    // (from the area's root), each once a finger reaches it (a list's rows come a moment later).
    ScreenRow FromHub(const char* name, int tab, std::vector<std::string> paths, std::set<std::string> unreached = {}) {
        static const char* const kTabs[] = {"TabMain", "TabInfo", "TabResearch", "TabBattle"};
        ScreenRow row = MapWindow(name, "GuildList", std::move(unreached));
        row.open = [this, open = row.open, tab, paths] {
            open();
            std::vector<std::string> road = {kHub + "TabBar/" + kTabs[tab]};
            for (const std::string& p : paths) road.push_back(p.rfind("UI Root/", 0) == 0 ? p : kHub + p);
            for (const std::string& path : road) {
                PlayUntil([&] { return Finger::Check(Finger::Find(path)) == eTouchOutcome::Reached; }, 5, 0.1);
                EXPECT_EQ(Finger::Tap(path), eTouchOutcome::Reached) << path;
            }
        };
        return row;
    }

    static inline const std::string kHub = "UI Root/WorldMapUI/WorldMapGuildContainer/";
    static inline const std::string kResearch = kHub + "GuildMenuResearch/UserMenu/ScrollView/Grid/GuildResearchUserItem/";
    static inline const std::string kSearch = "GuildMenuBattle/Grid/Row0/ButtonContainer/Search";
};

TEST_F(GuildBattleSweep, EveryControlOfTheSearchWindowsAndTheResearchLogTakesItsOwnTouch) {
    wallLimitSeconds = 180;
    ASSERT_NO_FATAL_FAILURE(FoundGuildOfFive());
    const bool tabStored = engine::Settings::HasKey(GuildMenuResearch::TabKey());  // the player's device's settings
    const int storedTab = engine::Settings::GetInt(GuildMenuResearch::TabKey(), -1);  // the research tabs store theirs
    const std::string window = "UI Root/MessageBoxManager/";
    const std::vector<ScreenRow> screens = {
        FromHub("guild battle search", 3, {kSearch}),
        FromHub("elite squad picker", 3, {"GuildMenuBattle/Grid/Row1/ButtonContainer/Search"}),
        [&] {
            // The player's own name plate in the guild yard, its change button.
            ScreenRow row = FromHub("representative hero choice", 0, {});
            row.open = [this, open = row.open] {
                open();
                engine::GameObject* change = nullptr;
                for (WorldMapHero* h : WorldMapGuild::GetMemberSpotList())
                    if (h->IsShown() && h->userInfo.userNo == DataManager::Instance()->GetUserNo())
                        change = h->heroName->changeRepresentationHeroContainer.get();
                ASSERT_TRUE(change);
                EXPECT_EQ(Finger::Tap(change), eTouchOutcome::Reached);
                PlayUntil([] { return false; }, 0.3, 0.05);  // the rows come 0.1 s later
            };
            return row;
        }(),
        [&] {
            // The first member research started by its button, then its count of researching members.
            ScreenRow row = FromHub("member research log", 2, {"GuildMenuResearch/TabUser", kResearch + "Button"});
            row.open = [this, open = row.open] {
                open();
                engine::GameObject* first = Finger::Find(kResearch + "Button");
                auto* item = first ? first->parent()->GetComponent<GuildResearchUserItem>() : nullptr;
                ASSERT_TRUE(item && item->research);
                ASSERT_TRUE(PlayUntil([&] { return !item->research->logList.empty(); }, 10, 0.1)) << "the research never started";
                EXPECT_EQ(Finger::Tap(kResearch + "Researching"), eTouchOutcome::Reached);
            };
            return row;
        }(),
        // Last: the failed search leaves the rows' search buttons off until the window's own OK.
        [&] {
            ScreenRow row = FromHub("guild battle search progress, failed", 3,
                                    {kSearch, window + "GuildBattleSearch/Body/ButtonAuto", window + "GuildBattleSearch/Body/ButtonSearch"});
            row.open = [this, open = row.open, ok = window + "SearchGuildBattleProgress/Body/ButtonContainer/ButtonOK"] {
                open();
                EXPECT_TRUE(PlayUntil([&] { return Finger::Check(Finger::Find(ok)) == eTouchOutcome::Reached; }, 10, 0.1));
            };
            return row;
        }(),
    };
    SweepAll(screens);
    WorldMapGuild::Hide();
    if (tabStored) engine::Settings::SetInt(GuildMenuResearch::TabKey(), storedTab);
    else engine::Settings::DeleteKey(GuildMenuResearch::TabKey());
}

}  // namespace
