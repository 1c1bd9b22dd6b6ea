// The two battle result screens as the driver shows them: the 5 s close with the countdown on the confirm
// labels, the reward icons, where the dungeon result sits, and each exit ending the mode of its game type.
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battlemenu/DungeonInfo.h"
#include "battlemenu/DungeonInfoUI.h"
#include "battlemenu/PvPInfoUI.h"
#include "battlemenu/PvPMenu.h"
#include "battlemenu/PvPUI.h"
#include "core/FadeInOut.h"
#include "core/MainMenu.h"
#include "items/ItemData.h"
#include "social/MailBoxAssetItem.h"
#include "ui/GameUI.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "engine/Input.h"

namespace {

// Runs real battles to their end and watches the result screens by stepping engine time, from the
// first frame shown to the return to stage mode.
class ResultScreensTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        GameUI::RegisterTemplates();
        ItemData::Instance()->Init();
        // The battle fixture does not bring the fade and the stage label itself, so they are made
        // here before a mode is started.
        game->fade = engine::GameObject::Create("Fade")->AddComponent<FadeInOut>();
        game->stage = engine::GameObject::Create("Stage")->AddComponent<widgets::Label>();
        data->otherUserData = std::make_unique<UserData>();  // the opponent: a new player's heroes
        // The amount passed is the difference to 5, so the balance ends at five tickets whatever
        // the fixture started with.
        data->UpdateAsset(eAssetType::PvPTicket, 5 - data->GetAssetAmount(eAssetType::PvPTicket));
        // The shown state of both screens is static and outlives a test. It is cleared here and
        // again in TearDown, so a test that stops early does not leave a screen open for the next
        // one.
        PvPInfoUI::Hide();
        DungeonInfoUI::isShow = false;
    }
    void TearDown() override {
        PvPInfoUI::Hide();
        DungeonInfoUI::isShow = false;
        BattleTest::TearDown();
    }
    static void Run(double seconds) { engine::Engine::RunSeconds(seconds); }
    static std::vector<std::string> Labels(const std::vector<engine::Ref<widgets::Label>>& labels) {
        std::vector<std::string> out;
        for (const auto& l : labels) out.push_back(l->text());
        return out;
    }
    // Lists the rewards the player can see. Testing the whole hierarchy leaves out icons that are
    // switched off themselves as well as those under a hidden parent.
    static std::vector<AssetInfoClass> ShownRewards(const std::vector<engine::Ref<MailBoxAssetItem>>& icons) {
        std::vector<AssetInfoClass> out;
        for (const auto& icon : icons)
            if (icon->gameObject()->activeInHierarchy()) out.push_back(icon->GetAsset());
        return out;
    }
    // Starts level 1 of the Swamp dungeon and waits until fighting is under way. A failed ASSERT
    // here leaves only this helper, and the calling test carries on.
    void EnterDungeon() {
        game->SetDungeonLevel(user->dungeonData.GetDungeon(eDungeonType::Swamp), 1);
        game->StartDungeon();
        Run(3.2);
        ASSERT_EQ(game->currentGameType, eGameType::Dungeon);
        ASSERT_FALSE(game->stopBattle);
    }
    // Wins the running PvP-like battle through the roster's end test.
    void WinVersusBattle() {
        Run(3.2);
        // Setting the health to zero leaves the decision to the regular end check, so the result
        // comes by the same path as in play. The loop is capped at 600 frames, which turns a
        // battle that does not end into a failed check below instead of a hang.
        for (Unit* u : roster->enemyList) u->SetHP(0);
        for (int i = 0; i < 600 && !game->finishedBattle; ++i) engine::Engine::Step();
        ASSERT_TRUE(PvPInfoUI::showResult);
    }
};

TEST_F(ResultScreensTest, TheDungeonResultCountsDownFiveSecondsAndShowsEveryReward) {
    EnterDungeon();
    game->FinishBattle(eBattleResult::Lose);  // the battle ends; its result is replaced by the one below
    // Seven entries, more than the screen's five icons.
    std::vector<AssetInfoClass> rewards;
    // Rising amounts from 100 to 700 let the first and the last icon be told apart, so the order
    // is checked along with the number.
    for (int i = 1; i <= 7; ++i) rewards.push_back({eAssetType::Gold, i * 100});
    DungeonInfoUI* screen = DungeonInfoUI::Instance();
    screen->Show(eBattleResult::Win, rewards, false);
    engine::Engine::Step();
    engine::Engine::Step();
    ASSERT_TRUE(screen->result->activeSelf());
    // The last argument of Show decides the height: false puts the result at 302.25, true at the
    // origin.
    EXPECT_EQ(screen->result->transform().localPosition().y, 302.25f);
    const std::vector<AssetInfoClass> shown = ShownRewards(screen->rewardItem);
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown[0].amount, 100);
    EXPECT_EQ(shown[6].amount, 700);
    EXPECT_TRUE(screen->win->activeSelf());
    EXPECT_FALSE(screen->lose->activeSelf());
    EXPECT_EQ(screen->winTitle->spriteName(), "pvp_winkr");

    // The labels count down on every 30th frame: 5 … 1.
    std::vector<std::string> seen;
    // Only changes of the text are kept, so the frames on which it stays the same do not matter.
    // The cap of 360 frames is six seconds, one more than the countdown needs, and the loop ends
    // earlier once the screen hides.
    for (int i = 0; i < 60 * 6 && DungeonInfoUI::IsShow(); ++i) {
        engine::Engine::Step();
        const std::string text = screen->button[0]->text();
        if (seen.empty() || seen.back() != text) seen.push_back(text);
    }
    // The label starts without a number, because the first one is written only when a counting
    // frame is reached.
    EXPECT_EQ(seen, (std::vector<std::string>{"확인", "확인(5)", "확인(4)", "확인(3)", "확인(2)", "확인(1)"}));
    EXPECT_FALSE(DungeonInfoUI::IsShow());
    EXPECT_FALSE(screen->result->activeSelf());
    Run(1.5);
    EXPECT_EQ(game->currentGameType, eGameType::Stage) << "the close ended the dungeon";
    EXPECT_EQ(PvPUI::Instance()->currentTabIndex, 0);
}

TEST_F(ResultScreensTest, ATouchStopsTheCountdownAndASweepOnlyHides) {
    DungeonInfoUI* screen = DungeonInfoUI::Instance();
    screen->Show(eBattleResult::Lose, {}, true);
    Run(2);
    EXPECT_EQ(screen->result->transform().localPosition().y, 0.0f) << "a sweep's result sits at the origin";
    EXPECT_EQ(screen->loseTitle->spriteName(), "pvp_losekr");
    engine::Input::InjectPointerDown({10, 10});
    // The touch has to be held over one frame for the screen to notice it before it is released.
    engine::Engine::Step();
    engine::Input::InjectPointerUp({10, 10});
    EXPECT_EQ(Labels(screen->button), (std::vector<std::string>{"확인", "확인"}));
    // Six seconds is longer than the whole countdown, so a screen still open afterwards shows that
    // the count was stopped and not merely delayed.
    Run(6);
    EXPECT_TRUE(DungeonInfoUI::IsShow()) << "touched, it waits for the confirm";
    EXPECT_EQ(screen->button[1]->text(), "확인");
    screen->OnClick_Confirm();
    EXPECT_FALSE(DungeonInfoUI::IsShow());
    Run(1.5);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
}

TEST_F(ResultScreensTest, ANormalPvPWinShowsAndPaysItsGoldOnceAndClosesToThePvPTab) {
    game->StartPvP(ePvPType::Normal, {});
    WinVersusBattle();
    // The balance is read after the win, so the payment is already in it. The second ShowResult
    // must leave it unchanged.
    const int64_t gold = data->GetAssetAmount(eAssetType::Gold);
    PvPInfoUI* screen = PvPInfoUI::Instance();
    // The win shown a second time (the driver's reply handling also shows it): still one entry, one payment.
    PvPInfoUI::ShowResult(ePvPType::Normal, eBattleResult::Win);
    const std::vector<AssetInfoClass> shown = ShownRewards(screen->rewardItem);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].assetType, eAssetType::Gold);
    EXPECT_EQ(shown[0].amount, 20000);
    EXPECT_EQ(PvPInfoUI::rewardItemlist.size(), 1u);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold) << "paid once, when the battle's result came";
    EXPECT_TRUE(screen->normalWin->activeSelf());
    EXPECT_FALSE(screen->win->activeSelf());

    // After 4.5 of the 5 seconds the count has reached its last number. One more second goes past
    // the end and closes the screen.
    Run(4.5);
    EXPECT_TRUE(PvPInfoUI::showResult);
    EXPECT_EQ(screen->button[2]->text(), "확인(1)");
    Run(1);
    EXPECT_FALSE(PvPInfoUI::IsShow());
    Run(1.5);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
    EXPECT_EQ(MainMenu::Instance()->GetCurrentMenu(), eMainManu::PvP);
    EXPECT_EQ(PvPUI::Instance()->currentTabIndex, 1);

    // The next battle pays again.
    game->StartPvP(ePvPType::Normal, {});
    Run(0.1);
    WinVersusBattle();
    // The base value already holds the first win, so exactly one further payment of 20000 is
    // expected.
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold + 20000);
}

TEST_F(ResultScreensTest, EachResultEndsTheModeOfItsGameType) {
    struct Case {
        const char* name;
        eGameType type;
        ePvPType pvpType;
    };
    for (const Case c : {Case{"season PvP", eGameType::PvP, ePvPType::Season},
                         Case{"test match", eGameType::TestMatch, ePvPType::Max}}) {
        SCOPED_TRACE(c.name);
        // Here the balance is read before the battle, unlike in the normal PvP test, so a payment
        // at any point of the fight would show.
        const int64_t gold = data->GetAssetAmount(eAssetType::Gold);
        // The test match ignores pvpType, which is why its case can carry Max.
        if (c.type == eGameType::PvP) game->StartPvP(c.pvpType, {});
        else game->StartTestMatch();
        WinVersusBattle();
        EXPECT_TRUE(ShownRewards(PvPInfoUI::Instance()->rewardItem).empty()) << "no reward icons";
        EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold);
        // Leaves at once instead of waiting for the countdown, which the other tests cover.
        PvPInfoUI::DoExit();
        Run(1.5);
        EXPECT_EQ(game->currentGameType, eGameType::Stage);
        EXPECT_EQ(PvPUI::Instance()->currentTabIndex, 1);
        Run(1);
    }
    // Training leaves through the dungeon result as well.
    TrainingPositionInfo slots;
    // Only the slot at index 2 is switched on for this training battle.
    slots.position[2] = true;
    TrainingInfo info;
    info.stageLevel = 3;
    game->StartTraining(info, slots);
    Run(3.2);
    game->HoldBattle(eBattleResult::Lose);
    DungeonInfoUI::Instance()->Show(eBattleResult::Lose, {}, false);
    // Just over the five seconds of the countdown, so the screen closes by itself and ends the
    // training.
    Run(5.2);
    EXPECT_FALSE(DungeonInfoUI::IsShow());
    Run(1.5);
    EXPECT_EQ(game->currentGameType, eGameType::Stage);
}

}  // namespace
