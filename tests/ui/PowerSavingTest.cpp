// Power saving: the idle timer, going in (18 frames a second, cameras off) and coming out again.
#include "core/DeviceManager.h"
#include "core/GameOption.h"
#include "engine/Input.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "server/SystemPopupManager.h"
#include "ui/HudFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/SystemUtil.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"

namespace {

class PowerSavingTest : public HudTest {
protected:
    // The options and the camera and object lists are in place before util->Init. The delay is set
    // to its shortest use here so that a test can sit through it, and offCamera is disabled
    // beforehand so that leaving the mode can be seen to spare it.
    void SetUp() override {
        HudTest::SetUp();
        GameOption::SetOptionValue(eOptionType::HibernationEnable, 1);
        GameOption::SetOptionValue(eOptionType::HibernationDelay, 1);  // 60 s
        GameOption::SetOptionValue(eOptionType::AutoSaveDelay, 0);
        util = SystemUtil::Instance();
        fieldCamera = MakeCamera("Field");
        offCamera = MakeCamera("AlreadyOff");
        offCamera->SetEnabled(false);
        overlayCamera = MakeCamera("Overlay");
        util->toHideCameras = {fieldCamera, offCamera, overlayCamera};
        // The current camera is also in the list of cameras to hide, yet it must stay on, since it
        // draws the power saving overlay.
        util->currentCamera = overlayCamera;
        hidden = engine::GameObject::Create("BattleUI");
        util->toHideObjects = {hidden};
        util->Init();
    }
    void TearDown() override {
        // HudTest does not reset this static flag. Doing it here also covers a test that an ASSERT
        // ended early.
        SystemPopupManager::isShow = false;
        HudTest::TearDown();
    }
    static engine::Camera* MakeCamera(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Camera>();
    }
    // The share of the idle delay that has passed, from 0 to 1.
    float Ring() const { return util->autoPowerSavingProgress->fillAmount(); }

    SystemUtil* util = nullptr;
    engine::Camera *fieldCamera = nullptr, *offCamera = nullptr, *overlayCamera = nullptr;
    engine::GameObject* hidden = nullptr;
};

TEST_F(PowerSavingTest, AfterTheIdleDelayTheGameGoesDarkAtEighteenFramesASecond) {
    engine::Engine::RunSeconds(30);
    // 30 s of the 60 s delay fill half the ring; the tolerance of 0.02 allows 1.2 s.
    EXPECT_NEAR(Ring(), 0.5f, 0.02f);
    EXPECT_FALSE(SystemUtil::IsPowerSavingMode());
    // 60.2 s in all, a little past the delay.
    engine::Engine::RunSeconds(30.2);
    ASSERT_TRUE(SystemUtil::IsPowerSavingMode());

    EXPECT_EQ(engine::Time::targetFrameRate(), 18);
    EXPECT_EQ(engine::Time::vSyncCount(), 2);
    EXPECT_NEAR(engine::Time::fixedDeltaTime(), 1.0f / 18.0f, 1e-5);
    EXPECT_FALSE(fieldCamera->enabled());
    EXPECT_TRUE(overlayCamera->enabled());
    EXPECT_FALSE(hidden->activeSelf());
    // The player's auto-save choice is not touched.
    EXPECT_EQ(engine::Settings::GetInt("AutoSaveDelay"), 0);

    SystemUtil::DeactivePowerSavingMode();
    EXPECT_FALSE(SystemUtil::IsPowerSavingMode());
    EXPECT_TRUE(fieldCamera->enabled());
    EXPECT_FALSE(offCamera->enabled());  // was off before, stays off
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_FLOAT_EQ(Ring(), 0.0f);
}

TEST_F(PowerSavingTest, LeavingRestoresTheFrameRateOfTheOption) {
    struct Case {
        int gameFps;
        int rate;
        int vSync;
    } cases[] = {{2, 60, 0}, {1, 30, 1}, {0, 20, 2}};
    // Each round sets the option and passes through the mode, so the rate must come from the
    // option and not stay at 18. The fixed step follows it: 60 gives 0.0167 s and 20 gives 0.05 s.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameFps);
        GameOption::SetOptionValue(eOptionType::GameFPS, c.gameFps);
        SystemUtil::ActivePowerSavingMode();
        ASSERT_TRUE(SystemUtil::IsPowerSavingMode());
        SystemUtil::DeactivePowerSavingMode();
        EXPECT_EQ(engine::Time::targetFrameRate(), c.rate);
        EXPECT_EQ(engine::Time::vSyncCount(), c.vSync);
        EXPECT_NEAR(engine::Time::fixedDeltaTime(), 1.0f / static_cast<float>(c.rate), 1e-5);
    }
}

TEST_F(PowerSavingTest, AHeldFingerKeepsTheTimerAtZero) {
    engine::Input::InjectPointerDown({100, 100});
    // Longer than the 60 s delay, so only the held pointer can have kept the mode off.
    engine::Engine::RunSeconds(70);
    EXPECT_FALSE(SystemUtil::IsPowerSavingMode());
    EXPECT_FLOAT_EQ(Ring(), 0.0f);
    engine::Input::InjectPointerUp({100, 100});
    engine::Engine::RunSeconds(1);
    // One idle second fills about 1 / 60 = 0.017 of the ring, so counting starts again at the
    // release.
    EXPECT_GT(Ring(), 0.0f);
}

// Show takes an opener, but this test has no use for the answer.
struct ResultIgnored : iMessageBox {
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};

TEST_F(PowerSavingTest, AnOpeningWindowOrAPopupEndsOrPreventsIt) {
    SystemUtil::ActivePowerSavingMode();
    ResultIgnored caller;
    MessageBoxManager::Instance()->Show(&caller, eMessageBoxType::SimpleOK);
    ASSERT_TRUE(MessageBoxManager::Instance()->IsActiveMessageBox());
    // Even at 1/60 s a frame, five frames cover 0.083 s, more than the 0.056 s of one fixed step.
    engine::Engine::RunFrames(5);  // the next fixed step (1/18 s while power saving)
    EXPECT_FALSE(SystemUtil::IsPowerSavingMode());
    // No idle counting while the window is open.
    engine::Engine::RunSeconds(70);
    EXPECT_FALSE(SystemUtil::IsPowerSavingMode());
    // Closed while caller still exists, and so that the popup flag below is the only thing left to
    // refuse the mode.
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Close);

    SystemPopupManager::isShow = true;
    SystemUtil::ActivePowerSavingMode();
    // Read without running a frame: the mode is refused on entry, not ended later as with the
    // window.
    EXPECT_FALSE(SystemUtil::IsPowerSavingMode());
}

TEST_F(PowerSavingTest, TheOverlaysDarknessFollowsTheBrightnessOption) {
    GameOption::SetOptionValue(eOptionType::HibernationScreenBright, 0.3f);
    SystemUtil::ActivePowerSavingMode();
    // The overlay's alpha is 1 minus the brightness: 0.3 gives 0.7, and 0.6 from the slider gives
    // 0.4. The slider stores the option and redraws at once, with no frame in between.
    EXPECT_NEAR(util->black->alpha(), 0.7f, 1e-5);
    util->slider->SetValue(0.6f);  // the player drags the slider
    EXPECT_NEAR(engine::Settings::GetFloat("HibernationScreenBright"), 0.6f, 1e-5);
    EXPECT_NEAR(util->black->alpha(), 0.4f, 1e-5);
}

}  // namespace
