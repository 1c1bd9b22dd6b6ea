// The review prompt in the loaded game: once the beginner missions are done and no rating was asked for,
// it shows after 300 s of play; its tap opens the review window, whose review button opens the store page
// and stores the next date 4 days ahead, so the prompt stays away.
#include "core/DeploymentConfig.h"
#include "core/GameOption.h"
#include "core/UtilTime.h"
#include "e2e/LaunchFixture.h"
#include "engine/Settings.h"
#include "phone/Links.h"
#include "social/Review.h"
#include "social/ReviewUI.h"
#include "support/Missions.h"
#include "ui/SystemUtil.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

class ReviewPromptRoad : public LaunchFixture {};

TEST_F(ReviewPromptRoad, ShownAfter300SecondsRatedFromItsWindowAndThenAway) {
    wallLimitSeconds = 60;
    LaunchToGame();
    HoldTheLadder();
    GameOption::SetOptionValue(eOptionType::GameLanguage, 1);  // Korean: the texts are their keys
    // The prompt counts only outside power-saving mode, which an untouched game enters after a minute.
    GameOption::SetOptionValue(eOptionType::HibernationEnable, 0);
    ReviewUI* prompt = ReviewUI::Current();
    ASSERT_TRUE(prompt) << "the main screen builds the prompt";
    ASSERT_TRUE(prompt->inited) << "the first stage's start inits it";
    ASSERT_FALSE(ReviewUI::IsShow()) << "a new player has beginner missions left";

    testsupport::SetCurrentMission(eMissionID::Max);
    const double start = engine::Time::timeAsDouble();
    ASSERT_TRUE(PlayUntil([] { return ReviewUI::IsShow(); }, 320, 1.0))
        << run->failure() << " power saving " << SystemUtil::IsPowerSavingMode();
    const double waited = engine::Time::timeAsDouble() - start;
    EXPECT_GE(waited, 299.0);
    EXPECT_LE(waited, 303.0);
    EXPECT_EQ(prompt->title->text(), "게임은 재밌게 하고 계신가요?");

    // The touch on the prompt, then on the window's review button.
    TouchExpectingIt(prompt->icon->gameObject());
    ASSERT_TRUE(run->Play(0.5)) << run->failure();
    EXPECT_FALSE(ReviewUI::IsShow());
    engine::GameObject* top = MessageBoxManager::Instance()->GetCurrentMessageBoxObject();
    Review* window = top ? top->GetComponent<Review>() : nullptr;
    ASSERT_TRUE(window);
    engine::GameObject* rate = WindowAssets::Body(top)->FindChild("ButtonReview");
    ASSERT_TRUE(rate);
    TouchExpectingIt(rate);
    ASSERT_TRUE(run->Play(0.5)) << run->failure();
    ASSERT_FALSE(phone::Links::Opened().empty());
    EXPECT_EQ(phone::Links::Opened().back(), DeploymentConfig::Get().storePageUrl);
    EXPECT_NEAR(Util::GetDiffSec(engine::Settings::GetString("ReviewDate"), Util::Now()), 345600, 2);

    ASSERT_TRUE(run->Play(320)) << run->failure();
    EXPECT_FALSE(ReviewUI::IsShow()) << "not due until a day after the stored date";
}

}  // namespace
