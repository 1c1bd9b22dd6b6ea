// Rebirth through its window's buttons: the points by mode and guild, the doubling's price, the stage-mode
// choice by the best Forest stage, and what a rebirth resets; and the profile's stage-mode tabs.
#include <string>

#include "battle/BattleFixture.h"
#include "battle/RebirthConfirm.h"
#include "battle/SelectStage.h"
#include "battlemenu/ShowUserInfo.h"
#include "combat/BoostScene.h"
#include "heroes/HeroUI.h"
#include "core/UtilKeys.h"
#include "engine/Settings.h"
#include "quests/ArchivementData.h"
#include "quests/QuestData.h"
#include "ui/GameUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"
#include "ui/UIManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

// Runs the rebirth flow as a player would and reads the outcome from the window's labels, the
// assets, the user's records and the game. Open sets the stage mode and best stage, presses the
// hero tab's button and hands back the RebirthConfirm on top; a test then clicks its stage choices
// or its two OK buttons, plain first and doubled second. The UI has to be built before any of
// this, because the button is taken from the hero view. The last test leaves rebirth aside and
// opens the profile window instead.
class RebirthTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        GameUI::RegisterTemplates();
        BoostScene::RegisterTemplates();
        GameUI::Build();
    }
    void TearDown() override {
        // The depth is static and outlives a test, and some tests end with a window still open;
        // without the reset the count would carry over into the next test.
        MessageBoxManager::depth = 0;
        BattleTest::TearDown();
    }
    RebirthConfirm* Open(eStageMode mode, int best) {
        game->SetCurrentStageMode(mode, false);
        user->SetClearedMaxStageLevel(mode, best);
        // The best ever is only raised here, never lowered: a test that stored 7000 and then opens
        // with 100 keeps 7000, and with it the harder modes.
        if (user->GetClearedRealMaxStageLevel(mode) < best) user->SetClearedRealMaxStageLevel(mode, best);
        TapRebirth();  // main server 1 opens RebirthConfirm
        if (!MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::RebirthConfirm)) return nullptr;
        return MessageBoxManager::Instance()->GetCurrentMessageBoxObject()->GetComponent<RebirthConfirm>();
    }
    // Stage modes compared as numbers: a codec test defines a stage-mode enumeration of its own, and the
    // printers and list helpers of two same-named enumerations must not meet at the link.
    static int Mode(eStageMode m) { return static_cast<int>(m); }
    // The hero tab's rebirth button.
    static void TapRebirth() {
        engine::GameObject* button = HeroUI::Instance()->rebirthFrame.get();
        // A failed ASSERT leaves only this helper, not the test. Open then finds no window and
        // returns null, which its callers check before going on.
        ASSERT_NE(button, nullptr);
        button->GetComponent<widgets::Button>()->OnClick();
    }
    // Refusals appear on the centre label, the points gained on the normal one. A missing label
    // reads as empty text, so the comparison fails instead of crashing.
    static std::string ToastText(bool center) {
        widgets::Label* l = center ? Toast::Instance()->centerLabel.get() : Toast::Instance()->normalLabel.get();
        return l ? l->text() : "";
    }
};

TEST_F(RebirthTest, PointsByModeAndGuildAndTheDoublingPrice) {
    // The shown text leaves out the guild bonus, while plain and doubled include it: 399 x 1.05 =
    // 418.95 gives 419, yet the label stays at 399. For the ice kingdom 399 x 2 x 1.5 = 1197,
    // shown as 1.2a. The price is the same in all three modes at stage 100.
    struct Case {
        eStageMode mode;
        int best;
        int64_t guildExperience;
        const char* shown;
        int64_t plain, doubled;
        int price;
    };
    // Stage 100 pays 399 points; the ice kingdom weighs them 2 (shown 1.5 times), hellfire 3 (shown twice).
    const Case cases[] = {{eStageMode::Forest, 100, 0, "399", 399, 798, 11},
                          {eStageMode::IceKingdom, 100, 0, "1.2a", 1197, 2394, 11},
                          {eStageMode::Hellfire, 100, 0, "2.4a", 2394, 4788, 11},
                          {eStageMode::Forest, 100, 8442, "399", 419, 838, 11},  // guild level 6: 5 %
                          {eStageMode::Forest, 20, 0, "50", 50, 100, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + std::to_string(c.best));
        // Written for every row, so the bonus of the guild row does not leak into the row after
        // it.
        user->userGuildData.guildInfo.guildExperience = c.guildExperience;
        RebirthConfirm* w = Open(c.mode, c.best);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->assetAmount->text(), c.shown);
        EXPECT_EQ(w->GetRebirthPoint(1), c.plain);
        EXPECT_EQ(w->GetRebirthPoint(2), c.doubled);
        EXPECT_EQ(w->amountForDouble->text(), std::to_string(c.price));
        EXPECT_TRUE(w->ok[0]->isEnabled());
        // Without closing, the next Open could take the previous row's window for its own.
        MessageBoxManager::Instance()->CloseAll();
    }
    // One below the limit: the last row above, at 20, still has its button enabled.
    RebirthConfirm* w = Open(eStageMode::Forest, 19);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->ok[0]->isEnabled());
    EXPECT_FALSE(w->ok[1]->isEnabled());
    MessageBoxManager::Instance()->CloseAll();

    // Elsewhere than main servers 1 and 20 the hero view's button opens the second kind of the window.
    DataManager::settedMainServer = 99;
    TapRebirth();
    ASSERT_TRUE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::RebirthConfirm2));
    // The second kind is a box type of its own but carries the same component.
    EXPECT_NE(MessageBoxManager::Instance()->GetCurrentMessageBoxObject()->GetComponent<RebirthConfirm>(), nullptr);
}

TEST_F(RebirthTest, HarderModesOpenAtBestForestStages3000And7000) {
    RebirthConfirm* w = Open(eStageMode::Forest, 2999);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Mode(w->selectedStageMode), Mode(eStageMode::Forest));
    w->rebirthStage[1]->OnClick();
    EXPECT_EQ(ToastText(true), "3000 스테이지를 클리어해야 합니다.");
    EXPECT_EQ(Mode(w->selectedStageMode), Mode(eStageMode::Forest));
    // Raised while the window stays open, so the requirement is checked at the click and not when
    // the window was built.
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 3000);
    w->rebirthStage[1]->OnClick();
    EXPECT_EQ(Mode(w->selectedStageMode), Mode(eStageMode::IceKingdom));
    EXPECT_TRUE(w->selectedFrame[1]->activeSelf());
    EXPECT_FALSE(w->selectedFrame[0]->activeSelf());
    EXPECT_EQ(w->rebirthStage[1]->normalSprite, "button_on");
    EXPECT_EQ(w->rebirthStage[0]->normalSprite, "button_off");
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 6999);
    w->rebirthStage[2]->OnClick();
    EXPECT_EQ(ToastText(true), "7000 스테이지를 클리어해야 합니다.");
    // A refused choice keeps the earlier pick; it does not fall back to Forest.
    EXPECT_EQ(Mode(w->selectedStageMode), Mode(eStageMode::IceKingdom));
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 7000);
    w->rebirthStage[2]->OnClick();
    EXPECT_EQ(Mode(w->selectedStageMode), Mode(eStageMode::Hellfire));
}

TEST_F(RebirthTest, TheRebirthButtonResetsTheClimbAndPays) {
    // Stored before Open, which leaves a higher best ever alone; the climb itself then counts only
    // 100, yet hellfire can be chosen.
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 7000);
    // Progress in a mode that is not being played, so the loop below shows that the reset covers
    // all three.
    user->SetClearedMaxStageLevel(eStageMode::IceKingdom, 40);
    data->UpdateAsset(eAssetType::Silver, 5000);
    const int64_t pointsBefore = data->GetAssetAmount(eAssetType::RebirthPoint);
    UserCharacterInfo* hero = user->userCharacterData.GetPurchasedCharacterList().front();
    hero->SetLevel(30);
    QuestInfo& quest = user->questData.questList[2];
    quest.DoOpen();
    quest.IncreaseLevel(4);
    quest.isAuto = true;

    RebirthConfirm* w = Open(eStageMode::Forest, 100);
    ASSERT_NE(w, nullptr);
    w->rebirthStage[2]->OnClick();  // the new climb in hellfire
    w->ok[0]->OnClick();

    EXPECT_EQ(data->GetAssetAmount(eAssetType::Silver), 0);
    // The finished Forest climb sets the pay, not the mode picked for the next one: hellfire would
    // have given 2394.
    EXPECT_EQ(data->GetAssetAmount(eAssetType::RebirthPoint) - pointsBefore, 399);
    EXPECT_EQ(ToastText(false), "환생 포인트 399점을 획득했습니다");
    // The climb's best restarts at 1, not 0, in each mode.
    for (int m = 0; m < 3; ++m) EXPECT_EQ(user->GetClearedMaxStageLevel(static_cast<eStageMode>(m)), 1) << m;
    EXPECT_EQ(user->GetClearedRealMaxStageLevel(eStageMode::Forest), 7000);  // the best ever stays
    EXPECT_EQ(hero->level, 1);
    EXPECT_FALSE(quest.isOpen);  // the idle quests start again
    EXPECT_FALSE(quest.isAuto);
    EXPECT_EQ(quest.level, 1);
    EXPECT_EQ(Mode(game->currentStageMode), Mode(eStageMode::Hellfire));
    EXPECT_EQ(Mode(user->GetStageMode()), Mode(eStageMode::Hellfire));
    EXPECT_EQ(game->currentStage, 1);
    EXPECT_EQ(user->archivementData.GetAccumulateCount(eArchivementID::RebirthCount), 1);
    EXPECT_EQ(user->archivementData.GetAccumulateCount(eArchivementID::RebirthPoint), 399);
    EXPECT_FALSE(MessageBoxManager::Instance()->IsActiveMessageBox());

    // Below stage 20 now: the window's buttons do nothing.
    w = Open(eStageMode::Hellfire, 1);
    ASSERT_NE(w, nullptr);
    w->ok[0]->OnClick();
    // Still measured from the start of the test, so the second click added nothing to the first
    // 399.
    EXPECT_EQ(data->GetAssetAmount(eAssetType::RebirthPoint) - pointsBefore, 399);
}

TEST_F(RebirthTest, TheDoubledRebirthAsksAndPaysOrOpensTheShortage) {
    RebirthConfirm* w = Open(eStageMode::Forest, 100);
    ASSERT_NE(w, nullptr);
    // UpdateAsset adds its amount, so passing the negated balance leaves exactly 0 jewels.
    data->UpdateAsset(eAssetType::Jewel, -data->GetAssetAmount(eAssetType::Jewel));
    w->ok[1]->OnClick();
    EXPECT_TRUE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::NotEnoughAssetConfirm));
    // The climb is untouched: the shortage stopped the rebirth before any reset.
    EXPECT_EQ(user->GetClearedMaxStageLevel(eStageMode::Forest), 100);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Close);

    // Enough for the price of 11 at stage 100, with 15 - 11 = 4 left over to check.
    data->UpdateAsset(eAssetType::Jewel, 15);
    const int64_t before = data->GetAssetAmount(eAssetType::RebirthPoint);
    w->ok[1]->OnClick();
    // Must hold before the close below, which acts on whichever box is on top and would otherwise
    // confirm the wrong one.
    ASSERT_TRUE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::SimpleConfirm));
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 4);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::RebirthPoint) - before, 798);
}

TEST_F(RebirthTest, TheProfileRemembersItsStageModeTab) {
    UIManager::Instance()->OnClick_UserInfo();
    auto* profile = MessageBoxManager::Instance()->GetCurrentMessageBoxObject()->GetComponent<ShowUserInfo>();
    ASSERT_NE(profile, nullptr);
    ASSERT_EQ(profile->selectStage.size(), 3u);
    EXPECT_TRUE(profile->selectStage[0]->IsSelected());  // a new phone: Forest
    EXPECT_EQ(profile->selectStage[2]->sprite->spriteName(), "hellicon");

    user->SetClearedRealMaxStageLevel(eStageMode::Hellfire, 1234);
    // A static flag, cleared so that the check below can only be met by this click.
    ToolTip::shown = false;
    profile->selectStage[2]->button->OnClick();
    // The choice is saved under a key that starts with the server's. The default of -1 matches no
    // tab, so a missing entry fails the check.
    EXPECT_EQ(engine::Settings::GetInt(Util::GetServerKey() + "StageMode", -1), 2);
    EXPECT_TRUE(ToolTip::shown);
    EXPECT_EQ(profile->maxStage->text(), "최고 클리어 스테이지: 1,234");
    // Adds one for each selected tab; a total of 1 means that Forest was let go when hellfire was
    // picked.
    int selected = 0;
    for (const auto& tab : profile->selectStage) selected += tab->IsSelected();
    EXPECT_EQ(selected, 1);
}
