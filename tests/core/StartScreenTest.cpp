// The start screen: the server list with its sort, tabs, maintenance and close date; the sequence on the
// local game server to the account screen; touch to start; the frozen start-up time.
#include "StartScreenFixture.h"
#include "engine/Debug.h"
#include "engine/Escapes.h"
#include "engine/Time.h"
#include "core/MainServerListItem.h"
#include "server/SystemPopupManager.h"
#include "ui/SystemPopup.h"
#include "widgets/Grid.h"
#include "widgets/Sprite.h"

namespace {

std::vector<int> Numbers(const std::vector<MainServerInfo>& list) {
    std::vector<int> n;
    for (const MainServerInfo& e : list) n.push_back(e.serverIndex);
    return n;
}

std::vector<std::string> RowTitles(widgets::Grid* grid) {
    std::vector<std::string> titles;
    for (engine::GameObject* row : grid->gameObject()->children())
        if (auto* item = row->GetComponent<MainServerListItem>(); item && !row->IsBeingDestroyed())
            titles.push_back(item->title->text());
    return titles;
}

}  // namespace

using StartScreen = StartScreenFixture;

TEST_F(StartScreen, ServerListSortsSkipsMalformedEntriesAndSplitsIntoTabs) {
    Build(false);
    engine::Settings::SetInt("LastMainServer", 7);
    // New servers first, then the last one started on, then more accounts, then the lower number; tab 0
    // holds the first entry only, new or not, and tab 1 the rest.
    struct Case {
        const char* list;
        std::vector<int> sorted;
    };
    const Case cases[] = {
        {"9,0,0,12|x,1,0,0|7,0,0,1|4,1,0|5,0,0,12||3,1,0,2|6,a,0,1|8,1,0,0,2|10,0,0,99999999999", {3, 7, 5, 9}},
        {"2,0,0,0|9,0,0,12|3,1,0,2|7,0,0,1|11,1,0,5|5,0,0,12", {11, 3, 7, 5, 9, 2}},
        {"7,0,0,0|12,1,0,0 |4,0,0,3\r\n", {12, 7, 4}},  // blanks around a value are read past
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        start->mainServerList.clear();
        start->ParseServerList(c.list);
        EXPECT_EQ(Numbers(start->mainServerList), c.sorted);
        EXPECT_EQ(Numbers(start->GetServerList(0)), std::vector<int>{c.sorted.front()});
        EXPECT_EQ(Numbers(start->GetServerList(1)), std::vector<int>(c.sorted.begin() + 1, c.sorted.end()));
        EXPECT_EQ(start->GetRecommendServer(), static_cast<int>(c.sorted.size()));  // no event server
    }
    EXPECT_TRUE(start->mainServerList[1].isPrevConnectServer);

    start->mainServerList.clear();
    EXPECT_TRUE(start->GetServerList(0).empty());
    EXPECT_TRUE(start->GetServerList(1).empty());
    EXPECT_EQ(start->GetRecommendServer(), 0);
    // The first event server of the sorted list, not of the reply.
    start->ParseServerList("17,0,0,0|18,0,1,0|19,0,1,5|20,1,0,0");
    EXPECT_EQ(start->GetRecommendServer(), 19);
}

TEST_F(StartScreen, RowsShowNameAndAccountsAndFollowAMergedLastServer) {
    Build(false);
    engine::Settings::SetInt("LastMainServer", 12);  // merged into 1
    start->ParseServerList("20,1,0,0|1,0,0,3|21,0,0,0");
    start->AddGroupItem();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(RowTitles(start->mainServerListGrid[0].get()), std::vector<std::string>{Locale::Text("스타인")});
    EXPECT_EQ(RowTitles(start->mainServerListGrid[1].get()),
              (std::vector<std::string>{Locale::Text("키프트") + "(3)", Locale::Text("아도레")}));
    EXPECT_EQ(start->mainServerListLastSelectedServerItem->mainServerInfo->serverIndex, 1);
    EXPECT_EQ(engine::Settings::GetInt("LastMainServer"), 1);
    EXPECT_EQ(engine::Settings::GetInt("MainServer"), 1);

    // The tabs show one page at a time.
    start->OnChangedTab(0, 1);
    EXPECT_FALSE(Shown(start->newServerContainer));
    EXPECT_TRUE(Shown(start->oldServerContainer));
    EXPECT_EQ(start->currentTabIndex, 1);
}

TEST_F(StartScreen, ServerListReplyKeepsTheCloseDateOrWaitsOnMaintenance) {
    Build(false);
    engine::Settings::SetInt("MainServer", 20);
    start->OnResult(eServerAPIType::GetServerList, eServerResult::OK, std::string("3,1,0,12|20,0,1,4#2030-01-01 00:00:00"));
    EXPECT_EQ(start->oldServerCloseDate, "2030-01-01 00:00:00");
    EXPECT_EQ(Numbers(start->mainServerList), (std::vector<int>{3, 20}));
    EXPECT_FALSE(start->IsClosedOldServer());
    start->oldServerCloseDate = "2001-01-01 00:00:00";
    EXPECT_TRUE(start->IsClosedOldServer());
    EXPECT_TRUE(start->finishedGetServerList);
    EXPECT_EQ(DataManager::settedMainServer, 20);  // the stored choice, without showing the list
    EXPECT_TRUE(RunUntil([&] { return start->finishedGetMainServerURL; }));
    EXPECT_EQ(DataManager::GetURL(), server.GameServerBase(20) + "/Server77.aspx");

    start->finishedGetServerList = false;
    start->OnResult(eServerAPIType::GetServerList, eServerResult::OK, std::string("@2030-02-02 10:00:00@"));
    ASSERT_TRUE(SystemPopupManager::isShow);
    auto* popup = SystemPopupManager::Instance()->systemPopup->GetComponent<SystemPopup>();
    EXPECT_EQ(popup->popup, eSystemPopupType::ServerMaintance);
    EXPECT_EQ(popup->finishTime, "2030-02-02 10:00:00");
    EXPECT_FALSE(start->finishedGetServerList);
}

TEST_F(StartScreen, ANoticeTimeThatIsNotATimeShowsTheMaintenancePopupWithoutItAndTheGameGoesOn) {
    Build(false);
    for (const char* reply : {"@x@", "@2024-13-10 13:00:00@"}) {
        SCOPED_TRACE(reply);
        engine::Debug::Clear();
        start->finishedGetServerList = false;
        start->OnResult(eServerAPIType::GetServerList, eServerResult::OK, std::string(reply));
        ASSERT_TRUE(SystemPopupManager::isShow);
        auto* popup = SystemPopupManager::Instance()->systemPopup->GetComponent<SystemPopup>();
        EXPECT_EQ(popup->popup, eSystemPopupType::ServerMaintance);
        EXPECT_EQ(popup->finishTime, "");
        EXPECT_EQ(engine::Debug::CountContaining("GetServerList: maintenance finish: not a time text", engine::LogLevel::Warning), 1);
        engine::Engine::RunFrames(30);
        EXPECT_EQ(engine::Escapes::Count(), 0);
        EXPECT_FALSE(start->finishedGetServerList);
        SystemPopupManager::Instance()->Close();
    }
    // A close date that is not a time is dropped: the list still comes, the old servers get no date.
    start->OnResult(eServerAPIType::GetServerList, eServerResult::OK, std::string("3,1,0,12#2024-02-30 00:00:00#"));
    EXPECT_EQ(start->oldServerCloseDate, "");
    EXPECT_FALSE(start->IsClosedOldServer());
    EXPECT_TRUE(start->finishedGetServerList);
}

TEST_F(StartScreen, NewPlayerIsPlacedOnTheRecommendedServerAndReachesTheAccountScreen) {
    Build(false);
    ASSERT_TRUE(ReachAccountScreen());
    // The local server lists 1, 20 and 99 without an event server: the recommendation is 3.
    EXPECT_EQ(DataManager::settedMainServer, 3);
    EXPECT_TRUE(start->isNew);
    EXPECT_FALSE(Shown(start->mainServerListContainer));
    EXPECT_FALSE(StartManager::initServerTime.empty());
    EXPECT_EQ(server.Count(88), 1);
    EXPECT_EQ(server.Count(44), 1);
    EXPECT_TRUE(Shown(start->selectServerTouchToStartContainer));
    EXPECT_EQ(Text(start->serverListSelectServerLabel), Locale::Text("새 계정"));
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_TRUE(start->CheckBackToMainServer());

    // Back to the list: it waits for a row.
    start->ShowSelectMainServerList();
    EXPECT_TRUE(Shown(start->mainServerListContainer));
    EXPECT_FALSE(start->CheckBackToMainServer());
    const int64_t urls = server.Count(43);
    engine::Engine::RunFrames(10);
    EXPECT_EQ(server.Count(43), urls);

    // A tap on a row connects to that server and repeats the checks up to its account list.
    MainServerListItem* row20 = nullptr;
    for (engine::GameObject* row : start->mainServerListGrid[1]->gameObject()->children())
        if (auto* item = row->GetComponent<MainServerListItem>(); item && item->mainServerInfo->serverIndex == 20)
            row20 = item;
    ASSERT_NE(row20, nullptr);
    row20->OnClick_Select();
    ASSERT_TRUE(RunUntil([&] { return Shown(start->selectServerContainer); }));
    EXPECT_EQ(DataManager::settedMainServer, 20);
    EXPECT_EQ(engine::Settings::GetInt("MainServer"), 20);
    EXPECT_EQ(server.Count(43), urls + 1);
    EXPECT_EQ(server.Count(42), 2);
    EXPECT_EQ(DataManager::GetURL(), server.GameServerBase(20) + "/Server77.aspx");
}

TEST_F(StartScreen, FailedAccountListIsAskedAgainAndTouchWaitsForTheAccountScreen) {
    Build(true);
    server.SetFault(42, Fault(devserver::FaultKind::ErrorStatus, 500));
    start->Init();
    start->SelectServer();
    ASSERT_TRUE(RunUntil([&] { return server.Count(42) == 1 && ServerAccountManager::Instance()->finishedLoading; }));
    EXPECT_TRUE(SystemPopupManager::isShow);
    EXPECT_EQ(SystemPopupManager::Instance()->popup, eSystemPopupType::RetryConnectToServer);
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_FALSE(Shown(start->selectServerContainer));
    // The prompt is set but cannot be seen yet: a touch now would load before the account is known.
    start->OnClick_TouchToStart();
    EXPECT_FALSE(Shown(start->loadingContainer));

    server.ClearFaults();
    ASSERT_TRUE(RunUntil([&] { return Shown(start->selectServerContainer); }));
    EXPECT_EQ(server.Count(42), 2);
    EXPECT_FALSE(SystemPopupManager::isShow);  // the reconnect popup goes with the answer
    start->OnClick_TouchToStart();
    EXPECT_TRUE(Shown(start->loadingContainer));
}

TEST_F(StartScreen, CurrentEditionGoesStraightToNinetyNine) {
    Build(true);
    ASSERT_TRUE(ReachAccountScreen());
    EXPECT_EQ(DataManager::settedMainServer, 99);
    EXPECT_TRUE(start->mainServerList.empty());  // the list is fetched but not read
    EXPECT_TRUE(Shown(start->titleContainer[1]));
    EXPECT_FALSE(Shown(start->backContainer));

    // The back key on the account screen settles 99 again instead of showing a list.
    const int64_t urls = server.Count(43);
    ASSERT_TRUE(start->CheckBackToMainServer());
    start->ShowSelectMainServerList();
    EXPECT_FALSE(Shown(start->mainServerListContainer));
    ASSERT_TRUE(RunUntil([&] { return Shown(start->selectServerContainer); }));
    EXPECT_EQ(server.Count(43), urls + 1);
    EXPECT_EQ(DataManager::settedMainServer, 99);
}

TEST_F(StartScreen, NewPlayerOnServerOneConfirmsTheAccountBeforeTheTouch) {
    Build(false);
    engine::Settings::SetInt("MainServer", 1);
    ASSERT_TRUE(ReachAccountScreen());
    EXPECT_EQ(DataManager::settedMainServer, 1);
    EXPECT_FALSE(Shown(start->selectServerTouchToStartContainer));
    start->OnClick_TouchToStart();
    EXPECT_FALSE(Shown(start->loadingContainer));

    start->OnClick_SelectServer();
    ASSERT_TRUE(Shown(start->serverListContainer));
    start->OnClick_TouchToStart();  // not while the account panel is open
    EXPECT_FALSE(Shown(start->loadingContainer));
    start->OnClick_HideServerList();
    EXPECT_TRUE(Shown(start->selectServerTouchToStartContainer));
    EXPECT_EQ(Text(start->serverListSelectServerLabel), Locale::Text("새 계정") + "(" + Locale::Text("키프트") + ")");
    start->OnClick_TouchToStart();
    EXPECT_TRUE(Shown(start->loadingContainer));
    EXPECT_EQ(engine::Settings::GetString("ConnectedMainServerList"), "[1]");
}

TEST_F(StartScreen, TouchToStartRecordsTheServerOnceAndLoads) {
    Build(true);
    ASSERT_TRUE(ReachAccountScreen());
    start->OnClick_TouchToStart();
    EXPECT_TRUE(Shown(start->loadingContainer));
    EXPECT_EQ(engine::Settings::GetString("ConnectedMainServerList"), "[99]");
    EXPECT_EQ(engine::Settings::GetInt("LastMainServer"), 99);
    ASSERT_TRUE(RunUntil([&] { return start->IsFinishedSelectServer(); }, 20.0));
    EXPECT_FLOAT_EQ(start->loadingProgress->fillAmount(), 0.8f);
    EXPECT_EQ(Text(start->loadingProgressPercentage), "80%");
    EXPECT_TRUE(RunUntil(
        [&] { return DataManager::Instance()->userData->initLoadUserDataResult == eLoadingDataResult::Done; }));

    // A second touch does nothing; a second launch on the same server keeps the list as it was.
    const int64_t loads = server.Count(5);
    start->OnClick_TouchToStart();
    engine::Engine::RunFrames(5);
    EXPECT_EQ(server.Count(5), loads);
    start->connectedMainServerList = {99};
    start->loadingContainer->SetActive(false);
    start->selectServerContainer->SetActive(true);
    start->OnClick_TouchToStart();
    EXPECT_EQ(engine::Settings::GetString("ConnectedMainServerList"), "[99]");
}

TEST_F(StartScreen, FailedBootstrapRequestIsAskedAgainAndTheStartUpTimeFreezes) {
    Build(true);
    const std::string local = StartManager::GetServerTime();
    EXPECT_FALSE(local.empty());
    server.SetFault(88, Fault(devserver::FaultKind::ErrorStatus, 500));
    start->Init();
    start->SelectServer();
    ASSERT_TRUE(RunUntil([&] { return server.Count(88) == 1 && SystemPopupManager::isShow; }));
    EXPECT_EQ(SystemPopupManager::Instance()->popup, eSystemPopupType::RetryConnectToServer);
    EXPECT_FALSE(start->connectedToInitServer);

    server.ClearFaults();
    ASSERT_TRUE(RunUntil([&] { return start->connectedToInitServer; }));
    EXPECT_FALSE(SystemPopupManager::isShow);  // the reconnect popup it raised goes with the answer
    const std::string frozen = StartManager::GetServerTime();
    engine::Engine::RunSeconds(3);
    EXPECT_EQ(StartManager::GetServerTime(), frozen);
    EXPECT_EQ(frozen, StartManager::initServerTime);
}

// A heartbeat that keeps failing at start-up (an error status, then garbage) shows the connection popup
// after its fifth failure, as the server clock does, instead of being sent every 5 s for ever behind the
// loading screen; from then on only the popup retries, and its retry brings the start-up on.
TEST_F(StartScreen, AStartUpHeartbeatThatKeepsFailingShowsTheConnectionPopup) {
    Build(true);
    server.SetFault(1, Fault(devserver::FaultKind::ErrorStatus, 500));
    start->Init();
    start->SelectServer();
    ASSERT_TRUE(RunUntil([&] { return server.Count(1) == 3; }, 30.0));
    server.SetFault(1, Fault(devserver::FaultKind::Garbage));
    ASSERT_TRUE(RunUntil([&] { return SystemPopupManager::isShow; }, 30.0));
    EXPECT_EQ(SystemPopupManager::Instance()->popup, eSystemPopupType::RetryConnectToServer);
    EXPECT_EQ(server.Count(1), 5);
    EXPECT_FALSE(SystemPopupManager::Instance()->finishCheck);

    // A minute under the popup: its automatic retry every 20 s, not the start screen's every 5 s.
    const float shownAt = engine::Time::time();
    ASSERT_TRUE(RunUntil([&] { return engine::Time::time() >= shownAt + 61.0f; }, 60.0));
    EXPECT_GE(server.Count(1), 7);
    EXPECT_LE(server.Count(1), 8);
    EXPECT_TRUE(SystemPopupManager::isShow);

    server.ClearFaults();
    SystemPopupManager::Instance()->systemPopup->GetComponent<SystemPopup>()->OnClick_Button3();  // retry now
    ASSERT_TRUE(RunUntil([&] { return Shown(start->selectServerContainer) && ServerAccountManager::Instance()->finishedLoading; },
                         30.0));
    EXPECT_FALSE(SystemPopupManager::isShow);
    EXPECT_TRUE(SystemPopupManager::Instance()->finishCheck);  // the version gate ran on the good reply
}
