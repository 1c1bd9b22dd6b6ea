/*
 * Checks three small components against the frame clock: the screen watcher's two kinds of events,
 * the frame rate display and the automatic rotation. Each test puts the component on a bare
 * object, runs a known number of frames and compares the result with figures worked out at 60
 * frames a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "battle/GameManager.h"
#include "core/AutoRotate.h"
#include "core/FPSDisplay.h"
#include "core/WindowManager.h"
#include "engine/Engine.h"
#include "engine/GUI.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "support/PlatformReset.h"

namespace {

// The subscriber lists are static and the lambdas in them refer to locals of a test, so they are
// emptied on both sides of it. The game counts as started because the frame rate display draws
// nothing before that.
class SmallBehavioursTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetPlatform();
        WindowManager::ScreenSizeChangeFirstEvent.clear();
        WindowManager::ScreenSizeChangeEvent.clear();
        GameManager::inited = true;
    }
    void TearDown() override {
        WindowManager::ScreenSizeChangeFirstEvent.clear();
        WindowManager::ScreenSizeChangeEvent.clear();
        GameManager::inited = false;
        testsupport::ResetPlatform();
    }
};

TEST_F(SmallBehavioursTest, ScreenChangesTellTheUrgentAtOnceAndTheOthersATenthLater) {
    auto* watcher = engine::GameObject::Create("WindowManager")->AddComponent<WindowManager>();
    int64_t firstFrame = -1, laterFrame = -1;
    int first = 0, later = 0;
    WindowManager::ScreenSizeChangeFirstEvent.push_back([&] { ++first, firstFrame = engine::Time::frameCount(); });
    WindowManager::ScreenSizeChangeEvent.push_back([&] { ++later, laterFrame = engine::Time::frameCount(); });
    engine::Engine::RunFrames(3);
    EXPECT_EQ(first, 0) << "nothing changed";

    engine::Screen::SetResolution(1280, 720);  // turned: width and height swap
    engine::Engine::Step();
    EXPECT_EQ(first, 1);
    int64_t changed = engine::Time::frameCount();
    EXPECT_EQ(firstFrame, changed);
    engine::Engine::RunSeconds(0.2);
    EXPECT_EQ(later, 1);
    // 0.1 s at 60 frames a second is 6 frames.
    EXPECT_EQ(laterFrame, changed + 6) << "0.1 s later";
    EXPECT_EQ(watcher->lastScreenSize, engine::Vector2(1280, 720));

    engine::Screen::SetSafeArea({0, 40, 1280, 640});  // the safe area alone
    engine::Engine::Step();
    // One frame after the first change, while its delayed call is still waiting. Both calls are
    // delivered, so the later count goes from 1 to 3.
    engine::Screen::SetSafeArea({0, 30, 1280, 650});  // and again within 0.1 s
    engine::Engine::Step();
    EXPECT_EQ(first, 3);
    engine::Engine::RunSeconds(0.2);
    EXPECT_EQ(later, 3) << "a scheduled call is never cancelled";

    WindowManager::ScreenSizeChangeEvent.clear();
    engine::Screen::SetResolution(720, 1280);
    engine::Engine::Step();
    // Subscribers are looked at when the change is seen, not when the delay ends, so with an empty
    // list no call is even scheduled.
    EXPECT_FALSE(watcher->IsInvoking("FireEvent")) << "no delayed subscriber, nothing scheduled";
}

TEST_F(SmallBehavioursTest, FrameRateDisplaySettlesAndKeepsItsAverageWithinLimits) {
    auto* fps = engine::GameObject::Create("FPS")->AddComponent<FPSDisplay>();
    fps->SetShow(true);
    engine::Engine::Step();
    ASSERT_EQ(engine::GUI::DrawnLabels().size(), 1u);
    EXPECT_EQ(fps->avgList.size(), 1u) << "the first reading stands alone";
    const std::string& firstText = engine::GUI::DrawnLabels()[0].text;
    int cur = 0, avg = 0;
    ASSERT_EQ(std::sscanf(firstText.c_str(), "Cur: %d, Avg: %d fps", &cur, &avg), 2) << firstText;
    // With a single reading the average is that reading, so both numbers must agree whatever the
    // first frame measured.
    EXPECT_EQ(cur, avg);

    engine::Engine::RunFrames(300);
    engine::GUILabel drawn = engine::GUI::DrawnLabels().at(0);
    EXPECT_EQ(drawn.text, "Cur: 60, Avg: 60 fps");
    // Integer division on the 1280 pixel height: 2560 / 100 gives a label 25 high, and 2560 / 120
    // a font size of 21.
    EXPECT_EQ(drawn.position, (engine::Rect{50, 10, 720, 1280 * 2 / 100}));
    EXPECT_EQ(drawn.style.fontSize, 1280 * 2 / 120);

    engine::Engine::UseVirtualClock(0.2);  // 5 frames a second
    fps->ResetFPS();
    engine::Engine::RunFrames(200);
    // Only the average has a floor; the current rate still shows the real 5.
    EXPECT_EQ(engine::GUI::DrawnLabels().at(0).text, "Cur: 5, Avg: 10 fps") << "the average stops at 10";
    engine::Engine::RunFrames(1200);
    // Far more frames than before have run, yet the list stays at its limit, so a long session
    // does not make it grow.
    EXPECT_EQ(fps->avgList.size(), FPSDisplay::MAX_READINGS);

    GameManager::inited = false;
    engine::Engine::Step();
    EXPECT_TRUE(engine::GUI::DrawnLabels().empty()) << "nothing before the game has started";
}

TEST_F(SmallBehavioursTest, AutoRotateTurnsOncePerPeriodAboutTheChosenAxes) {
    auto* spinner = engine::GameObject::Create("Spinner")->AddComponent<AutoRotate>();
    engine::Engine::RunFrames(15);  // a quarter second of a half-second turn
    engine::Vector3 e = spinner->transform().localEulerAngles();
    EXPECT_NEAR(spinner->sumTime, 0.25f, 1e-4f);
    // 0.25 s is half of a 0.5 s turn, so each chosen axis stands at 180 degrees.
    engine::Quaternion expected = engine::Quaternion::Euler({180, 180, 180});
    engine::Quaternion got = spinner->transform().localRotation();
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1 instead of the four components.
    EXPECT_NEAR(std::fabs(got.x * expected.x + got.y * expected.y + got.z * expected.z + got.w * expected.w), 1.0f, 1e-4f)
        << e.x << " " << e.y << " " << e.z;

    spinner->xAxis = spinner->yAxis = spinner->zAxis = false;
    engine::Engine::Step();
    EXPECT_EQ(spinner->transform().localRotation().w, 1.0f) << "no axis: identity";
    spinner->xAxis = true;
    engine::Engine::RunFrames(40);
    // speed is the length of a turn in seconds. 40 frames are about 0.67 s, longer than one turn,
    // so sumTime would exceed it if it were not wound back.
    EXPECT_LT(spinner->sumTime, spinner->speed + 1e-4f) << "a new turn starts after each period";
}

}  // namespace
