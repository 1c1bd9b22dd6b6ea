// The review prompt: due when no date is stored or a whole day after the stored one, shown after 300 s
// more of play, never before the beginner missions are done nor over the system message; its window's
// answer stores the next date 4 days (rated) or 2 days (later) ahead.
#include "core/DeploymentConfig.h"
#include "core/UtilTime.h"
#include "engine/Settings.h"
#include "phone/Links.h"
#include "quests/ProgressWindowsFixture.h"
#include "social/Review.h"
#include "social/ReviewUI.h"
#include "social/settings/SettingsScene.h"
#include "ui/SideNotices.h"
#include "widgets/Sprite.h"

namespace {

using K = eMessageBoxType;

// The prompt is built under the fixture's root, and its Review window opens on the message stack.
// Opened links are recorded statically, so they are reset around each test.
class ReviewPromptTest : public ProgressWindowsTest {
protected:
    void SetUp() override {
        SettingsScene::RegisterTemplates();
        ProgressWindowsTest::SetUp();
        prompt = ReviewUI::Build(root);
        phone::Links::Reset();
    }
    void TearDown() override {
        phone::Links::Reset();
        ProgressWindowsTest::TearDown();
    }
    // Positive when the stored date lies in the future; read straight from the settings, where the
    // window's answers write it.
    static int64_t SecondsAhead() {
        return Util::GetDiffSec(engine::Settings::GetString("ReviewDate"), Util::Now());
    }
    ReviewUI* prompt = nullptr;
};

TEST_F(ReviewPromptTest, ItIsDueWithoutADateOrAWholeDayAfterIt) {
    struct Case {
        std::string stored;
        bool due;
    };
    // The two dates near the limit lie 60 s on either side of a full day: 86,460 s ago is due,
    // 86,340 s ago is not.
    const Case cases[] = {
        {"", true},
        {Util::GetSubtractTime(86400 + 60), true},
        {Util::GetSubtractTime(86400 - 60), false},
        {Util::GetAddDayTime(4), false},
        {"not a time", true},  // unreadable: as never set
    };
    for (const Case& c : cases) {
        engine::Settings::SetString("ReviewDate", c.stored);
        // The prompt is shared by the cases, so a true left by the previous one has to be cleared.
        prompt->needToShowReview = false;
        ReviewUI::Init();
        // Long enough to decide whether the review is due, yet far short of the 300 s of play
        // after which it would be shown.
        Seconds(8);  // past a 300th frame
        EXPECT_EQ(prompt->needToShowReview, c.due) << c.stored;
        EXPECT_FALSE(ReviewUI::IsShow()) << c.stored;
    }
}

TEST_F(ReviewPromptTest, ItShowsAfter300SecondsOfPlay) {
    ReviewUI::Init();
    // 298 s and then 302 s in all leave 2 s on either side of the limit.
    Seconds(298);
    EXPECT_FALSE(ReviewUI::IsShow());
    Seconds(4);
    ASSERT_TRUE(ReviewUI::IsShow());
    EXPECT_EQ(Text(prompt->title), "게임은 재밌게 하고 계신가요?");
    EXPECT_EQ(prompt->icon->spriteName(), "quest");
}

TEST_F(ReviewPromptTest, ItWaitsForTheMissionsAndGivesWayToTheSystemMessage) {
    testsupport::SetCurrentMission(eMissionID::HeroLevelUp);
    ReviewUI::Show();
    EXPECT_FALSE(ReviewUI::IsShow()) << "a beginner mission is left";

    testsupport::SetCurrentMission(eMissionID::Max);
    engine::GameObject* message = engine::GameObject::Create("SystemMessage", root);
    SideNotices::Register(eSideNotice::SystemMessage, message);
    ReviewUI::Show();
    EXPECT_FALSE(ReviewUI::IsShow()) << "the system message is shown";

    // Hiding the message is enough to let the prompt through; it stays registered.
    message->SetActive(false);
    ReviewUI::Show();
    EXPECT_TRUE(ReviewUI::IsShow());
}

TEST_F(ReviewPromptTest, TheWindowsAnswerStoresTheNextDate) {
    ReviewUI::Init();
    ReviewUI::Show();
    prompt->OnClick_Item();
    EXPECT_FALSE(ReviewUI::IsShow());
    Frames(1);
    engine::GameObject* go = stack->GetCurrentMessageBoxObject();
    Review* window = go ? go->GetComponent<Review>() : nullptr;
    ASSERT_TRUE(window);
    EXPECT_EQ(Text(window->title), "평점 남기기");
    EXPECT_EQ(Text(window->cancel), "다음에..");
    // Both lengths count bytes, so comparing the first sentence works for Hangul, which takes
    // several bytes a letter in UTF-8.
    EXPECT_EQ(Text(window->content).substr(0, std::string("방해해서 미안해요.").size()), "방해해서 미안해요.");
    window->OnClick_Review();
    EXPECT_EQ(phone::Links::Opened(), (std::vector<std::string>{DeploymentConfig::Get().storePageUrl}));
    EXPECT_FALSE(stack->IsActiveMessageBox()) << (stack->GetCurrentMessageBoxObject() ? stack->GetCurrentMessageBoxObject()->name() : "");
    EXPECT_NEAR(SecondsAhead(), 345600, 1) << "rated: 4 days ahead";
    EXPECT_FALSE(prompt->needToShowReview) << "not due again 300 s after the answer";

    // Show works without the due flag, which was just seen to be false.
    ReviewUI::Show();
    prompt->OnClick_Item();
    Frames(1);
    // The cancel goes through the stack and still has to store a date of its own: 2 * 86400 =
    // 172800.
    stack->OnClick_Cancel();  // "다음에.."
    EXPECT_NEAR(SecondsAhead(), 172800, 1) << "later: 2 days ahead";
}

}  // namespace
