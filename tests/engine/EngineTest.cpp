/*
 * Drives the engine frame by frame and checks the order and timing of what runs: lifecycle
 * callbacks, coroutines, delayed calls, posted work, fixed steps and scene changes, along with the
 * object tree, handles and memory beneath them. Callbacks and routines append short texts to one
 * global list, and a test compares that list with the exact sequence it expects. The engine's
 * state is global too, so the fixture resets it around each test. Frames advance only through Step
 * and RunFrames, at 1/60 s each unless a test sets another clock, which lets waits be checked to
 * the exact frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Escapes.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/MainThread.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Shared by the behaviours and routines below. Tests clear it after their set-up so that Awake,
// OnEnable and Start lines do not mix with what they check.
std::vector<std::string> g_log;

// Writes "tag.Callback" for each callback it gets, so one list shows the order across several
// objects.
class Recorder : public Behaviour {
public:
    std::string tag = "r";
    // Silences the per-frame callbacks only; the lifecycle ones are logged in any case.
    bool logUpdates = true;
    void Awake() override { g_log.push_back(tag + ".Awake"); }
    void OnEnable() override { g_log.push_back(tag + ".OnEnable"); }
    void Start() override { g_log.push_back(tag + ".Start"); }
    void FixedUpdate() override {
        if (logUpdates) g_log.push_back(tag + ".FixedUpdate");
    }
    void Update() override {
        if (logUpdates) g_log.push_back(tag + ".Update");
    }
    void LateUpdate() override {
        if (logUpdates) g_log.push_back(tag + ".LateUpdate");
    }
    void OnDisable() override { g_log.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tag + ".OnDestroy"); }
};

// A recorder that does something more when it is disabled.
class DisableHook : public Recorder {
public:
    std::function<void()> onDisable;
    void OnDisable() override {
        // Logged before the hook runs, so that whatever the hook sets off appears after this line.
        Recorder::OnDisable();
        if (onDisable) onDisable();
    }
};

// A recorder that also does something more when it is enabled.
class EnableHook : public DisableHook {
public:
    std::function<void()> onEnable;
    void OnEnable() override {
        Recorder::OnEnable();
        if (onEnable) onEnable();
    }
};

// A plain component of about `Bytes` bytes whose payload tells whether another object's memory ran into it.
template <size_t Bytes>
class Payload : public Component {
public:
    unsigned char bytes[Bytes];
    void Fill(unsigned char seed) {
        // The pattern climbs by one and wraps at 256: a seed of 250 gives 250 to 255, then 0, 1
        // and so on. A block shifted by a few bytes therefore fails the check as well as one
        // overwritten.
        for (size_t i = 0; i < Bytes; ++i) bytes[i] = static_cast<unsigned char>(seed + i);
    }
    bool Holds(unsigned char seed) const {
        for (size_t i = 0; i < Bytes; ++i)
            if (bytes[i] != static_cast<unsigned char>(seed + i)) return false;
        return true;
    }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        g_log.clear();
    }
    void TearDown() override { Engine::Reset(); }
    // A started recorder that logs nothing more on its own.
    static Recorder* MakeQuiet() {
        auto* r = GameObject::Create("x")->AddComponent<Recorder>();
        r->logUpdates = false;
        // This step runs Start and uses up frame 1, so a test that begins with this helper counts
        // its own frames from 2.
        Engine::Step();
        g_log.clear();
        return r;
    }
};

// The tag is taken by value because the coroutine outlives the call, and a reference to a
// temporary would dangle. The first text is logged by StartCoroutine itself, before any frame:
// with 2 frames, tag0 comes at once, tag1 in the next frame and tagend in the one after. With 0
// frames it ends without ever waiting.
Routine coLogEachFrame(std::string tag, int frames) {
    for (int i = 0; i < frames; ++i) {
        g_log.push_back(tag + std::to_string(i));
        co_await NextFrame{};
    }
    g_log.push_back(tag + "end");
}

}  // namespace

TEST_F(EngineTest, OneFrameRunsItsPhasesInOrder) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    auto* victim = GameObject::Create("victim");
    victim->AddComponent<Recorder>()->tag = "v";
    // The victim stays quiet while it lives, so its only lines are those of its destruction.
    victim->GetComponent<Recorder>()->logUpdates = false;
    Engine::Step();  // Start runs, first updates
    g_log.clear();

    r->Invoke("call", 0, [] { g_log.push_back("invoke"); });
    // The lambda is called at once and the temporary dies with the statement; that works here
    // because it captures nothing.
    r->StartCoroutine([]() -> Routine {
        g_log.push_back("routine.first");
        co_await NextFrame{};
        g_log.push_back("routine.resumed");
        co_await WaitForEndOfFrame{};
        g_log.push_back("routine.endOfFrame");
        // Destroy only marks the object. The mark is made at the end of the frame and still
        // carried out in that same frame, which is why the victim's lines close the list.
        Destroy(FindGameObject("victim"));
    }());
    Engine::Step();
    // The first routine line comes from StartCoroutine, before the step. In the frame, the
    // zero-delay call runs after Update, and the routine resumes between that call and LateUpdate.
    std::vector<std::string> expected = {"routine.first", "r.FixedUpdate", "r.Update",       "invoke",
                                         "routine.resumed", "r.LateUpdate", "routine.endOfFrame", "v.OnDisable",
                                         "v.OnDestroy"};
    EXPECT_EQ(g_log, expected);
    EXPECT_EQ(FindGameObject("victim"), nullptr);
}

TEST_F(EngineTest, LifecycleOnAddDeactivateAndDestroy) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent);
    parent->SetActive(false);
    // The child's own flag is on, but its parent's is off, so the new component sleeps until the
    // parent is turned on.
    child->AddComponent<Recorder>()->logUpdates = false;
    EXPECT_TRUE(g_log.empty()) << "no Awake while the hierarchy is inactive";
    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Engine::Step();
    // Start does not come with Awake and OnEnable; it waits for the next frame.
    EXPECT_EQ(g_log.back(), "r.Start");
    parent->SetActive(false);
    EXPECT_EQ(g_log.back(), "r.OnDisable");
    EXPECT_FALSE(child->activeInHierarchy());
    // activeSelf is the child's own flag and is untouched by the parent; activeInHierarchy also
    // takes the ancestors into account.
    EXPECT_TRUE(child->activeSelf());
    DestroyImmediate(parent);
    EXPECT_EQ(g_log.back(), "r.OnDestroy");
}

TEST_F(EngineTest, DestroyedObjectsReadAsAbsentThroughHandles) {
    auto* go = GameObject::Create("x");
    auto* r = go->AddComponent<Recorder>();
    r->logUpdates = false;
    Ref<GameObject> goRef(go);
    Ref<Recorder> rRef(r);
    Destroy(go);
    EXPECT_TRUE(goRef) << "destruction waits for the end of the frame";
    Engine::Step();
    EXPECT_FALSE(goRef);
    // The component's handle goes absent with its object, although only the object was destroyed.
    EXPECT_FALSE(rRef);
    EXPECT_EQ(rRef.get(), nullptr);
    // A new object reusing the slot must not revive the old handle.
    auto* other = GameObject::Create("y");
    EXPECT_FALSE(goRef);
    EXPECT_TRUE(Ref<GameObject>(other));
}

// More objects alive at once than the handle table first has room for (65,536): handles made before the
// table grew still find their objects, every live object has its own id, and once gone all read as absent.
TEST_F(EngineTest, HandlesHoldAcrossTheTablesGrowthAndReadAbsentOnceTheirObjectsAreGone) {
    // More than 65,536, so the table has to grow while handles made earlier are still held.
    constexpr size_t kObjects = 70000;
    auto* holder = GameObject::Create("holder");
    std::vector<GameObject*> objects;
    std::vector<Ref<GameObject>> refs;
    objects.reserve(kObjects);
    refs.reserve(kObjects);
    for (size_t i = 0; i < kObjects; ++i) {
        // One common parent lets a single destroy remove all of them later.
        objects.push_back(GameObject::Create("o", holder));
        refs.emplace_back(objects.back());
    }
    std::vector<uint32_t> ids;
    for (size_t i = 0; i < kObjects; ++i) {
        // Checked only after the last object is made, so the early handles are read through the
        // grown table.
        ASSERT_EQ(refs[i].get(), objects[i]) << "object " << i;
        ids.push_back(objects[i]->InstanceId());
    }
    std::sort(ids.begin(), ids.end());
    // In a sorted list equal ids are neighbours, so one pass finds any pair.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "two live objects share an id";

    // A handle to a base type and one reset or never set read as their objects would.
    Ref<Object> asObject(refs.back());
    // The cast is made before comparing because a base may sit at another address than the whole
    // object.
    EXPECT_EQ(asObject.get(), static_cast<Object*>(objects.back()));
    Ref<GameObject> cleared = refs.front();
    cleared.reset();
    EXPECT_FALSE(cleared);
    EXPECT_FALSE(Ref<GameObject>());
    EXPECT_FALSE(Ref<GameObject>(nullptr));

    DestroyImmediate(holder);
    // DestroyImmediate takes the children along and does not wait for a frame, so the handles read
    // absent without a step.
    for (size_t i = 0; i < kObjects; ++i) ASSERT_FALSE(refs[i]) << "object " << i;
    EXPECT_FALSE(asObject);
    // The freed slots serve new objects; the old handles stay absent.
    auto* next = GameObject::Create("next");
    EXPECT_FALSE(refs.back());
    EXPECT_FALSE(refs.front());
    EXPECT_EQ(Ref<GameObject>(next).get(), next);
}

// An object's component list grows from its first room through larger ones (past what the engine's cells
// hold) and keeps its order as components go.
TEST_F(EngineTest, AnObjectsComponentListKeepsItsOrderAsItGrowsAndShrinks) {
    auto* go = GameObject::Create("many");
    std::vector<Payload<24>*> added;
    // The vector keeps plain pointers, so components must stay where they are while the object's
    // list grows.
    for (int i = 0; i < 300; ++i) {
        added.push_back(go->AddComponent<Payload<24>>());
        added.back()->Fill(static_cast<unsigned char>(i));
    }
    // Removes indexes 0, 3, 6 up to 297, 100 of the 300, from all along the list rather than from
    // one end.
    for (size_t i = 0; i < added.size(); i += 3) DestroyImmediate(added[i]);
    std::vector<Component*> want;
    for (size_t i = 0; i < added.size(); ++i)
        if (i % 3 != 0) want.push_back(added[i]);
    std::vector<Component*> have;
    for (const auto& c : go->components()) have.push_back(c.get());
    EXPECT_EQ(have, want);
    // The pointers at multiples of three now dangle, so both this loop and the one building the
    // wanted list skip them without reading through them.
    for (size_t i = 0; i < added.size(); ++i) {
        if (i % 3 != 0) {
            ASSERT_TRUE(added[i]->Holds(static_cast<unsigned char>(i))) << "component " << i;
        }
    }
    EXPECT_EQ(go->GetComponents<Payload<24>>().size(), 200u);
}

TEST_F(EngineTest, ObjectsOfEverySizeKeepTheirOwnMemoryAsOthersComeAndGo) {
    // One entry for each payload, not for each object, so an object has six entries in a row.
    struct Made {
        Ref<GameObject> go;
        std::function<bool()> holds;
    };
    std::vector<Made> made;
    unsigned char seed = 1;
    auto make = [&](int round) {
        auto* go = GameObject::Create("o" + std::to_string(round));
        auto add = [&](auto* part) {
            part->Fill(seed);
            // The payload pointer is plain and dies with its object, so the check may run only
            // while the handle still finds the object. The seed is copied into the lambda because
            // the next line changes it.
            made.push_back({Ref<GameObject>(go), [part, s = seed] { return part->Holds(s); }});
            // A step of 7 has no factor in common with 256, so 256 payloads in a row get different
            // seeds before one repeats.
            seed = static_cast<unsigned char>(seed + 7);
        };
        // Sizes on both sides of 16-byte steps and of the largest pooled block.
        add(go->AddComponent<Payload<1>>());
        add(go->AddComponent<Payload<17>>());
        add(go->AddComponent<Payload<100>>());
        add(go->AddComponent<Payload<990>>());
        add(go->AddComponent<Payload<1010>>());
        add(go->AddComponent<Payload<3000>>());
    };
    for (int i = 0; i < 200; ++i) make(i);
    // Two objects' worth of entries at a time: entry 0 belongs to object 0, entry 12 to object 2,
    // and so on, 100 objects in all. The gaps lie between live neighbours.
    for (size_t i = 0; i < made.size(); i += 12) DestroyImmediate(made[i].go.get());  // every other object
    // These objects can move into the freed blocks, where an overlap with a surviving neighbour
    // would damage its pattern.
    for (int i = 200; i < 300; ++i) make(i);
    int alive = 0;
    for (const Made& m : made) {
        // Must come before holds(), which would otherwise read freed memory.
        if (!m.go) continue;
        ++alive;
        ASSERT_TRUE(m.holds()) << "a component's memory was shared with another's";
    }
    EXPECT_EQ(alive, 1200);  // 300 objects of 6, 100 of them destroyed
    // A freed block serves the next object of its size as a fresh one.
    auto* again = GameObject::Create("again");
    auto* r = again->AddComponent<Recorder>();
    // Fields must come from construction, not from what was left in the memory by an earlier
    // object.
    EXPECT_EQ(r->tag, "r");
    EXPECT_TRUE(r->enabled());
    EXPECT_FALSE(r->hasStarted());
}

// The callback starts two more tree walks while the walk over a's children is still under way.
// Whatever the walks keep must be separate for each, or a2, the child after the one whose callback
// ran, would be missed.
TEST_F(EngineTest, ACallbackMayTurnOtherTreesOffAndOnWhileATreeIsTurnedOff) {
    auto* a = GameObject::Create("a");
    auto* first = GameObject::Create("a1", a)->AddComponent<DisableHook>();
    GameObject::Create("a2", a)->AddComponent<Recorder>()->tag = "a2";
    auto* b = GameObject::Create("b");
    GameObject::Create("b1", b)->AddComponent<Recorder>()->tag = "b1";
    auto* c = GameObject::Create("c");
    c->SetActive(false);
    // Made under an inactive parent, so it has not woken yet; its Awake comes only when the
    // callback turns c on.
    GameObject::Create("c1", c)->AddComponent<Recorder>()->tag = "c1";
    first->tag = "a1";
    first->onDisable = [b, c] {
        b->SetActive(false);
        c->SetActive(true);
    };
    Engine::Step();
    g_log.clear();
    a->SetActive(false);
    // Everything the callback causes lies between a1 and a2: the inner walks finish before the
    // outer one goes on.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a1.OnDisable", "b1.OnDisable", "c1.Awake", "c1.OnEnable", "a2.OnDisable"}));
    EXPECT_FALSE(a->GetChild(1)->activeInHierarchy());
    EXPECT_FALSE(b->GetChild(0)->activeInHierarchy());
    EXPECT_TRUE(c->GetChild(0)->activeInHierarchy());
}

// An object with no children flips alone, one with children through the walk of its tree: both end the
// object's turn when one of its callbacks turns it back or destroys it.
TEST_F(EngineTest, ACallbackThatTurnsItsObjectBackOrDestroysItEndsTheRestOfTheObjectsTurn) {
    for (bool withChild : {false, true}) {
        SCOPED_TRACE(withChild ? "with a child" : "alone");
        // The fixture resets only once for the whole test, so the second round needs its own clean
        // engine.
        Engine::Reset();
        g_log.clear();
        auto* go = GameObject::Create("go");
        if (withChild) GameObject::Create("child", go);
        go->SetActive(false);
        auto* first = go->AddComponent<Recorder>();
        auto* hook = go->AddComponent<EnableHook>();
        auto* last = go->AddComponent<Recorder>();
        first->tag = "first";
        hook->tag = "hook";
        last->tag = "last";
        // The inner SetActive runs to its end inside the outer one, which must then notice that
        // the object is off again.
        hook->onEnable = [go] { go->SetActive(false); };
        go->SetActive(true);
        // Only the two components already enabled get OnDisable. The third has not woken when the
        // object is turned back, and the outer turn must not wake it on an inactive object.
        EXPECT_EQ(g_log, (std::vector<std::string>{"first.Awake", "first.OnEnable", "hook.Awake", "hook.OnEnable",
                                                   "first.OnDisable", "hook.OnDisable"}));
        EXPECT_FALSE(go->activeInHierarchy());

        hook->onEnable = nullptr;
        // With the hook gone, this turn reaches all three components, so the third wakes too and
        // is enabled for the destroy below.
        go->SetActive(true);
        g_log.clear();
        Ref<GameObject> ref(go);
        hook->onDisable = [go] { DestroyImmediate(go); };
        go->SetActive(false);
        // The destroy comes while the third component has not yet been disabled. It gets its
        // OnDisable just before its OnDestroy, while the other two, already disabled, are not
        // disabled twice.
        EXPECT_EQ(g_log, (std::vector<std::string>{"first.OnDisable", "hook.OnDisable", "first.OnDestroy",
                                                   "hook.OnDestroy", "last.OnDisable", "last.OnDestroy"}));
        EXPECT_FALSE(ref);
    }
}

TEST_F(EngineTest, RoutinesWaitFramesSecondsAndConditions) {
    Recorder* r = MakeQuiet();
    bool flag = false;
    std::vector<std::pair<std::string, int64_t>> seen;
    // Coroutine lambdas take their state as parameters: captures would die with the temporary lambda.
    r->StartCoroutine([](auto& seen, bool& flag) -> Routine {
        seen.push_back({"start", Time::frameCount()});
        co_await WaitForSeconds{0.5f};
        seen.push_back({"half-second", Time::frameCount()});
        co_await WaitUntil{[&flag] { return flag; }};
        seen.push_back({"flag", Time::frameCount()});
        co_await WaitForSecondsRealtime{0.1f};
        seen.push_back({"realtime", Time::frameCount()});
    }(seen, flag));
    // Frames 2 to 30, one short of the half second: 0.5 s is 30 frames, counted from frame 1.
    Engine::RunFrames(29);
    ASSERT_EQ(seen.size(), 1u);
    Engine::Step();  // frame 31: 0.5 s of game time after the start in frame 1
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].second, 31);
    Engine::RunFrames(5);
    flag = true;
    Engine::Step();
    ASSERT_EQ(seen.size(), 3u);
    // The condition is asked once the flag is set after frame 36, so the wait ends in frame 37.
    EXPECT_EQ(seen[2].second, 37);
    Engine::RunFrames(6);
    ASSERT_EQ(seen.size(), 4u);
    // 0.1 s of real time is 6 frames at 1/60 s, and 37 + 6 = 43.
    EXPECT_EQ(seen[3].second, 43);
}

TEST_F(EngineTest, TimeScaleSlowsGameTimeButNotRealTime) {
    Recorder* r = MakeQuiet();
    Time::SetTimeScale(0.5f);
    // The game-time routine adds 1 and the real-time one adds 10, so the sum tells which of them
    // has ended.
    int done = 0;
    r->StartCoroutine([](int& done) -> Routine {
        co_await WaitForSeconds{0.5f};
        done++;
    }(done));
    r->StartCoroutine([](int& done) -> Routine {
        co_await WaitForSecondsRealtime{0.5f};
        done += 10;
    }(done));
    // 30 frames are 0.5 s of real time but only 0.25 s of game time at half speed; another 30
    // bring game time to 0.5 s.
    Engine::RunFrames(30);
    EXPECT_EQ(done, 10);
    Engine::RunFrames(30);
    EXPECT_EQ(done, 11);
}

TEST_F(EngineTest, NestedRoutineIsAwaitedAndStoppingWorks) {
    Recorder* r = MakeQuiet();
    auto parent = r->StartCoroutine([]() -> Routine {
        g_log.push_back("parent.before");
        // Awaiting a routine runs its first step at once, so child0 follows parent.before without
        // a frame in between, and the parent goes on only after childend.
        co_await coLogEachFrame("child", 2);
        g_log.push_back("parent.after");
    }());
    Engine::RunFrames(3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent.before", "child0", "child1", "childend", "parent.after"}));
    EXPECT_FALSE(parent.IsRunning());

    g_log.clear();
    auto h = r->StartCoroutine(coLogEachFrame("s", 100));
    Engine::RunFrames(2);
    r->StopCoroutine(h);
    Engine::RunFrames(2);
    // s0 comes from the start itself, s1 and s2 from the two frames; the two frames after the stop
    // add nothing.
    EXPECT_EQ(g_log, (std::vector<std::string>{"s0", "s1", "s2"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(EngineTest, EndOfFrameAndFixedStepWaitersResumeHoweverTheOthersCameAndWent) {
    Recorder* r = MakeQuiet();
    auto gone = r->StartCoroutine([]() -> Routine {
        co_await WaitForEndOfFrame{};
        g_log.push_back("never");
    }());
    r->StopCoroutine(gone);  // was the only one waiting for the end of the frame
    // Starts after the only end-of-frame waiter was stopped, then moves from one kind of wait to
    // the next. Each kind has to notice a waiter that arrives late.
    r->StartCoroutine([]() -> Routine {
        co_await NextFrame{};
        g_log.push_back("next");
        co_await WaitForEndOfFrame{};
        g_log.push_back("end");
        co_await WaitForFixedUpdate{};
        g_log.push_back("fixed");
        co_await WaitForFixedUpdate{};
        g_log.push_back("fixed again");
    }());
    Engine::Step();
    // The move from NextFrame to the end of the frame happens within one frame. The fixed-step
    // wait that follows has to go to the next frame, since this one's fixed steps are over.
    EXPECT_EQ(g_log, (std::vector<std::string>{"next", "end"}));

    g_log.clear();
    Engine::UseVirtualClock(2.0 / 60.0);  // two fixed steps in the next frame
    Engine::Step();
    // One wait takes one fixed step: the second wait is met by the second step of the same frame,
    // not by the first.
    EXPECT_EQ(g_log, (std::vector<std::string>{"fixed", "fixed again"}));

    // A routine waiting on another goes on when that one is stopped.
    g_log.clear();
    auto inner = r->StartCoroutine(coLogEachFrame("i", 100));
    r->StartCoroutine([](RoutineHandle h) -> Routine {
        co_await h;
        g_log.push_back("after i");
    }(inner));
    Engine::Step();
    r->StopCoroutine(inner);
    // Checked before the next step: the stop itself resumes the waiting routine, inside
    // StopCoroutine.
    EXPECT_EQ(g_log, (std::vector<std::string>{"i0", "i1", "after i"}));
    Engine::Step();
    EXPECT_TRUE(World::routines.empty()) << "every routine has ended and is dropped";
}

TEST_F(EngineTest, PostedWorkRunsWithTheNextFrameWhereverItCameFrom) {
    MainThread::Post([] { g_log.push_back("main"); });
    // Joining before the check puts the worker's post after the main one, so the order in the list
    // is settled.
    std::thread([] { MainThread::Post([] { g_log.push_back("worker"); }); }).join();
    EXPECT_TRUE(g_log.empty());
    Engine::Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"main", "worker"}));

    // In lockstep a ticket's result waits for its game time; a ticket let go is an ordinary post.
    MainThread::SetLockstepLatency(2.0 / 60.0);
    const MainThread::Ticket held = MainThread::Begin(5.0);
    // The result is posted at once, well before its game time, so the delay seen below comes from
    // the lockstep and not from the thread.
    std::thread([held] { MainThread::Post(held, [] { g_log.push_back("held"); }); }).join();
    g_log.clear();
    Engine::Step();
    EXPECT_TRUE(g_log.empty());
    // The latency is two frames of 1/60 s, so the second step is the one that lets the result
    // through.
    Engine::Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"held"}));
    const MainThread::Ticket letGo = MainThread::Begin(5.0);
    // Turning lockstep off lets go of tickets already begun: this one was taken while the latency
    // still held.
    MainThread::SetLockstepLatency(0);
    std::thread([letGo] { MainThread::Post(letGo, [] { g_log.push_back("let go"); }); }).join();
    g_log.clear();
    Engine::Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"let go"}));
}

// Work the main thread drives itself: every frame moves it on without waiting while it is busy, and a
// frame that waits for its result drives it in place of the sleep.
TEST_F(EngineTest, AFrameThatWaitsDrivesTheMainThreadsOwnWork) {
    struct Transfer final : MainThread::Driver {
        MainThread::Ticket ticket = 0;
        bool busy() const override { return ticket != 0; }
        void Drive(double maxWaitSeconds) override {
            // A wait of zero means move on and return; a positive one means the frame has nothing
            // to do until the result comes.
            if (maxWaitSeconds == 0) {
                g_log.push_back("drive");
                return;
            }
            // Waits are expected in slices of at most 0.1 s; a longer one leaves another text in
            // the list and fails the comparison.
            g_log.push_back(maxWaitSeconds <= 0.1 ? "wait" : "wait too long");
            MainThread::Post(ticket, [] { g_log.push_back("result"); });  // what came while it waited
            // Makes busy() false, so the driver is not called again and the remaining frames add
            // nothing to the list.
            ticket = 0;
        }
    } transfer;
    MainThread::SetDriver(&transfer);
    MainThread::SetLockstepLatency(2.0 / 60.0);
    transfer.ticket = MainThread::Begin(5.0);
    Engine::Step();
    Engine::Step();
    Engine::Step();
    // The driver is a local of this test, so the engine must let go of it before it goes out of
    // scope.
    MainThread::SetDriver(nullptr);
    MainThread::SetLockstepLatency(0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"drive", "drive", "wait", "result"}));
}

TEST_F(EngineTest, RoutineStopsWithItsObject) {
    auto* go = GameObject::Create("x");
    auto* r = go->AddComponent<Recorder>();
    r->logUpdates = false;
    auto h = r->StartCoroutine(coLogEachFrame("a", 100));
    Engine::Step();
    go->SetActive(false);
    // Deactivation stops the routine at once, with no frame needed, and turning the object on
    // again does not bring it back: the routine below is a new one.
    EXPECT_FALSE(h.IsRunning());
    g_log.clear();
    Engine::RunFrames(2);
    EXPECT_TRUE(g_log.empty());

    go->SetActive(true);
    auto h2 = r->StartCoroutine(coLogEachFrame("b", 100));
    DestroyImmediate(go);
    EXPECT_FALSE(h2.IsRunning());
    Engine::RunFrames(2);
    EXPECT_TRUE(World::routines.empty()) << "stopped routines are dropped too";

    // Starting on an inactive object is refused with an error line.
    auto* idle = GameObject::Create("idle");
    auto* ir = idle->AddComponent<Recorder>();
    idle->SetActive(false);
    Debug::Clear();
    // The returned handle is empty, so callers can test it as a condition.
    EXPECT_FALSE(ir->StartCoroutine(coLogEachFrame("c", 1)));
    EXPECT_EQ(Debug::CountContaining("Routine could not be started", LogLevel::Error), 1);
}

// The tree walk must find the routines of each behaviour it passes, whatever was started or
// stopped earlier. The behaviours are on sibling objects of one tree and on two separate trees, so
// a stop that reaches too few or too many shows up.
TEST_F(EngineTest, TurningATreeOffStopsTheRoutinesOfEachOwnerHoweverTheyCameAndWent) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root)->AddComponent<DisableHook>();
    auto* b = GameObject::Create("b", root)->AddComponent<DisableHook>();
    auto* c = GameObject::Create("c", root)->AddComponent<DisableHook>();
    auto* other = GameObject::Create("other");
    auto* d = other->AddComponent<Recorder>();
    auto* third = GameObject::Create("third");
    auto* e = third->AddComponent<Recorder>();
    for (Recorder* r : std::vector<Recorder*>{a, b, c, d, e}) r->logUpdates = false;
    Engine::Step();

    auto hb = b->StartCoroutine(coLogEachFrame("b", 100));
    auto hd = d->StartCoroutine(coLogEachFrame("d", 100));
    root->SetActive(false);
    EXPECT_FALSE(hb.IsRunning());
    EXPECT_TRUE(hd.IsRunning()) << "another tree's routine runs on";

    // A routine started after the tree was last turned off is stopped the next time.
    root->SetActive(true);
    // The owner is now c, while b was the one with a routine at the last turn, so an owner list
    // left over from then would miss it.
    auto hc = c->StartCoroutine(coLogEachFrame("c", 100));
    root->SetActive(false);
    EXPECT_FALSE(hc.IsRunning());

    // One started by a callback inside the walk, for a behaviour that had none, on a tree the callback then
    // turns off.
    root->SetActive(true);
    RoutineHandle late;
    // Runs in the middle of root's walk: e gets its first routine and its tree is turned off
    // before the outer walk goes on.
    a->onDisable = [&] {
        late = e->StartCoroutine(coLogEachFrame("late", 100));
        third->SetActive(false);
    };
    root->SetActive(false);
    EXPECT_FALSE(late.IsRunning());
    EXPECT_TRUE(hd.IsRunning());
    // The hook refers to locals of this test, so it is taken off before a can be disabled again.
    a->onDisable = nullptr;

    // And a behaviour's own routines stop with its removal or its own stop.
    root->SetActive(true);
    auto hb2 = b->StartCoroutine(coLogEachFrame("b2", 100));
    auto hd2 = d->StartCoroutine(coLogEachFrame("d2", 100));
    // Destroys the component alone; its object and the rest of the tree stay.
    DestroyImmediate(b);
    EXPECT_FALSE(hb2.IsRunning());
    d->StopAllCoroutines();
    EXPECT_FALSE(hd2.IsRunning());
    g_log.clear();
    Engine::RunFrames(2);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(EngineTest, RoutineThatStopsItselfEndsCleanly) {
    Recorder* r = MakeQuiet();
    r->StartCoroutine([](Recorder* r) -> Routine {
        g_log.push_back("a");
        co_await NextFrame{};
        // The routine is on the stack at this point, so its frame cannot be freed yet; it ends
        // when it next waits.
        r->StopAllCoroutines();
        g_log.push_back("b");  // the current step finishes; the next never comes
        co_await NextFrame{};
        g_log.push_back("never");
    }(r));
    Engine::RunFrames(4);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a", "b"}));
}

// Each road by which a behaviour's routines end before the rest are stopped with its object: the stop of
// a deactivation or a destroy must still reach the routines started after them.
TEST_F(EngineTest, RoutinesStartedAfterOthersEndedStillStopWithTheirObject) {
    struct Case {
        const char* name;
        // Runs before the routine under test is started. It may step the engine itself, so the
        // frame number differs from case to case.
        std::function<void(Recorder*)> before;  // ends routines of r's in one way, inside a frame or not
        bool destroy;                           // or deactivate
    };
    const std::vector<Case> cases = {
        {"finished in its first step", [](Recorder* r) { r->StartCoroutine(coLogEachFrame("f", 0)); }, false},
        {"stopped from outside",
         [](Recorder* r) {
             auto h = r->StartCoroutine(coLogEachFrame("o", 100));
             Engine::Step();
             r->StopCoroutine(h);
         },
         false},
        {"stopped itself while running",
         [](Recorder* r) {
             r->StartCoroutine([](Recorder* r) -> Routine {
                 co_await NextFrame{};
                 r->StopAllCoroutines();
             }(r));
             Engine::Step();
         },
         true},
        {"nested, awaited to its end",
         [](Recorder* r) {
             r->StartCoroutine([]() -> Routine { co_await coLogEachFrame("n", 1); }());
             Engine::RunFrames(2);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        auto* go = GameObject::Create("x");
        auto* r = go->AddComponent<Recorder>();
        r->logUpdates = false;
        Engine::Step();
        c.before(r);
        // An ended routine may stay in the list without its handle until a later frame drops it,
        // so both states are accepted.
        EXPECT_TRUE(World::routines.empty() || !World::routines.back().handle) << "the earlier ones have ended";
        // One left going: a count of live routines one too low would read none.
        auto outer = r->StartCoroutine(coLogEachFrame("late", 100));
        Engine::Step();
        if (c.destroy)
            DestroyImmediate(go);
        else
            go->SetActive(false);
        EXPECT_FALSE(outer.IsRunning());
        g_log.clear();
        Engine::RunFrames(2);
        EXPECT_TRUE(g_log.empty());
        // Two frames after the stop, neither the earlier routines nor the late one may still have
        // an entry.
        EXPECT_TRUE(World::routines.empty());
    }
}

// The routine frees its own owner while it runs. The engine has to finish the step without
// touching the owner again and then serve the next owner's routine in the same frame.
TEST_F(EngineTest, ARoutineThatDestroysItsOwnObjectEndsAndTheNextOwnerIsUnaffected) {
    Recorder* r = MakeQuiet();
    GameObject* go = r->gameObject();
    Recorder* other = MakeQuiet();
    r->StartCoroutine([](GameObject* go) -> Routine {
        co_await NextFrame{};
        DestroyImmediate(go);
        g_log.push_back("after destroy");  // the step runs to its end; the routine ends there
        co_await NextFrame{};
        g_log.push_back("never");
    }(go));
    auto h = other->StartCoroutine(coLogEachFrame("o", 100));
    // Removes "o0", which the start logged, so the list begins with the first frame.
    g_log.clear();
    Engine::RunFrames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy", "after destroy", "o1", "o2"}));
    // The second owner's records must have survived the removal of the first: its deactivation
    // still finds and stops its routine.
    other->gameObject()->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(EngineTest, AConditionsCapturesAreReleasedWhenItsWaitEnds) {
    Recorder* r = MakeQuiet();
    auto value = std::make_shared<int>(0);
    r->StartCoroutine([](std::shared_ptr<int> value) -> Routine {
        WaitUntil ready{[value] { return *value > 0; }};
        // The routine's parameter lets go, so the condition is the only thing in the routine that
        // still holds the value.
        value.reset();
        // Moved rather than copied, because the local lives as long as the routine and a copy left
        // in it would hold the value on.
        co_await std::move(ready);
        // The long wait keeps the routine alive, so the count can fall only because the condition
        // was released and not because the whole routine was freed.
        co_await WaitForSeconds{1000.0f};  // a wait of another kind, with no condition of its own
    }(value));
    Engine::Step();
    // One count for the test's own pointer and one for the condition.
    EXPECT_EQ(value.use_count(), 2) << "the condition holds it while it waits";
    *value = 1;
    Engine::Step();
    EXPECT_EQ(value.use_count(), 1) << "the wait is over: the condition is gone, not kept by the next wait";
    Engine::RunFrames(3);
    EXPECT_EQ(value.use_count(), 1);
}

// A behaviour whose Update throws on every frame.
class Thrower : public Behaviour {
public:
    void Update() override {
        g_log.push_back("thrower.Update");
        throw std::runtime_error("bad input");
    }
};

TEST_F(EngineTest, BehaviourThatThrowsDoesNotTakeTheLoopDown) {
    GameObject::Create("thrower")->AddComponent<Thrower>();
    auto* r = GameObject::Create("after")->AddComponent<Recorder>();
    r->tag = "after";
    Debug::Clear();
    // The first of the three throwing updates. It comes after Debug::Clear, so its error line is
    // still there to be counted at the end.
    Engine::Step();
    g_log.clear();

    r->Invoke("boom", 0, [] {
        g_log.push_back("invoke");
        throw std::out_of_range("index");
    });
    // Due in the same frame as the call that throws, to show that the calls after it still run.
    r->Invoke("next", 0, [] { g_log.push_back("invoke.next"); });
    r->StartCoroutine([]() -> Routine {
        g_log.push_back("routine.first");
        co_await NextFrame{};
        g_log.push_back("routine.throws");
        throw std::invalid_argument("not a time text");
    }());
    Engine::Step();
    Engine::Step();
    std::vector<std::string> expected = {
        "routine.first",                                                                        // started
        "after.FixedUpdate", "thrower.Update", "after.Update", "invoke", "invoke.next",  // frame 1
        "routine.throws", "after.LateUpdate",                                                   //
        "after.FixedUpdate", "thrower.Update", "after.Update", "after.LateUpdate"};              // frame 2
    // In both frames the throwing update comes before that of "after", which runs all the same, as
    // do the later phases.
    EXPECT_EQ(g_log, expected);
    // Counts each throw, while the error lines below are three: the repeated Update error is
    // logged only the first time.
    EXPECT_EQ(Escapes::Count(), 5) << "Update in three frames, the delayed call, the routine step";
    std::vector<std::string> errors;
    for (const LogLine& line : Debug::Lines())
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    EXPECT_EQ(errors, (std::vector<std::string>{"Update threw: bad input", "delayed call \"boom\" threw: index",
                                                "routine step threw: not a time text"}))
        << "each escape logged once, not once per frame";
}

TEST_F(EngineTest, DelayedCallsByName) {
    Recorder* r = MakeQuiet();
    r->Invoke("one", 0.1f, [] { g_log.push_back("one#1"); });
    // A name may stand for several pending calls: the second neither replaces the first nor is
    // refused, and both run in the order they were made.
    r->Invoke("one", 0.1f, [] { g_log.push_back("one#2"); });
    r->Invoke("two", 0.1f, [] { g_log.push_back("two"); });
    EXPECT_TRUE(r->IsInvoking("two"));
    r->CancelInvoke("two");
    EXPECT_FALSE(r->IsInvoking("two"));
    Engine::RunFrames(5);
    EXPECT_TRUE(g_log.empty());
    Engine::RunFrames(2);  // 0.1 s falls in frame 6
    EXPECT_EQ(g_log, (std::vector<std::string>{"one#1", "one#2"}));

    g_log.clear();
    int ticks = 0;
    r->InvokeRepeating("tick", 0, 0.5f, [&] { ticks++; });
    Engine::RunFrames(60);
    // Each time is counted from the time planned before it, not from the frame that ran it. The
    // first tick falls in the first frame and the next two in frames 30 and 60; counting from the
    // first frame would put the third tick in frame 61, too late for this run.
    EXPECT_EQ(ticks, 3) << "at 0, 0.5 and 1.0 s";
    r->CancelInvoke();
    Engine::RunFrames(60);
    EXPECT_EQ(ticks, 3);
}

TEST_F(EngineTest, FixedStepsFollowAccumulatedTime) {
    // Called only for the frame it runs, which is the 1 in the frame count below; its recorder is
    // not used.
    MakeQuiet();
    struct Counter : Behaviour {
        int fixed = 0, frames = 0;
        void FixedUpdate() override { fixed++; }
        void Update() override { frames++; }
    };
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    Engine::RunFrames(60);
    EXPECT_EQ(c->fixed, 60);
    EXPECT_EQ(c->frames, 60);
    Engine::UseVirtualClock(1.0 / 30.0);
    Engine::RunFrames(30);
    EXPECT_EQ(c->fixed, 120) << "two fixed steps in each frame of 1/30 s";
    Time::SetFixedDeltaTime(0.05f);
    Engine::UseVirtualClock(1.0 / 60.0);
    c->fixed = 0;
    Engine::RunFrames(60);
    // 60 frames of 1/60 s make 1 s, and 1 s holds 20 steps of 0.05 s, so some frames run no fixed
    // step at all.
    EXPECT_EQ(c->fixed, 20);
    // 1 + 60 + 30 + 60: frames count the same whatever the clock's step and however many fixed
    // steps they run.
    EXPECT_EQ(Time::frameCount(), 151);
    // The step keeps the float's own value, to all its digits: 1/120 s is not cut to 0.008333.
    for (float step : {1.0f / 120, 1.0f / 18, 1.0f / 30, 0.02f}) {
        Time::SetFixedDeltaTime(step);
        EXPECT_EQ(Time::fixedDeltaTime(), step);
    }
}

TEST_F(EngineTest, HierarchyPathsAndReparentingKeepWorldPosition) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a);
    auto* c = GameObject::Create("c", b);
    EXPECT_EQ(c->Path(), "a/b/c");
    EXPECT_EQ(a->Find("b/c"), c);
    EXPECT_EQ(FindGameObject("a/b/c"), c);
    // A bare name also finds an object deep in a tree, not only a root.
    EXPECT_EQ(FindGameObject("c"), c);
    a->transform().SetLocalPosition({10, 0, 0});
    a->transform().SetLocalScale({2, 2, 2});
    c->transform().SetLocalPosition({1, 1, 0});
    // The parent's scale applies to the local position before its own position is added: 10 + 2 *
    // 1 = 12 and 0 + 2 * 1 = 2. The object b between them changes nothing.
    EXPECT_EQ(c->transform().position(), (Vector3{12, 2, 0}));
    c->SetParent(nullptr, true);
    EXPECT_EQ(c->transform().position(), (Vector3{12, 2, 0}));
    // With no parent left to scale it, the object takes over the factor of 2, so it keeps its size
    // as well as its place.
    EXPECT_EQ(c->transform().localScale(), (Vector3{2, 2, 2}));
    c->SetParent(a, false);
    // Without keeping the world position, the local values carry over as they are, and the object
    // moves in the world.
    EXPECT_EQ(c->transform().localPosition(), (Vector3{12, 2, 0}));
    // A new child goes to the end, after b.
    EXPECT_EQ(a->GetChild(1), c);
    c->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), c);
    Debug::Clear();
    // c is a child of a at this point, so the call would make a its own ancestor. The refusal
    // leaves the tree as it was and logs one error.
    a->SetParent(c);  // a cycle is refused
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(Debug::CountContaining("SetParent refused", LogLevel::Error), 1);
}

TEST_F(EngineTest, ChildrenTakeTheirParentsLayerWhenMadeAndSubtreeLayerReachesEveryDescendant) {
    auto* root = GameObject::Create("root");
    EXPECT_EQ(root->layer(), 0);
    root->SetLayer(5);
    auto* row = GameObject::Create("row", root);
    auto* cell = GameObject::Create("cell", row);
    // The layer passes down one creation at a time: row takes it from root, cell from row.
    EXPECT_EQ(row->layer(), 5);
    EXPECT_EQ(cell->layer(), 5);
    auto* loose = GameObject::Create("loose");
    loose->SetParent(row);  // moving keeps the object's own layer
    EXPECT_EQ(loose->layer(), 0);
    SetLayerInChildren(root, 10);
    for (GameObject* g : {root, row, cell, loose}) EXPECT_EQ(g->layer(), 10) << g->name();
    SetLayerInChildren(root, 37);  // layers are 0..31
    // The number wraps instead of being refused: 37 - 32 = 5.
    EXPECT_EQ(cell->layer(), 5);
}

TEST_F(EngineTest, SceneSwitchKeepsPersistentObjectsOnly) {
    int built = 0;
    // Registering only stores the builder; it runs when its scene is loaded.
    SceneManager::Register("One", [&] { GameObject::Create("one-root"); built++; });
    SceneManager::Register("Two", [&] { GameObject::Create("two-root"); built++; });
    SceneManager::LoadScene("One");
    auto* keep = GameObject::Create("keep");
    DontDestroyOnLoad(keep);
    // LoadScene has already built the scene when it returns, so the root is found without a step.
    Ref<GameObject> oneRoot(FindGameObject("one-root"));
    ASSERT_TRUE(oneRoot);

    auto op = SceneManager::LoadSceneAsync("Two");
    op->allowSceneActivation = false;
    Engine::RunFrames(10);
    // Loading stops at 0.9 while activation is held back, however many frames pass, and the old
    // scene stays in place meanwhile.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(oneRoot);
    op->allowSceneActivation = true;
    // The switch takes a single frame: the old root goes, the new one is built, and the operation
    // reads as done.
    Engine::Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
    EXPECT_FALSE(oneRoot);
    EXPECT_NE(FindGameObject("keep"), nullptr);
    EXPECT_NE(FindGameObject("two-root"), nullptr);
    // One build for each scene: the frames spent waiting for activation did not run the second
    // builder.
    EXPECT_EQ(built, 2);
}

TEST_F(EngineTest, FindObjectsAcrossScenes) {
    auto* a = GameObject::Create("a");
    a->AddComponent<Recorder>();
    auto* b = GameObject::Create("b");
    GameObject::Create("bc", b)->AddComponent<Recorder>();
    DontDestroyOnLoad(b);
    auto* off = GameObject::Create("off");
    off->AddComponent<Recorder>();
    off->SetActive(false);
    // The recorder under b counts although b was moved out of the active scene and the component
    // sits on a child; the inactive one counts only when asked for.
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 3u);
    // Of the two active matches, the one in the ordinary scene comes before the one on the
    // persistent object.
    EXPECT_EQ(FindObjectOfType<Recorder>(), a->GetComponent<Recorder>());
}
