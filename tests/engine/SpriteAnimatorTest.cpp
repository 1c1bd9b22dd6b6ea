// The sprite clip table and the animator: frame events by engine time at a changed rate, the end of a clip
// that plays once, loops, pause, unknown names, a callback that replaces the clip, and the generated table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteAnimator.h"
#include "engine/SpriteClip.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {
// Runs what the test gave it in every Update.
class AnimatorProbe : public Behaviour {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

class SpriteAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Engine::UseVirtualClock(0.1);
        Debug::Clear();
        SpriteClip::LoadTimingTable(
            "# clips\n"
            "HitOnce\t10\t5\tonce\t2=attack\r\n"
            "Spin\t10\t2\tloop\t0=step\n"
            "Idle\t6\t4\tloop\n"
            "BadRate\tfast\t5\tonce\n"
            "BadFrame\t10\t5\tonce\t7=attack\n"
            "BadWrap\t10\t5\tbounce\n");
        animator = GameObject::Create("unit")->AddComponent<SpriteAnimator>();
        animator->onFrameEvent = [this](const std::string& text) { log.push_back(text); };
        animator->onClipCompleted = [this] { log.push_back("done"); };
    }
    void TearDown() override {
        // The game's own table back, as the next test would read it in a fresh process.
        if (auto game = Resources::LoadText("Animation/ClipTimings")) SpriteClip::LoadTimingTable(*game);
        else SpriteClip::ClearTable();
        Engine::Reset();
    }
    SpriteAnimator* animator = nullptr;
    std::vector<std::string> log;
};
}  // namespace

TEST_F(SpriteAnimatorTest, TableReadsClipsAndSkipsBadLines) {
    auto clip = SpriteClip::Load("HitOnce");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->fps(), 10);
    EXPECT_EQ(clip->frameCount(), 5);
    EXPECT_FALSE(clip->loop());
    ASSERT_EQ(clip->events().size(), 1u);
    EXPECT_EQ(clip->events()[0].frame, 2);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_FALSE(SpriteClip::Load("BadRate"));
    EXPECT_FALSE(SpriteClip::Load("BadFrame"));  // an event beyond the last frame
    EXPECT_FALSE(SpriteClip::Load("BadWrap"));
    EXPECT_EQ(Debug::CountContaining("clip timing table line", LogLevel::Warning), 3);
}

// The rate and the counts as the C readers take them: plain digits, and every other form they accept or refuse.
TEST_F(SpriteAnimatorTest, TableNumbersReadAsTheCReadersReadThem) {
    struct Case {
        const char* rate;
        const char* frames;
        const char* event;  // "frame=text", or "" for none
        bool read;
        float fps;
        int frameCount;
    };
    const Case cases[] = {
        {"12", "8", "", true, 12.0f, 8},
        {"012", "0008", "007=x", true, 12.0f, 8},
        {"12.5", "8", "", true, 12.5f, 8},
        {" 12", " 8", " 3=x", true, 12.0f, 8},
        {"+12", "+8", "", true, 12.0f, 8},
        {"1e1", "100000", "", true, 10.0f, 100000},
        {"0", "8", "", false, 0, 0},
        {"12", "0", "", false, 0, 0},
        {"12", "100001", "", false, 0, 0},
        {"12", "999999999", "", false, 0, 0},
        {"12", "1000000000000", "", false, 0, 0},
        {"12", "-8", "", false, 0, 0},
        {"12a", "8", "", false, 0, 0},
        {"12", "8a", "", false, 0, 0},
        {"", "8", "", false, 0, 0},
        {"12", "", "", false, 0, 0},
        {"12", "8", "8=x", false, 0, 0},
        {"12", "8", "=x", false, 0, 0},
    };
    for (const Case& c : cases) {
        std::string line = std::string("Clip\t") + c.rate + "\t" + c.frames + "\tonce";
        if (*c.event) line += std::string("\t") + c.event;
        SCOPED_TRACE(line);
        EXPECT_EQ(SpriteClip::LoadTimingTable(line), c.read ? 1 : 0);
        auto clip = SpriteClip::Load("Clip");
        ASSERT_EQ(clip != nullptr, c.read);
        if (!clip) continue;
        EXPECT_EQ(clip->fps(), c.fps);
        EXPECT_EQ(clip->frameCount(), c.frameCount);
    }
    // A name read twice: the later line holds it.
    EXPECT_EQ(SpriteClip::LoadTimingTable("Twice\t10\t2\tloop\nTwice\t20\t3\tonce\n"), 1);
    EXPECT_EQ(SpriteClip::Load("Twice")->fps(), 20.0f);
}

// A clip is built from its line when first asked for: what replaces the table or the clip afterwards wins,
// and a clip asked for twice is the same clip.
TEST_F(SpriteAnimatorTest, TableClipsFollowWhatReplacedThem) {
    auto spin = SpriteClip::Load("Spin");
    ASSERT_TRUE(spin);
    EXPECT_EQ(SpriteClip::Load("Spin"), spin);
    ASSERT_EQ(spin->events().size(), 1u);
    EXPECT_EQ(spin->events()[0].frame, 0);
    EXPECT_EQ(spin->events()[0].text, "step");

    SpriteClip::Set(SpriteClip("HitOnce", 20, 3, true));  // over a line not built yet
    EXPECT_EQ(SpriteClip::Load("HitOnce")->fps(), 20.0f);
    EXPECT_EQ(SpriteClip::Load("HitOnce")->frameCount(), 3);

    // A new table: the clips built from the old one and those set by hand are gone.
    EXPECT_EQ(SpriteClip::LoadTimingTable("Spin\t5\t4\tonce\t1=a b\t3=c\n"), 1);
    auto again = SpriteClip::Load("Spin");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->fps(), 5.0f);
    EXPECT_EQ(again->frameCount(), 4);
    EXPECT_FALSE(again->loop());
    ASSERT_EQ(again->events().size(), 2u);
    EXPECT_EQ(again->events()[0].text, "a b");
    EXPECT_EQ(again->events()[1].frame, 3);
    EXPECT_EQ(again->events()[1].text, "c");
    EXPECT_EQ(spin->fps(), 10.0f);  // a clip already held stays as it was
    EXPECT_FALSE(SpriteClip::Load("HitOnce"));

    SpriteClip::ClearTable();
    EXPECT_FALSE(SpriteClip::Load("Spin"));
}

TEST_F(SpriteAnimatorTest, OnceClipRaisesItsEventThenCompletesOnEngineTime) {
    ASSERT_TRUE(animator->Play("HitOnce"));
    Engine::RunFrames(1);  // frames 0, 1
    EXPECT_TRUE(log.empty());
    Engine::Step();        // frame 2 carries the event
    EXPECT_EQ(log, (std::vector<std::string>{"attack"}));
    Engine::RunFrames(1);  // frame 3
    Engine::RunFrames(1);  // frame 4, the last, still showing
    EXPECT_EQ(log.size(), 1u);
    Engine::Step();        // 0.5 s: the clip has shown all five frames
    EXPECT_EQ(log, (std::vector<std::string>{"attack", "done"}));
    EXPECT_FALSE(animator->IsPlaying());
    Engine::RunFrames(5);  // completed once only
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SpriteAnimatorTest, RateChangeAfterPlayAndPauseHoldTheClip) {
    animator->SetUpdateMode(SpriteAnimator::UpdateMode::Manual);
    animator->Play("HitOnce");
    animator->SetClipFps(20);  // twice its own rate: the whole clip in 0.25 s
    Engine::RunFrames(5);      // manual mode: the frame loop does not move it
    EXPECT_EQ(animator->CurrentFrame(), 0);
    animator->Advance(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"attack"}));
    animator->Pause();
    animator->Advance(1.0f);
    EXPECT_EQ(animator->CurrentFrame(), 2);
    animator->Resume();
    animator->Advance(0.15f);
    EXPECT_EQ(log, (std::vector<std::string>{"attack", "done"}));
}

TEST_F(SpriteAnimatorTest, LoopRepeatsEventsAndUnknownNameKeepsTheClip) {
    animator->SetUpdateMode(SpriteAnimator::UpdateMode::Manual);
    animator->Play("Spin");
    animator->Advance(0.45f);  // frames 0, 1, 0, 1, 0
    EXPECT_EQ(log, (std::vector<std::string>(3, "step")));
    EXPECT_FALSE(animator->Play(""));
    EXPECT_EQ(animator->CurrentClipName(), "Spin");
    EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(SpriteAnimatorTest, CallbackThatPlaysAnotherClipEndsTheAdvance) {
    animator->SetUpdateMode(SpriteAnimator::UpdateMode::Manual);
    animator->onFrameEvent = [this](const std::string& text) {
        log.push_back(text);
        animator->Play("Spin");
    };
    animator->Play("HitOnce");
    animator->Advance(10.0f);  // would complete the clip, but the hit replaced it
    EXPECT_EQ(log, (std::vector<std::string>{"attack"}));
    EXPECT_EQ(animator->CurrentClipName(), "Spin");
}

TEST_F(SpriteAnimatorTest, OnlyAnAnimatorWithAClipToAdvanceIsInTheUpdatePassAndItKeepsItsPlace) {
    auto* before = GameObject::Create("before")->AddComponent<AnimatorProbe>();
    auto* b = GameObject::Create("b")->AddComponent<SpriteAnimator>();
    auto* after = GameObject::Create("after")->AddComponent<AnimatorProbe>();
    std::vector<int> seen;  // b's frame as the behaviour after it sees it
    after->onUpdate = [&] { seen.push_back(b->CurrentFrame()); };
    auto listed = [] { return World::CallbacksFor(eBehaviourCallback::Update).size(); };
    Engine::Step();
    seen.clear();
    EXPECT_EQ(listed(), 2u) << "the probes; neither animator has a clip";

    // Played from ahead of it, b moves in the same frame; it leaves the pass when the clip completes.
    before->onUpdate = [&] {
        b->Play("HitOnce");
        before->onUpdate = nullptr;
    };
    Engine::RunFrames(6);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 4, 4}));
    EXPECT_FALSE(b->IsPlaying());
    EXPECT_EQ(listed(), 2u);

    // Paused, then resumed from behind it: it moves again from the next frame.
    seen.clear();
    b->Play("Spin");
    b->Pause();
    EXPECT_EQ(listed(), 2u);
    after->onUpdate = [&] {
        seen.push_back(b->CurrentFrame());
        b->Resume();
        after->onUpdate = [&] { seen.push_back(b->CurrentFrame()); };
    };
    Engine::RunFrames(3);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 0}));

    // Manual: the frame loop leaves it alone, and back on Update it moves again.
    seen.clear();
    b->SetUpdateMode(SpriteAnimator::UpdateMode::Manual);
    EXPECT_EQ(listed(), 2u);
    Engine::RunFrames(2);
    b->SetUpdateMode(SpriteAnimator::UpdateMode::Update);
    EXPECT_EQ(listed(), 3u);
    Engine::Step();
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1}));
    b->Stop();
    EXPECT_EQ(listed(), 2u);
}

// A looping clip without events leaves the update pass; its frame, read from anywhere in the frame, is what
// an update every frame would have made: here against a twin advanced by hand at the same place.
TEST_F(SpriteAnimatorTest, ALoopWithoutEventsIsOutOfThePassAndShowsTheFrameItsUpdatesWouldHaveMade) {
    auto* before = GameObject::Create("before")->AddComponent<AnimatorProbe>();
    auto* a = GameObject::Create("a")->AddComponent<SpriteAnimator>();
    auto* after = GameObject::Create("after")->AddComponent<AnimatorProbe>();
    auto* twin = GameObject::Create("twin")->AddComponent<SpriteAnimator>();
    twin->SetUpdateMode(SpriteAnimator::UpdateMode::Manual);
    auto listed = [] { return World::CallbacksFor(eBehaviourCallback::Update).size(); };
    std::vector<int> seen, expected;
    before->onUpdate = [&] {
        seen.push_back(a->CurrentFrame());
        expected.push_back(twin->CurrentFrame());
    };
    after->onUpdate = [&] {
        twin->Advance(Time::deltaTime());
        seen.push_back(a->CurrentFrame());
        expected.push_back(twin->CurrentFrame());
    };
    a->Play("Idle");
    twin->Play("Idle");
    Engine::RunFrames(7);  // 0.6 frames a frame
    EXPECT_EQ(expected, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 3, 3, 3, 3, 0}));
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(listed(), 2u) << "the probes only";

    // Frame lengths, time scale and rate changing; paused and resumed, switched off and on, each from ahead
    // of it in the pass and from behind; then more than a thousand frames of changing length.
    struct Change {
        int frame;
        bool ahead;
        std::function<void()> make;
    };
    auto both = [&](auto fn) { return [&, fn] { fn(a), fn(twin); }; };
    const std::vector<Change> changes = {
        {3, true, [] { Engine::UseVirtualClock(0.037); }},
        {5, true, both([](SpriteAnimator* x) { x->SetClipFps(13.5f); })},
        {7, false, both([](SpriteAnimator* x) { x->SetClipFps(7.25f); })},
        {8, true, [] { Time::SetTimeScale(0.3f); }},
        {11, true, both([](SpriteAnimator* x) { x->Pause(); })},
        {13, false, both([](SpriteAnimator* x) { x->Resume(); })},
        {15, false, both([](SpriteAnimator* x) { x->Pause(); })},
        {16, true, both([](SpriteAnimator* x) { x->Resume(); })},
        {17, true, [&] { a->gameObject()->SetActive(false); }},
        {19, true, [&] { a->gameObject()->SetActive(true); }},
        {21, false, [&] { a->gameObject()->SetActive(false); }},
        {22, false, [&] { a->gameObject()->SetActive(true); }},
        {23, true, [] { Time::SetTimeScale(1); }},
    };
    int frame = 0;
    auto make = [&](bool ahead) {
        for (const Change& c : changes)
            if (c.frame == frame && c.ahead == ahead) c.make();
    };
    before->onUpdate = [&] {
        make(true);
        seen.push_back(a->CurrentFrame());
        expected.push_back(twin->CurrentFrame());
    };
    after->onUpdate = [&] {
        if (a->gameObject()->activeSelf()) twin->Advance(Time::deltaTime());
        make(false);
        seen.push_back(a->CurrentFrame());
        expected.push_back(twin->CurrentFrame());
    };
    for (; frame < 1300; ++frame) {
        if (frame >= 30) Engine::UseVirtualClock(frame % 3 ? 0.02 : 0.013);
        Engine::Step();
        ASSERT_EQ(seen, expected) << frame;
    }
    EXPECT_EQ(listed(), 2u);
    // Read only now, after many frames unread.
    before->onUpdate = after->onUpdate = nullptr;
    Engine::RunFrames(50);
    for (int i = 0; i < 50; ++i) twin->Advance(0.013f);
    EXPECT_EQ(a->CurrentFrame(), twin->CurrentFrame());
    Time::SetTimeScale(1);
}
