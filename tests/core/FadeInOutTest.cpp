/*
 * Drives the fade overlay frame by frame and checks its colour, its length and the moment it
 * reports completion. Engine steps advance time by a sixtieth of a second, so durations turn into
 * frame counts: 0.4 s is 24 frames. The fixture builds the fade and a recording caller, the tests
 * start fades and step the engine, and the caller notes which frame the completion came in.
 * Completion comes a pause after the end colour, not together with it.
 */
#include <gtest/gtest.h>

#include "core/FadeInOut.h"
#include "core/UtilScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "scenes/CoreScenes.h"
#include "widgets/FullScreenImage.h"
#include "widgets/MeshColor.h"

using engine::Color;

namespace {

// Receives the completion call and keeps the last one's frame and arguments. The count shows a
// second call, which the overwritten fields alone would hide; frame stays -1 until the first.
class Caller : public engine::Behaviour, public iFadeInOut {
public:
    int calls = 0;
    int64_t frame = -1;
    eFadeType type{};
    eFadeEffectType effect{};
    void OnComplete(eFadeType t, eFadeEffectType e) override {
        ++calls;
        frame = engine::Time::frameCount();
        type = t;
        effect = e;
    }
};

class FadeInOutTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        Scenes::RegisterCoreTemplates();
        fade = Util::GetFade();
        ASSERT_NE(fade, nullptr);
        caller = engine::GameObject::Create("driver")->AddComponent<Caller>();
        engine::Engine::Step();  // time runs: fades use the frame time
    }
    void TearDown() override { engine::Engine::Reset(); }

    Color ScreenColor() const { return fade->screen->color(); }
    Color MeshColor() const { return fade->screenMesh->color; }

    FadeInOut* fade = nullptr;
    Caller* caller = nullptr;
};

// The fade must never step back towards clear, and the limit of 100 frames keeps one that never
// reaches black from looping forever: it then fails the range check below.
TEST_F(FadeInOutTest, FadeOutCoversInAbout24FramesAndCompletesHalfASecondLater) {
    fade->InitFade(eFadeType::FadeOut, eFadeEffectType::Screen);
    EXPECT_EQ(ScreenColor(), Color::clear());
    fade->DoFadeOut(caller, false, 0.4f);
    int frames = 0;
    float lastAlpha = ScreenColor().a;
    while (ScreenColor() != Color::black() && frames < 100) {
        engine::Engine::Step();
        ++frames;
        EXPECT_GE(ScreenColor().a, lastAlpha);
        lastAlpha = ScreenColor().a;
    }
    EXPECT_GE(frames, 23);
    EXPECT_LE(frames, 25);
    int64_t covered = engine::Time::frameCount();
    engine::Engine::RunFrames(30);  // 0.5 s counted from the frame after the end colour: not yet
    EXPECT_EQ(caller->calls, 0);
    engine::Engine::Step();
    ASSERT_EQ(caller->calls, 1);
    EXPECT_EQ(caller->frame, covered + 31);
    EXPECT_EQ(caller->type, eFadeType::FadeOut);
    EXPECT_EQ(caller->effect, eFadeEffectType::Screen);
    // Another 60 frames show that the completion does not repeat.
    engine::Engine::RunSeconds(1);
    EXPECT_EQ(caller->calls, 1);
}

TEST_F(FadeInOutTest, ZeroDurationEndsAtOnceAndCompletesAfterOneFrameAndATenth) {
    // Taken before the call, because the completion is counted from the frame the fade was started
    // in.
    int64_t start = engine::Time::frameCount();
    fade->DoFadeOut(caller, false, 0);
    EXPECT_EQ(ScreenColor(), Color::black()) << "the end colour inside the call";
    engine::Engine::RunSeconds(0.1);
    EXPECT_EQ(caller->calls, 0);
    engine::Engine::RunFrames(2);
    ASSERT_EQ(caller->calls, 1);
    EXPECT_EQ(caller->frame, start + 7);  // one frame, then 0.1 s = 6 frames
}

// The first fade is 6 frames long, so after 9 frames only its pending completion is left for Stop
// to cancel.
TEST_F(FadeInOutTest, StopInThePauseAndAGoneCallerMeanNoCompletion) {
    fade->DoFadeIn(caller, false, 0.1f);
    engine::Engine::RunSeconds(0.15);  // fade over, pausing
    fade->Stop();
    engine::Engine::RunSeconds(1);
    EXPECT_EQ(caller->calls, 0);

    fade->DoFadeIn(caller, false, 0.1f);
    engine::DestroyImmediate(caller->gameObject());
    engine::Engine::RunSeconds(1);  // nothing may call into the destroyed caller
    SUCCEED();
}

TEST_F(FadeInOutTest, OverlaysAndTheirColours) {
    // Without InitFade a fade uses the black screen image.
    fade->DoFadeIn(nullptr, false, 0.2f);
    EXPECT_EQ(ScreenColor().r, 0.0f);
    EXPECT_FLOAT_EQ(ScreenColor().a, 1 - 1.0f / 12) << "the first step runs in the same frame";
    EXPECT_FALSE(fade->screenMesh->visible);
    engine::Engine::RunSeconds(0.5);
    EXPECT_EQ(ScreenColor(), Color::clear());
    EXPECT_TRUE(fade->screen->gameObject()->activeSelf()) << "the overlay stays shown, clear";

    const float g = 39.0f / 255.0f;
    fade->InitFade(eFadeType::FadeIn, eFadeEffectType::Mesh);
    EXPECT_EQ(MeshColor(), Color(g, g, g, 1));
    EXPECT_TRUE(fade->screenMesh->visible);
    fade->DoFadeIn(caller, true, 0.2f);
    engine::Engine::Step();
    Color during = MeshColor();
    EXPECT_EQ(during.r, g);
    EXPECT_LT(during.a, 1.0f);
    EXPECT_GT(during.a, 0.0f);
    // The fade object is removed during the run below, so a reference that turns false is kept to
    // test for it; fade itself must not be used afterwards.
    engine::Ref<engine::GameObject> object(fade->gameObject());
    engine::Engine::RunSeconds(0.6);
    EXPECT_EQ(caller->calls, 1);
    EXPECT_EQ(caller->effect, eFadeEffectType::Mesh);
    EXPECT_FALSE(object) << "needToDestroy removes the fade object";
}

}  // namespace
