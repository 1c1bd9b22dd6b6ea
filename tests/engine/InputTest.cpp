#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

using namespace engine;

namespace {

// What a behaviour sees of the primary pointer and the back key in Update and LateUpdate of each frame.
struct Seen {
    bool down, held, up, back, backUp;
    bool operator==(const Seen&) const = default;
};

class Watcher : public Behaviour {
public:
    std::vector<Seen> update, late;
    void Update() override { update.push_back(Now()); }
    void LateUpdate() override { late.push_back(Now()); }
    static Seen Now() {
        return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                Input::GetKeyDown(KeyCode::Escape), Input::GetKeyUp(KeyCode::Escape)};
    }
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Input::Reset();
        watcher = GameObject::Create("w")->AddComponent<Watcher>();
        Engine::Step();  // the watcher starts
        watcher->update.clear();
        watcher->late.clear();
    }
    void TearDown() override {
        Input::Reset();
        Engine::Reset();
    }
    Watcher* watcher = nullptr;
};

}  // namespace

TEST_F(InputTest, PressAndReleaseInjectedTogetherAreTwoFramesOfOneFrameEdges) {
    Input::InjectPointerDown({10, 20});
    Input::InjectPointerUp({10, 20});
    Input::InjectBackKey();
    Engine::RunFrames(4);

    // Events keep their order: the back key, injected after the release, waits with it.
    std::vector<Seen> expected = {
        {true, true, false, false, false},   // pointer down
        {false, false, true, true, false},   // pointer up, back key down
        {false, false, false, false, true},  // back key up
        {false, false, false, false, false},
    };
    EXPECT_EQ(watcher->update, expected);
    EXPECT_EQ(watcher->late, expected);  // an edge holds for the whole of its frame
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 20, 0}));
}

TEST_F(InputTest, PressHeldOverFramesHasOneDownAndOneUp) {
    Input::InjectPointerDown({1, 1});
    Engine::RunFrames(3);
    Input::InjectPointerUp({1, 1});
    Engine::RunFrames(2);
    int downs = 0, ups = 0, held = 0;
    for (const Seen& s : watcher->update) downs += s.down, ups += s.up, held += s.held;
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(held, 3);
}

TEST_F(InputTest, SwipeGivesTouchPhasesAndDeltasOneStepPerFrame) {
    Input::InjectSwipe({100, 500}, {160, 470}, 3);
    struct Frame {
        int count;
        TouchPhase phase;
        Vector2 position, delta;
        bool mouseDown, mouseUp;
    };
    std::vector<Frame> frames;
    for (int i = 0; i < 6; ++i) {
        Engine::Step();
        Touch t = Input::GetTouch(0);
        frames.push_back({Input::touchCount(), t.phase, t.position, t.deltaPosition, Input::GetMouseButtonDown(0),
                          Input::GetMouseButtonUp(0)});
    }
    ASSERT_EQ(frames[0].count, 1);
    EXPECT_EQ(frames[0].phase, TouchPhase::Began);
    EXPECT_TRUE(frames[0].mouseDown);  // touch 0 drives the pointer
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(frames[i].phase, TouchPhase::Moved) << i;
        EXPECT_EQ(frames[i].delta, (Vector2{20, -10})) << i;
    }
    EXPECT_EQ(frames[3].position, (Vector2{160, 470}));
    EXPECT_EQ(frames[4].phase, TouchPhase::Ended);
    EXPECT_EQ(frames[4].delta, (Vector2{0, 0}));
    EXPECT_TRUE(frames[4].mouseUp);
    EXPECT_EQ(frames[5].count, 0);
    EXPECT_EQ(Input::PendingEvents(), 0);
}

TEST_F(InputTest, HeldTouchIsStationaryAndAFingerThatIsNotDownCannotMove) {
    Input::InjectTouchMoved(3, {5, 5});  // dropped: finger 3 is not down
    Input::InjectTouchBegan(1, {5, 5});
    Engine::RunFrames(2);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButton(0));  // only touch 0 drives the pointer
}
