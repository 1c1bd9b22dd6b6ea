/*
 * Runs tweens on a virtual clock of 0.05 s a frame, so that durations become frame counts: 0.5 s
 * is 10 frames. Tweens start through a static Begin on a game object, the engine is stepped, and
 * the transform, colour or alpha they drive is compared with the expected value. The engine is
 * reset around each test, and the clock must be set again after every reset.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"
#include "widgets/TweenAlpha.h"
#include "widgets/TweenColor.h"
#include "widgets/TweenPosition.h"
#include "widgets/TweenScale.h"

using namespace widgets;
using engine::AnimationCurve;
using engine::Engine;
using engine::GameObject;
using engine::Vector3;

namespace {
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Engine::UseVirtualClock(0.05);  // 20 frames a second
        go = GameObject::Create("go");
    }
    void TearDown() override { Engine::Reset(); }
    GameObject* go = nullptr;
};
}  // namespace

TEST_F(TweenTest, PositionFollowsItsCurveFrameByFrameAndFinishesOnce) {
    go->transform().SetLocalPosition({10, 0, 0});
    auto* t = TweenPosition::Begin(go, 0.5f, {110, 50, 0});  // from where it is
    // Set before the first step, so frame 1 already follows it. At frame 5 the curve gives 0.8,
    // which puts the object at (90, 40).
    t->animationCurve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 0.8f, 0, 0}, {1, 1, 0, 0}});
    int finished = 0;
    t->onFinished.push_back([&] { ++finished; });
    for (int frame = 1; frame <= 10; ++frame) {
        Engine::Step();
        float v = t->animationCurve.Evaluate(frame / 10.0f);
        Vector3 p = go->transform().localPosition();
        EXPECT_NEAR(p.x, 10 + 100 * v, 1e-3f) << frame;
        EXPECT_NEAR(p.y, 50 * v, 1e-3f) << frame;
    }
    EXPECT_EQ(go->transform().localPosition(), (Vector3{110, 50, 0}));
    EXPECT_FALSE(t->enabled());
    // Frames past the end would show a second call of the callback.
    Engine::RunFrames(5);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, DelayLoopPingPongAndReverse) {
    auto* s = TweenScale::Begin(go, 1.0f, {3, 3, 3});  // 20 frames
    s->delay = 0.25f;
    Engine::RunFrames(5);
    EXPECT_EQ(go->transform().localScale(), Vector3::one());  // still waiting
    // With the 5 waiting frames over, 10 of 20 frames give factor 0.5, so the scale is 1 + 2 * 0.5
    // = 2.
    Engine::RunFrames(10);
    EXPECT_NEAR(go->transform().localScale().x, 2.0f, 1e-4f);  // half way

    s->style = Tweener::Style::PingPong;
    Engine::RunFrames(15);  // 0.5 -> 1 -> back to 0.75
    EXPECT_NEAR(s->tweenFactor(), 0.75f, 1e-4f);
    EXPECT_FALSE(s->playingForward());

    s->style = Tweener::Style::Once;
    // Still running backwards from 0.75, it needs 15 frames to reach 0; the rest are spare.
    Engine::RunFrames(30);
    EXPECT_EQ(go->transform().localScale(), Vector3::one());  // finished backwards, at the start
    EXPECT_FALSE(s->enabled());
    s->delay = 0;
    s->PlayForward();
    Engine::RunFrames(20);
    EXPECT_EQ(go->transform().localScale(), (Vector3{3, 3, 3}));
}

TEST_F(TweenTest, AlphaAndColourDriveTheWidgetOrThePanel) {
    auto* sprite = go->AddComponent<Sprite>();
    TweenColor::Begin(go, 0.1f, {0, 0, 1, 1});
    TweenAlpha::Begin(go, 0.1f, 0.25f);
    Engine::RunFrames(3);
    // The colour target carries alpha 1, yet the 0.25 of the alpha tween, begun second, must
    // remain.
    EXPECT_EQ(sprite->color(), (engine::Color{0, 0, 1, 0.25f}));

    GameObject* p = GameObject::Create("panel");
    auto* panel = p->AddComponent<Panel>();
    auto* child = GameObject::Create("child", p)->AddComponent<Sprite>();
    TweenAlpha::Begin(p, 0.1f, 0.5f);
    Engine::RunFrames(3);
    EXPECT_FLOAT_EQ(panel->alpha, 0.5f);
    // The child has no tween of its own; its 0.5 comes through the panel.
    EXPECT_FLOAT_EQ(child->finalAlpha(), 0.5f);

    auto* instant = TweenAlpha::Begin(p, 0, 0.0f);  // no duration: at the end at once
    // Checked without stepping a frame, so Begin itself must have applied the end value.
    EXPECT_FLOAT_EQ(panel->alpha, 0.0f);
    EXPECT_FALSE(instant->enabled());
    EXPECT_FALSE(child->IsVisible());
}
