// The guide dialogue takes its pages by touch: from its first page until the last of its chain only the
// window layer takes touches, even when the screen behind it changes tab as it opens; then the main screen
// takes them again.
#include "core/MainMenu.h"
#include "e2e/LaunchFixture.h"
#include "quests/GuideManager.h"
#include "quests/MissionManager.h"
#include "widgets/Button.h"
#include "widgets/Finger.h"

namespace {

using widgets::eTouchOutcome;
using widgets::Finger;

class GuideDialogueTouch : public LaunchFixture {};

TEST_F(GuideDialogueTouch, TheMissionBarsGuideIsPagedByTouchAndGivesTheScreenBack) {
    LaunchToGame();  // the run pages through the welcome by touching the dialogue
    ASSERT_TRUE(PlayUntil([] { return !GuideManager::IsShow(); }, 20));
    ASSERT_EQ(MissionManager::GetCurrentMissionID(), eMissionID::QuestOpen);

    // The bar of a mission in progress opens its guide, then shows the mission's tab behind it.
    ASSERT_EQ(Finger::Tap("UI Root/MissionManager/Main/Content/Frame"), eTouchOutcome::Reached);
    ASSERT_TRUE(GuideManager::IsShow());
    EXPECT_EQ(Finger::Check(Finger::Find("UI Root/GuideManager/Main/Dialog")), eTouchOutcome::Reached);
    widgets::Button* questTab = MainMenu::Instance()->menuButton[static_cast<int>(eMainManu::Quest)].get();
    ASSERT_NE(questTab, nullptr);
    EXPECT_EQ(Finger::Check(questTab->gameObject()), eTouchOutcome::LayerShut) << "the screen waits for the guide";

    // Its two pages, each typed out by one touch and closed by the next.
    EXPECT_TRUE(PlayUntil([] { return !GuideManager::IsShow(); }, 20)) << "the dialogue takes its touches";
    EXPECT_EQ(Finger::Check(questTab->gameObject()), eTouchOutcome::Reached);
}

}  // namespace
