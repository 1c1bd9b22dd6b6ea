// The battle result screens' confirms by touch: each result shows one confirm, inside the screen, that a
// finger reaches, and touching it closes the screen.
#include "battlemenu/DungeonInfoUI.h"
#include "battlemenu/PvPInfoUI.h"
#include "e2e/LaunchFixture.h"
#include "widgets/Finger.h"

namespace {

class ResultScreensTouch : public LaunchFixture {};

// A sweep's result (shown only) and a loss of the dungeon screen; closing either ends no mode.
TEST_F(ResultScreensTouch, DungeonResultsConfirmIsTheShownGroupsAndCloses) {
    LaunchToGame();
    struct Case {
        eBattleResult result;
        const char* confirm;
        const char* hidden;
    };
    const Case cases[] = {
        {eBattleResult::Win, "UI Root/DungeonInfoUI/Result/ResultUI/Win/Confirm1",
         "UI Root/DungeonInfoUI/Result/ResultUI/Lose/Confirm2"},
        {eBattleResult::Lose, "UI Root/DungeonInfoUI/Result/ResultUI/Lose/Confirm2",
         "UI Root/DungeonInfoUI/Result/ResultUI/Win/Confirm1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.confirm);
        DungeonInfoUI::Instance()->Show(c.result, {}, true);
        ASSERT_TRUE(run->Play(1)) << run->failure();
        EXPECT_EQ(widgets::Finger::Check(Control(c.hidden)), widgets::eTouchOutcome::Hidden);
        TouchExpectingIt(Control(c.confirm));
        ASSERT_TRUE(run->Play(0.2)) << run->failure();
        EXPECT_FALSE(DungeonInfoUI::IsShow());
        EXPECT_EQ(GameManager::Instance()->currentGameType, eGameType::Stage);
    }
}

// The three results of the other-player screen, each with its own confirm; the others stay hidden.
TEST_F(ResultScreensTouch, PvPResultsShowOneConfirmAFingerReaches) {
    LaunchToGame();
    const std::string at = "UI Root/PvPInfoUI/Result/ResultUI/";
    struct Case {
        ePvPType type;
        eBattleResult result;
        const char* confirm;
    };
    const Case cases[] = {
        {ePvPType::Max, eBattleResult::Win, "Win/Confirm1"},
        {ePvPType::Normal, eBattleResult::Win, "NormalWin/Confirm2"},
        {ePvPType::Max, eBattleResult::Lose, "Lose/Confirm3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.confirm);
        PvPInfoUI::JustShow();
        PvPInfoUI::ShowResult(c.type, c.result);
        ASSERT_TRUE(run->Play(1)) << run->failure();
        for (const char* other : {"Win/Confirm1", "NormalWin/Confirm2", "Lose/Confirm3"}) {
            if (std::string(other) != c.confirm) {
                EXPECT_EQ(widgets::Finger::Check(Control(at + other)), widgets::eTouchOutcome::Hidden) << other;
            }
        }
        engine::GameObject* reached = nullptr;
        EXPECT_EQ(widgets::Finger::Check(Control(at + c.confirm), &reached), widgets::eTouchOutcome::Reached)
            << (reached ? widgets::Finger::PathOf(reached) : "");
        PvPInfoUI::Hide();  // its confirm would end a battle mode, and none runs here
    }
}

}  // namespace
