// Which behaviours a frame's callbacks reach, in which order, and what changes made during a pass do.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

// Logs its tag at Start and Update, then runs what the test gave it for this frame.
class Actor : public Behaviour {
public:
    std::string tag = "?";
    std::function<void()> onUpdate;
    void Start() override { g_log.push_back(tag + ".Start"); }
    void Update() override {
        g_log.push_back(tag);
        if (auto fn = std::move(onUpdate)) fn();
    }
};

class InheritsUpdate : public Actor {};

// An actor that can leave the update pass while it has nothing to do there.
class Resting : public Actor {
public:
    void Rest(bool idle) { SetCallbackIdle(eBehaviourCallback::Update, idle); }
};

class LateOnly : public Behaviour {
    void LateUpdate() override { g_log.push_back("late"); }  // private: still an override
};

// Logs each of the frame's three passes; the tests hook what it does in the first two.
class Phases : public Behaviour {
public:
    std::string tag = "?";
    std::function<void()> onFixed, onUpdate;
    void FixedUpdate() override {
        g_log.push_back(tag + ".fixed");
        if (auto fn = std::move(onFixed)) fn();
    }
    void Update() override {
        g_log.push_back(tag + ".update");
        if (auto fn = std::move(onUpdate)) fn();
    }
    void LateUpdate() override { g_log.push_back(tag + ".late"); }
};

// An actor that turns itself off and on again while it is destroyed, which lists it once more.
class BackOnAtDestroy : public Actor {
    void OnDestroy() override {
        SetEnabled(false);
        SetEnabled(true);
    }
};

class NoFrameCallbacks : public Behaviour {
public:
    void Start() override { g_log.push_back("plain.Start"); }
};

size_t Listed(eBehaviourCallback c) { return World::CallbacksFor(c).size(); }

class FrameCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        g_log.clear();
    }
    void TearDown() override { Engine::Reset(); }

    template <class T = Actor>
    static T* Make(const std::string& tag, GameObject* parent = nullptr) {
        auto* a = GameObject::Create(tag, parent)->AddComponent<T>();
        a->tag = tag;
        return a;
    }
    static std::vector<std::string> Frame() {
        g_log.clear();
        Engine::Step();
        return g_log;
    }
};

}  // namespace

TEST_F(FrameCallbacksTest, ListsHoldOnlyActiveEnabledBehavioursThatHaveTheCallback) {
    Actor* u = Make("u");
    Make<InheritsUpdate>("d");
    GameObject::Create("late")->AddComponent<LateOnly>();
    GameObject::Create("plain")->AddComponent<NoFrameCallbacks>();
    auto* pool = GameObject::Create("pool");
    pool->SetActive(false);
    for (int i = 0; i < 50; ++i) Make("idle", pool);

    EXPECT_EQ(Listed(eBehaviourCallback::Update), 2u) << "u and the one that inherits its Update; not the idle pool";
    EXPECT_EQ(Listed(eBehaviourCallback::LateUpdate), 1u);
    EXPECT_EQ(Listed(eBehaviourCallback::FixedUpdate), 0u);
    EXPECT_EQ(Listed(eBehaviourCallback::OnGUI), 0u);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"u.Start", "d.Start", "plain.Start", "u", "d", "late"}));

    u->SetEnabled(false);
    EXPECT_EQ(Listed(eBehaviourCallback::Update), 1u);
    pool->SetActive(true);
    EXPECT_EQ(Listed(eBehaviourCallback::Update), 51u);
    pool->SetActive(false);
    u->SetEnabled(true);
    Destroy(FindGameObject("d"));
    Engine::Step();
    EXPECT_EQ(Listed(eBehaviourCallback::Update), 1u) << "the destroyed one left its list";
    EXPECT_EQ(Frame(), (std::vector<std::string>{"u", "late"}));
}

TEST_F(FrameCallbacksTest, ReactivatedBehaviourKeepsItsPlaceInTheOrder) {
    Actor* a = Make("a");
    Make("b");
    Make("c");
    Engine::Step();
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"b", "c"}));
    a->gameObject()->SetActive(true);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b", "c"})) << "a was added first, so it goes first again";
}

TEST_F(FrameCallbacksTest, ChangesMadeDuringAPassTakeEffectWhereAWalkOfAllWouldSeeThem) {
    Actor* f = Make("f");  // added first, inactive when the frame starts
    Actor* a = Make("a");
    Make("b");
    Actor* c = Make("c");
    Actor* d = Make("d");
    Actor* e = Make("e");
    Make("g");
    Engine::Step();  // all started
    f->gameObject()->SetActive(false);
    d->SetEnabled(false);
    Engine::Step();  // the holes they left are closed between frames

    a->onUpdate = [&] {
        c->SetEnabled(false);  // ahead of the pass: not reached
        d->SetEnabled(true);   // ahead of the pass: reached
    };
    FindGameObject("b")->GetComponent<Actor>()->onUpdate = [&] { DestroyImmediate(e->gameObject()); };
    d->onUpdate = [&] {
        f->gameObject()->SetActive(true);  // behind the pass: waits a frame, and nothing is visited twice
        Make("h");                         // new: starts next frame
    };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b", "d", "g"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"h.Start", "f", "a", "b", "d", "g", "h"}));
}

TEST_F(FrameCallbacksTest, BehaviourDestroyedByAnEarlierOneInTheSameFrameIsNotReached) {
    Actor* a = Make("a");
    Actor* b = Make("b");
    Make("c");
    Engine::Step();
    a->onUpdate = [&] {
        b->gameObject()->SetActive(false);
        b->gameObject()->SetActive(true);  // back before its turn: reached, once
    };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b", "c"}));
    a->onUpdate = [&] { DestroyImmediate(b); };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Listed(eBehaviourCallback::Update), 2u);
}

TEST_F(FrameCallbacksTest, DestroyedBehavioursLeaveEveryListEvenWhenTheyTurnedBackOnMeanwhile) {
    Make("a");
    Actor* b = Make<BackOnAtDestroy>("b");
    Actor* off = Make("off");
    Engine::Step();
    off->SetEnabled(false);
    EXPECT_EQ(Listed(eBehaviourCallback::Update), 2u);
    DestroyImmediate(b->gameObject());
    DestroyImmediate(off->gameObject());
    EXPECT_EQ(Listed(eBehaviourCallback::Update), 1u);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a"}));
}

TEST_F(FrameCallbacksTest, AChangeInOnePassHoldsForTheFramesLaterPasses) {
    Phases* p = Make<Phases>("p");
    Phases* q = Make<Phases>("q");
    Phases* r = Make<Phases>("r");
    Engine::Step();
    p->onFixed = [&] { q->SetEnabled(false); };
    p->onUpdate = [&] {
        q->SetEnabled(true);
        r->gameObject()->SetActive(false);
    };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"p.fixed", "r.fixed", "p.update", "q.update", "p.late", "q.late"}));
    EXPECT_EQ(Listed(eBehaviourCallback::LateUpdate), 2u);
    EXPECT_EQ(Listed(eBehaviourCallback::OnGUI), 0u);
}

TEST_F(FrameCallbacksTest, AnIdleBehaviourLeavesThePassAndComesBackAtItsOwnPlace) {
    Resting* a = Make<Resting>("a");
    Resting* b = Make<Resting>("b");
    Resting* c = Make<Resting>("c");
    Resting* d = Make<Resting>("d");
    Engine::Step();
    b->Rest(true);
    EXPECT_EQ(Listed(eBehaviourCallback::Update), 3u);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "c", "d"}));
    b->Rest(false);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b", "c", "d"}));

    // Idle stays idle through a disable and an enable; back from idle while disabled, it is listed on enable.
    b->Rest(true);
    b->SetEnabled(false);
    b->SetEnabled(true);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "c", "d"}));
    b->SetEnabled(false);
    b->Rest(false);
    EXPECT_EQ(Listed(eBehaviourCallback::Update), 3u);
    b->SetEnabled(true);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b", "c", "d"}));

    // During a pass: back ahead of the pass is reached, back behind it waits a frame, idle ahead is not reached.
    c->Rest(true);
    b->onUpdate = [&] {
        c->Rest(false);
        d->Rest(true);
    };
    a->Rest(true);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"b", "c"}));
    c->onUpdate = [&] { a->Rest(false); };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(FrameCallbacksTest, APassStartedInsideAnotherKeepsBothInPlaceWhenOneComesBackBeforeThem) {
    Actor* a = Make("a");
    Actor* b = Make("b");
    Actor* c = Make("c");
    Actor* d = Make("d");
    Engine::Step();
    b->SetEnabled(false);
    Engine::Step();  // b's hole is closed: a, c, d

    // The inner frame puts b back ahead of the outer pass (at a) but behind the inner one (at c).
    a->onUpdate = [] { Engine::Step(); };
    c->onUpdate = [&] { b->SetEnabled(true); };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "a", "c", "d", "b", "c", "d"}));

    // Now behind both: the outer pass (at c) goes on with d, not with c again.
    b->SetEnabled(false);
    Engine::Step();
    c->onUpdate = [] { Engine::Step(); };
    d->onUpdate = [&] { b->SetEnabled(true); };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "c", "a", "c", "d", "d"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a", "b", "c", "d"}));
}
