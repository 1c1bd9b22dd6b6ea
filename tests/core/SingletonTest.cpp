/*
 * Exercises the three singleton bases: one whose object outlives scene loads, one whose object
 * goes with its scene, and a plain one without a game object. For the component kinds, the first
 * Instance call adopts an active object of the type if there is one and otherwise creates one
 * named after the type. Later calls return the remembered object until it is destroyed or
 * forgotten. The tests change scenes, destroy objects and race threads, then compare the pointers
 * that Instance returns.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "core/Singleton.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

using namespace engine;

class PersistentThing : public SingletonMono<PersistentThing> {};
class SceneThing : public SingletonMono_Destroyable<SceneThing> {};
class PlainThing : public Singleton<PlainThing> {
public:
    int value = 0;
};
class DuplicatedThing : public SingletonMono_Destroyable<DuplicatedThing> {};
class KindThing : public SingletonMono_Destroyable<KindThing> {};
// Lets a test show that asking for the base type also finds an object of a derived type.
class DerivedKindThing : public KindThing {};
namespace {
class RacedThing : public Singleton<RacedThing> {
public:
    // Counts constructions. The counter is atomic so that it would still be right if several
    // threads did construct at once.
    RacedThing() { ++made; }
    static inline std::atomic<int> made{0};
};
}  // namespace

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Debug::Clear();
        // The scenes are empty, so whatever a test finds after a load was made by the test or by
        // Instance.
        SceneManager::Register("A", [] {});
        SceneManager::Register("B", [] {});
        SceneManager::LoadScene("A");
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(SingletonTest, PersistentInstanceIsCreatedOnceAndSurvivesSceneLoads) {
    PersistentThing* first = PersistentThing::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "(singleton) PersistentThing");
    EXPECT_EQ(PersistentThing::Instance(), first);
    SceneManager::LoadScene("B");
    EXPECT_EQ(PersistentThing::Instance(), first);
    EXPECT_EQ(FindObjectsOfType<PersistentThing>().size(), 1u);
}

TEST_F(SingletonTest, SceneInstanceIsReplacedAfterItsSceneIsGone) {
    auto* placed = GameObject::Create("placed")->AddComponent<SceneThing>();
    EXPECT_EQ(SceneThing::Instance(), placed) << "a placed component is adopted";
    // A Ref turns false once its object is destroyed. The raw pointer cannot tell, and must not be
    // followed after the load below.
    Ref<SceneThing> old(placed);
    SceneManager::LoadScene("B");
    EXPECT_FALSE(old);
    SceneThing* fresh = SceneThing::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject()->name(), "(singleton) SceneThing");
    EXPECT_EQ(fresh->gameObject()->sceneHandle(), SceneManager::ActiveSceneHandle());
}

TEST_F(SingletonTest, DuplicatesLogOnceAndTheFastPathStaysQuiet) {
    auto* a = GameObject::Create("a")->AddComponent<DuplicatedThing>();
    auto* b = GameObject::Create("b")->AddComponent<DuplicatedThing>();
    DuplicatedThing* got = DuplicatedThing::Instance();
    // Which of the two is adopted is left open; the test only needs one of them, and the same one
    // on the next call.
    EXPECT_TRUE(got == a || got == b);
    const char* line =
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning "
        "the scene might fix it.";
    EXPECT_EQ(Debug::CountContaining(line, LogLevel::Error), 1);
    EXPECT_EQ(DuplicatedThing::Instance(), got);
    // Still 1: the second call returns the remembered object without searching again, so the
    // duplicate is not reported twice.
    EXPECT_EQ(Debug::CountContaining(line, LogLevel::Error), 1);
    EXPECT_EQ(FindObjectsOfType<DuplicatedThing>().size(), 2u) << "no third object is made";
}

// The first use finds what exists of the type, a derived one included, and makes one only when none is there
// to find: gone, or inactive.
TEST_F(SingletonTest, FirstUseFollowsTheObjectsMadeAndDestroyed) {
    auto* derived = GameObject::Create("derived")->AddComponent<DerivedKindThing>();
    EXPECT_EQ(KindThing::Instance(), static_cast<KindThing*>(derived));
    // Destroyed at once, so that the object is already gone when Instance is called on the next
    // line.
    DestroyImmediate(derived->gameObject());

    KindThing* made = KindThing::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "(singleton) KindThing");
    DestroyImmediate(made->gameObject());

    GameObject* hidden = GameObject::Create("hidden");
    hidden->AddComponent<KindThing>();
    // The default search skips inactive objects, so Instance makes a second one. Passing true
    // below includes the hidden one, giving 2, and no error is logged because the search never saw
    // a duplicate.
    hidden->SetActive(false);
    KindThing* again = KindThing::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject()->name(), "(singleton) KindThing");
    EXPECT_EQ(FindObjectsOfType<KindThing>(true).size(), 2u);
    EXPECT_EQ(Debug::CountContaining("[Singleton]", LogLevel::Error), 0);
}

TEST_F(SingletonTest, DestroyAndDisposeForgetTheInstance) {
    PersistentThing* p = PersistentThing::Instance();
    // Only the remembered pointer is dropped; the component stays in the scene, which is how the
    // next call finds it again.
    p->Destroy();
    EXPECT_EQ(PersistentThing::Instance(), p) << "the same object is found again";

    PlainThing* plain = PlainThing::Instance();
    plain->value = 5;
    // Dispose makes the class forget the instance but does not free it. That is why its value can
    // still be read below, and why comparing addresses is reliable: a freed object's address could
    // be used again for the new one.
    plain->Dispose();
    PlainThing* next = PlainThing::Instance();
    EXPECT_NE(next, plain);
    EXPECT_EQ(next->value, 0);
    EXPECT_EQ(plain->value, 5) << "the disposed object is left alone";
    plain->Dispose();
    EXPECT_EQ(PlainThing::Instance(), next) << "an earlier instance's dispose forgets nothing";
    next->Dispose();
    EXPECT_NE(PlainThing::Instance(), next);
}

TEST_F(SingletonTest, ThreadsAskingAtOnceShareOnePlainInstance) {
    std::array<RacedThing*, 8> seen{};
    std::vector<std::thread> threads;
    // Each thread writes its own array element, so the array needs no lock, and the joins come
    // before it is read.
    for (RacedThing*& s : seen) threads.emplace_back([&s] { s = RacedThing::Instance(); });
    for (std::thread& t : threads) t.join();
    for (RacedThing* s : seen) EXPECT_EQ(s, seen[0]);
    EXPECT_EQ(RacedThing::Instance(), seen[0]);
    // Equal pointers alone would not rule out a second object that was built and thrown away; the
    // count does.
    EXPECT_EQ(RacedThing::made.load(), 1);
}
