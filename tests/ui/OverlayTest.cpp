/*
 * Checks the overlay: how it fits itself to the screen, the save gauge, pausing, the new-message
 * icon, the top menu's guards and the sliding right menu. Screen tests change the resolution or
 * safe area and then call the overlay directly or run a frame. Gauge and pause tests advance time
 * through BattleSteps, because the overlay's battle share is stepped by the test and not by Frames
 * alone. Network reachability is switched off in places and put back by the test that did so.
 */
#include "GameUiFixture.h"

#include "engine/Camera.h"
#include "engine/Time.h"
#include "net/Reachability.h"
#include "ui/FrameInfoClass.h"
#include "ui/ScreenFrames.h"
#include "ui/Toast.h"
#include "widgets/Anchor.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

class OverlayTest : public GameUiFixture {
protected:
    // Battle steps of the game driver: one frame, then the overlay's share of the step.
    void BattleSteps(int n) {
        // Frame and BattleUpdate alternate, so each update sees the time of its own frame. At 60
        // frames a second, 60 steps make one second.
        for (int i = 0; i < n; ++i) {
            Frames(1);
            ui->BattleUpdate();
        }
    }
    // Clears the safe area too, so one set for an earlier screen cannot affect the new size.
    static void SetScreen(int w, int h) {
        engine::Screen::SetResolution(w, h);
        engine::Screen::ClearSafeArea();
    }
};

}  // namespace

// ---- screen frames, safe area and offsets

TEST_F(OverlayTest, NarrowScreensGetOffsetsAndTheBattleCamerasFollow) {
    // The offsets follow the shape of the screen and not its pixel count: 2280 / 1080 and 3040 /
    // 1440 are both 2.11 and both give 64 and 114. Screens of 16:9 or wider get none. Those cases
    // come last, so the offsets must also return to zero after a narrow screen.
    struct Case {
        int w, h, x, y;
    } cases[] = {{1080, 2340, 73, 130}, {1080, 2280, 64, 114}, {1440, 3040, 64, 114},
                 {720, 1280, 0, 0},     {1080, 1920, 0, 0},    {1200, 1600, 0, 0}};
    for (const Case& c : cases) {
        SetScreen(c.w, c.h);
        ui->SetScreenOffsetSize();
        EXPECT_EQ(ui->screenXOffsetSize, c.x) << c.w << "x" << c.h;
        EXPECT_EQ(ui->screenYOffsetSize, c.y) << c.w << "x" << c.h;
    }
    auto* cameraObject = engine::GameObject::Create("MainCamera", root);
    ui->mainCamera[0] = cameraObject->AddComponent<engine::Camera>();
    SetScreen(1080, 2340);
    ui->ScreenSizeChangeFirstEvent();
    // An offset of 130: 130 x 0.0040816325 = 0.5306122, and the size 130 x 0.008265306 + 6.7 = 7.7744898.
    EXPECT_FLOAT_EQ(GameManager::Instance()->battleCameraOffsetY, 0.5306122f);
    EXPECT_FLOAT_EQ(ui->mainCamera[0]->orthographicSize(), 7.7744898f);
    // The camera moves down by the same amount that the game manager stores as a positive offset.
    EXPECT_FLOAT_EQ(cameraObject->transform().localPosition().y, -0.5306122f);
}

TEST_F(OverlayTest, CutOutsMoveTheTopMenuAndABottomBarRaisesTheBottomInterface) {
    // A safe area starting at y 0 but shorter than the screen leaves the gap at the top, and the
    // menu moves down. In the last case the area starts at y 1 and ends at 1 + 2339 = 2340, the
    // full height, so the top stays put and a single pixel below is enough to raise the bottom by
    // 40.
    struct Case {
        int w, h;
        engine::Rect safe;
        float top, bottom;
    } cases[] = {
        {1440, 3040, {0, 0, 1440, 2900}, -130, 0},   {1080, 2280, {0, 0, 1080, 2200}, -130, 0},
        {1080, 2340, {0, 0, 1080, 2250}, -76.28f, 0}, {1080, 2340, {0, 0, 1080, 2340}, 0, 0},
        {1080, 2340, {0, 1, 1080, 2339}, 0, 40},
    };
    // One overlay serves all cases, so the fourth also shows the top offset going back from -76.28
    // to 0.
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.w, c.h);
        engine::Screen::SetSafeArea(c.safe);
        ui->CheckSafeArea();
        EXPECT_FLOAT_EQ(ui->uiTopMenu->pixelOffset.y, c.top) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(ui->bottomUIOffsetY, c.bottom);
        EXPECT_FLOAT_EQ(ui->bottomUIAnchor->pixelOffset.y, c.bottom);
    }
}

TEST_F(OverlayTest, FramesAreResizedOnlyOffTheReferenceScreen) {
    SetScreen(720, 1280);
    Frames(1);
    EXPECT_FALSE(ui->NeedToResizeFrame());
    // One pixel off the reference height is enough.
    SetScreen(720, 1281);
    Frames(1);
    EXPECT_TRUE(ui->NeedToResizeFrame());
}

TEST_F(OverlayTest, TheFrameTableGivesTheContentFramesGrowth) {
    EXPECT_EQ(ui->GetFrameDiffHeight(), 0) << "no table yet";
    ui->InitFrameInfo();
    ASSERT_EQ(ui->frameList.size(), ScreenFrames::ALL.size());
    const FrameInfoClass* info = ui->GetFrameInfo(ui->commonContentFrame.get());
    ASSERT_NE(info, nullptr) << "the generated table lists the frame where the scene has it";
    EXPECT_EQ(info->orgHeight, ScreenFrames::COMMON_CONTENT_FRAME.orgHeight);
    Frames(1);
    EXPECT_EQ(ui->GetFrameDiffHeight(), 0);

    SetScreen(1080, 2340);  // 720 wide by 1560 high in interface units
    Frames(2);
    EXPECT_EQ(ui->GetFrameDiffHeight(), 1560 - 1280);

    // The table is replaced by a single entry with an original height of 900, so a frame 1000 high
    // has grown by 100. The anchors are cleared first, as they would otherwise go on deciding the
    // height.
    ui->frameList = {{info->path, 900}};
    ui->commonContentFrame->ResetAnchors();
    ui->commonContentFrame->SetHeight(1000);
    EXPECT_EQ(ui->GetFrameDiffHeight(), 100);
}

// ---- save gauge and pause

TEST_F(OverlayTest, TheSaveButtonWorksOnceThirtySecondsOfBattleHaveFilledTheGauge) {
    BattleSteps(1794);  // 29.9 s
    ui->OnClick_Save();
    EXPECT_GT(ui->sumTimeForSave, 29.8f) << "not yet full: nothing happens";
    // 1794 + 7 = 1801 steps, one more than thirty seconds need, which leaves room for rounding in
    // the summed frame times.
    BattleSteps(7);
    EXPECT_FLOAT_EQ(ui->saveIcon->fillAmount(), 1);
    ui->OnClick_Save();
    EXPECT_EQ(ui->sumTimeForSave, 0);
    EXPECT_EQ(ui->saveIcon->fillAmount(), 0);

    net::Reachability::SetReachable(false);
    BattleSteps(1810);
    ui->OnClick_Save();
    // A save that went through would have set the sum back to 0, as it did above.
    EXPECT_GT(ui->sumTimeForSave, 29.9f) << "without a network the gauge stays full";
    EXPECT_EQ(Toast::Instance()->normalLabel->text(), "인터넷 연결을 확인하세요.");
    net::Reachability::SetReachable(true);
}

TEST_F(OverlayTest, ThePausedGameFillsNoGauge) {
    ui->SetPause(true);
    BattleSteps(60);
    EXPECT_EQ(ui->sumTimeForSave, 0);
    ui->SetPause(false);
    // With the pause lifted, the uninitialised game alone must keep the gauge empty.
    GameManager::inited = false;
    BattleSteps(60);
    EXPECT_EQ(ui->sumTimeForSave, 0);
}

TEST_F(OverlayTest, ThePauseIconIsIgnoredWhileTheSuppressionRuns) {
    ui->SetDontPause(30);
    ui->SetPauseByIcon(true);
    EXPECT_FALSE(ui->IsPause());
    // 1802 steps are 30.03 s, just past the 30 s of suppression.
    BattleSteps(60 * 30 + 2);
    ui->SetPauseByIcon(true);
    EXPECT_TRUE(ui->IsPause());
    EXPECT_TRUE(GameManager::Instance()->IsPause());
}

TEST_F(OverlayTest, ANewChatMessageWithTheChatOpenMarksOnlyTheChat) {
    ChatManager::isShow = true;
    // Clean does not reset these static marks, so the test clears them before looking at the one
    // for Guild.
    ChatManager::newIcon = {};
    ui->SetShowNewMessageIcon(true, eChatType::Guild);
    EXPECT_FALSE(ui->newMessageIcon->activeSelf());
    EXPECT_TRUE(ChatManager::newIcon[static_cast<size_t>(eChatType::Guild)]);
    ChatManager::isShow = false;
    ui->SetShowNewMessageIcon(true, eChatType::Normal);
    EXPECT_TRUE(ui->newMessageIcon->activeSelf());
}

TEST_F(OverlayTest, TopMenuButtonsDoNothingOverTheWorldMapDungeonOrTheHeroEquipment) {
    Opener opener;
    stack->Show(&opener, eMessageBoxType::WorldMapDungeon);
    ui->OnClick_Setting();
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::WorldMapDungeon));
    stack->CloseAll();
    // Only the flag is set and no window is open, so this checks the equipment guard apart from
    // the window guard above.
    CharacterInventoryUI::show = true;
    ui->OnClick_Setting();
    EXPECT_FALSE(stack->IsActiveMessageBox());
    CharacterInventoryUI::show = false;
    ui->OnClick_Archivement();
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::Archivement2));
    net::Reachability::SetReachable(false);
    ui->OnClick_Mail();
    EXPECT_FALSE(stack->IsShowMessageBox(eMessageBoxType::MailBox)) << "the mail box needs the network";
    net::Reachability::SetReachable(true);
}

TEST_F(OverlayTest, TheRightMenuSlidesAndAReversalStartsFromWhereTheMenuIs) {
    engine::GameObject* menu = ui->rightMenu.get();
    ui->OnClick_MoreInfo();
    // The slide lasts 0.5 s, so 0.6 s lets it finish, while the 0.25 s below stops the closing
    // about halfway. The hidden position has the larger y.
    Seconds(0.6);
    EXPECT_FLOAT_EQ(menu->transform().localPosition().y, ui->rightMenuShowYPos);
    ui->OnClick_MoreInfo();  // closing
    Seconds(0.25);
    const float reached = menu->transform().localPosition().y;
    EXPECT_GT(reached, ui->rightMenuShowYPos);
    EXPECT_LT(reached, ui->rightMenuHideYPos);
    // The click itself already applies one frame: at 1/60 s the curve is read at 0.0167 / 0.5 =
    // 0.033. The height reached does not enter the expected value.
    ui->OnClick_MoreInfo();  // opening again begins at the curve's start, whatever was reached
    EXPECT_FLOAT_EQ(menu->transform().localPosition().y,
                    ui->showMoreCurve.Evaluate(engine::Time::deltaTime() / 0.5f) * ui->rightMenuShowYPos);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(menu->transform().localPosition().y, ui->rightMenuShowYPos);
}
