// The games-service sign-in at launch with its second attempt, the ids by edition and server group, and
// what reports and views do while nobody is signed in.
#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "core/DeploymentConfig.h"
#include "core/GPGSManager.h"
#include "core/GameOption.h"
#include "core/LoadingManager.h"
#include "core/Locale.h"
#include "core/OnlineServicesManager.h"
#include "player/DataManager.h"
#include "support/PlatformReset.h"
#include "ui/Toast.h"
#include "widgets/Label.h"

namespace {

// The identifier game.old selects the original achievements and the last three leaderboards, one
// for each server group; game.new selects the other achievements and the first leaderboard.
// Achievement ids stand in the order of their enum values.
const char* kConfig = R"({"bootstrapServerUrl":"http://127.0.0.1:1","packageId":"game.old",
  "currentEditionPackageId":"game.new","gamesService":{
  "achievements":["n10","n50","n100","n300","n500"],"originalAchievements":["o10","o50","o100","o300","o500"],
  "leaderboards":["new","g12","g34","g5"]}})";

// Starts every test as the older edition, with a hidden spinner handed to the loading manager and
// the sign-in marked unfinished. The static game and server values that tests change are put back
// at the end, because they outlive the fixture.
class GamesServiceSignIn : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetPlatform();
        ASSERT_TRUE(DeploymentConfig::LoadFromText(kConfig));
        engine::Application::SetIdentifier("game.old");
        spinner = engine::GameObject::Create("Spinner");
        spinner->SetActive(false);
        LoadingManager::Instance()->loading = spinner;
        gpgs = GPGSManager::Instance();
        gpgs->finishLogin = false;
    }
    void TearDown() override {
        GameManager::inited = false;
        DataManager::settedMainServer = -1;
        DeploymentConfig::Reset();
        testsupport::ResetPlatform();
    }

    GPGSManager* gpgs = nullptr;
    engine::GameObject* spinner = nullptr;
};

}  // namespace

// Init only starts the sign-in: the service is active at once, but finishLogin turns true in a
// later frame, when the result arrives.
TEST_F(GamesServiceSignIn, SuccessEndsTheWaitWithoutTheSpinner) {
    gpgs->Init();
    EXPECT_TRUE(phone::GamesService::IsActive());
    EXPECT_FALSE(gpgs->finishLogin);
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(gpgs->finishLogin);
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_FALSE(gpgs->GetID().empty());
    EXPECT_TRUE(gpgs->IsLogon());
}

// The first attempt fails in both rounds and the second one decides whether the player is signed
// in. After two frames the first failure is in and the retry is running; four more frames end it.
// finishLogin must turn true even when both fail, or a launch waiting on it would not go on.
TEST_F(GamesServiceSignIn, FailureTriesOnceMoreBehindTheSpinnerAndGoesOnEitherWay) {
    for (phone::Result second : {phone::Result::Succeed, phone::Result::Fail}) {
        SCOPED_TRACE(second == phone::Result::Succeed ? "second succeeds" : "second fails");
        // The first round ends signed in, so both the flag and the service are reset before the
        // second.
        gpgs->finishLogin = false;
        phone::GamesService::Reset();
        phone::GamesService::SetSignInOutcome(phone::Outcome(phone::Result::Fail));
        phone::GamesService::SetLocalUserSignInOutcome(phone::Outcome(second, 3));
        gpgs->Init();
        engine::Engine::RunFrames(2);
        EXPECT_TRUE(spinner->activeSelf());  // the second attempt is under way
        EXPECT_FALSE(gpgs->finishLogin);
        engine::Engine::RunFrames(4);
        EXPECT_TRUE(gpgs->finishLogin);
        EXPECT_FALSE(spinner->activeSelf());
        EXPECT_EQ(gpgs->IsLogon(), second == phone::Result::Succeed);
    }
}

TEST_F(GamesServiceSignIn, IdsFollowTheEditionAndTheServerGroup) {
    EXPECT_EQ(gpgs->GetArchivementID(eArchivementType::STAGE_CLEAR_50), "o50");
    // The list holds five ids, at 0 to 4, so 5 is the first value past its end and gives an empty
    // id.
    EXPECT_EQ(gpgs->GetArchivementID(static_cast<eArchivementType>(5)), "");
    const struct {
        int mainServer;
        const char* board;
    } cases[] = {{1, "g12"}, {10, "g12"}, {12, "g34"}, {20, "g34"}, {21, "g5"}, {99, "g5"}};
    // The rows sit around the group limits: 10 still belongs to the first group and 12 to the
    // second, while 20 is the last of the second and 21 starts the third, which has no upper limit
    // here.
    for (const auto& c : cases) {
        DataManager::settedMainServer = c.mainServer;
        EXPECT_EQ(gpgs->GetLeaderBoardID(eLeaderBoardType::STAGE_CLEAR_RANKING), c.board) << c.mainServer;
    }
    EXPECT_EQ(gpgs->GetLeaderBoardID(static_cast<eLeaderBoardType>(1)), "");

    // The ids follow the identifier at the time of the call, with no new Init. The main server is
    // still 99 from the last row, yet the ranking is "new" and not "g5", so server groups do not
    // count in this edition.
    engine::Application::SetIdentifier("game.new");  // the current edition has one set
    EXPECT_EQ(gpgs->GetArchivementID(eArchivementType::STAGE_CLEAR_500), "n500");
    EXPECT_EQ(gpgs->GetRankingID(), "new");
}

// The same kinds of call are made before and after signing in. The first ones must leave the
// service untouched and show the login toast.
TEST_F(GamesServiceSignIn, ReportsAndViewsNeedASignedInPlayer) {
    GameOption::Init();
    GameOption::SetOptionValue(eOptionType::GameLanguage, 1);
    Locale::Init();
    GameManager::inited = true;  // toasts show once the game runs
    DataManager::settedMainServer = 12;
    gpgs->ReportArchivement(eArchivementType::STAGE_CLEAR_10);
    gpgs->ReportScore(eLeaderBoardType::STAGE_CLEAR_RANKING, 300);
    gpgs->ShowLeaderBoard();
    EXPECT_TRUE(phone::GamesService::Achievements().empty());
    EXPECT_TRUE(phone::GamesService::Scores().empty());
    EXPECT_TRUE(phone::GamesService::OpenedViews().empty());
    EXPECT_EQ(Toast::Instance()->centerLabel->text(), Locale::Text("구글 플레이 로그인이 필요합니다."));

    gpgs->Init();
    engine::Engine::RunFrames(2);
    gpgs->ReportArchivement(eArchivementType::STAGE_CLEAR_10);
    gpgs->ReportScore(eLeaderBoardType::STAGE_CLEAR_RANKING, 300);
    gpgs->ShowArchivement();
    // Exactly one entry in each list means that the reports made before the sign-in were dropped,
    // not held back and sent later.
    ASSERT_EQ(phone::GamesService::Achievements().size(), 1u);
    EXPECT_EQ(phone::GamesService::Achievements()[0].id, "o10");
    EXPECT_EQ(phone::GamesService::Achievements()[0].progress, 100.0);
    ASSERT_EQ(phone::GamesService::Scores().size(), 1u);
    EXPECT_EQ(phone::GamesService::Scores()[0].boardId, "g34");
    EXPECT_EQ(phone::GamesService::OpenedViews(), std::vector<std::string>{"achievements"});
}

TEST_F(GamesServiceSignIn, ServicesInitialisationRunsOnceAndDropsAFailure) {
    // The outcome is set before the manager is first fetched, because fetching it is all this test
    // does to start the initialisation.
    phone::PlatformServices::SetInitializeOutcome(phone::Outcome(phone::Result::Fail));
    OnlineServicesManager* services = OnlineServicesManager::Instance();
    engine::Engine::RunFrames(3);
    // A failure still counts as finished, so a wait on this flag ends although the services stay
    // uninitialised.
    EXPECT_TRUE(services->finished);
    EXPECT_FALSE(phone::PlatformServices::IsInitialized());
}
