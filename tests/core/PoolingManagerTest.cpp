/*
 * Drives the object pool through takes, hand-backs, clears and its initial fill, and checks what
 * it leaves in its table, its containers and the log. A take pops the newest idle record of a
 * path's stack or builds an instance from the registered template; a hand-back switches the object
 * off, parks it under a container and pushes the record again. The fixture resets the engine and
 * registers small templates before each test, and a derived fixture adds those the fill asks for.
 * Tests dirty an instance before handing it back, so that a clean state on the next take must come
 * from the pool. The last test pins the enum numbering of units and effects.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat/eEffectType.h"
#include "combat/eUnitID.h"
#include "core/AutoDestroy.h"
#include "core/PoolingManager.h"
#include "core/PoolingObject.h"
#include "core/UtilScene.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Templates.h"

using engine::GameObject;

namespace {

// Goes up once per run of a factory made by RegisterTemplate, so it tells a newly built instance
// from a reused one. Templates that a test registers with its own lambda do not raise it.
int g_instancesMade = 0;

// Names the instance after the last part of the path: for "Prefabs/UI/PoolRow" the last slash is
// at index 10, so the name starts at 11 and is "PoolRow". A path without a slash would be used
// whole, since npos + 1 wraps to 0. The path is captured by value because the factory runs long
// after this call has returned.
void RegisterTemplate(const std::string& path) {
    engine::Templates::Register(path, [path](GameObject* parent) {
        ++g_instancesMade;
        auto* go = GameObject::Create(path.substr(path.rfind('/') + 1), parent);
        GameObject::Create("child", go);
        return go;
    });
}

// Gives each test a reset engine, an empty log and a zero instance count. The log must start empty
// because tests compare exact message counts.
class PoolingManagerTest : public ::testing::Test {
protected:
    // The reset comes first, ahead of the registrations and of fetching the pool, so that both
    // belong to the state the test runs in.
    void SetUp() override {
        engine::Engine::Reset();
        engine::Debug::Clear();
        g_instancesMade = 0;
        RegisterTemplate("Prefabs/UI/PoolRow");
        RegisterTemplate("Prefabs/Effect/PoolSpark");
        RegisterTemplate("Prefabs/Unit/Unit");
        pool = PoolingManager::Instance();
    }
    void TearDown() override { engine::Engine::Reset(); }

    // Number of records waiting under a full prefab path. It looks the key up with find, because
    // operator[] would insert an empty stack and change the table under test. A missing key and an
    // empty stack both give 0; tests that must tell them apart read poolingDict itself.
    size_t Idle(const std::string& key) {
        auto it = pool->poolingDict.find(key);
        return it == pool->poolingDict.end() ? 0 : it->second.size();
    }
    PoolingManager* pool = nullptr;
};

// With a handed back before b, the stack holds a below b, so b comes out first and a second.
TEST_F(PoolingManagerTest, TakeReturnAndResetFollowEachKeysOwnLastInFirstOutOrder) {
    auto a = pool->GetPoolingObject(eGamePrefabType::Effect, "PoolSpark");
    auto b = pool->GetPoolingObject(eGamePrefabType::Effect, "PoolSpark");
    auto row = pool->GetPoolingObject(eGamePrefabType::UI, "PoolRow");
    ASSERT_TRUE(a && b && row);
    EXPECT_NE(a->go.get(), b->go.get()) << "two takes without a hand-back give two instances";
    EXPECT_EQ(a->path, "Prefabs/Effect/PoolSpark");
    EXPECT_EQ(a->go->parent(), nullptr) << "a new instance has no parent";
    EXPECT_EQ(pool->poolingDict.count("Prefabs/Effect/PoolSpark"), 1u) << "first use makes the key's stack";

    // Parent, position, scale and rotation are all moved off their defaults here, so the checks
    // after the second take can't pass by chance.
    auto* place = GameObject::Create("place");
    a->SetParent(&place->transform());
    a->go->transform().SetLocalPosition({5, 6, 7});
    a->go->transform().SetLocalScale({2, 2, 2});
    a->go->transform().SetLocalEulerAngles({0, 0, 90});

    pool->ReturnInPooling(a);
    pool->ReturnInPooling(b);
    pool->ReturnInPooling(row);
    EXPECT_FALSE(a->go->activeSelf());
    EXPECT_EQ(Idle("Prefabs/Effect/PoolSpark"), 2u);
    EXPECT_EQ(Idle("Prefabs/UI/PoolRow"), 1u);

    auto again = pool->GetPoolingObject(eGamePrefabType::Effect, "PoolSpark");
    EXPECT_EQ(again, b) << "the last one handed back comes out first";
    auto next = pool->GetPoolingObject(eGamePrefabType::Effect, "PoolSpark");
    ASSERT_EQ(next, a);
    EXPECT_TRUE(next->go->activeSelf());
    EXPECT_EQ(next->go->transform().localPosition(), engine::Vector3::zero());
    EXPECT_EQ(next->go->transform().localScale(), engine::Vector3::one());
    EXPECT_EQ(next->go->transform().localEulerAngles(), engine::Vector3::zero());
    EXPECT_EQ(pool->GetPoolingObject(eGamePrefabType::UI, "PoolRow"), row) << "keys do not mix";
    // Two sparks and one row; the three later takes reuse them and build nothing.
    EXPECT_EQ(g_instancesMade, 3);
}

// The effect is stopped by hand before the hand-back, so it can be playing at the end only if the
// second take started it. The pointer found on the first take stays good because the single idle
// record is the one that comes out again.
TEST_F(PoolingManagerTest, TakingAgainPlaysTheInstancesEffectsFromTheirBeginning) {
    engine::Templates::Register("Prefabs/Effect/Burst", [](GameObject* parent) {
        auto* go = GameObject::Create("Burst", parent);
        GameObject::Create("Sparks", go)->AddComponent<engine::ParticleSystem>();
        return go;
    });
    auto poi = pool->GetPoolingObject(eGamePrefabType::Effect, "Burst");
    auto* sparks = poi->go->GetComponentInChildren<engine::ParticleSystem>();
    sparks->Stop();
    pool->ReturnInPooling(poi);
    pool->GetPoolingObject(eGamePrefabType::Effect, "Burst");
    EXPECT_TRUE(sparks->isPlaying());
}

// UI instances and the others wait under separate containers, chosen by the prefab group.
TEST_F(PoolingManagerTest, HandedBackInstancesWaitUnderTheirContainer) {
    auto row = pool->GetPoolingObject(eGamePrefabType::UI, "PoolRow");
    auto spark = pool->GetPoolingObject(eGamePrefabType::Effect, "PoolSpark");
    pool->ReturnInPooling(row);
    pool->ReturnInPooling(spark);
    EXPECT_EQ(row->go->parent(), pool->uiPoolingContainer.get());
    EXPECT_EQ(spark->go->parent(), pool->poolingContainer.get());

    // A take from the stack leaves the parent alone, so a caller that wants the object elsewhere
    // has to move it itself.
    auto taken = pool->GetPoolingObject(eGamePrefabType::UI, "PoolRow");
    EXPECT_EQ(taken->go->parent(), pool->uiPoolingContainer.get()) << "a taken instance is still in its container";
}

// Neither unit name has a template of its own; both takes succeed through "Prefabs/Unit/Unit". The
// record's path still carries the unit's name, and that path is the stack key, so a knight can't
// come out for a mage.
TEST_F(PoolingManagerTest, UnitKeysShareTheOneUnitTemplate) {
    auto knight = pool->GetPoolingObject(eGamePrefabType::Unit, "GrandKnight");
    auto mage = pool->GetPoolingObject(eGamePrefabType::Unit, "Necromancer");
    ASSERT_TRUE(knight && mage);
    EXPECT_EQ(knight->path, "Prefabs/Unit/GrandKnight");
    pool->ReturnInPooling(knight);
    EXPECT_EQ(Idle("Prefabs/Unit/GrandKnight"), 1u);
    EXPECT_EQ(Idle("Prefabs/Unit/Necromancer"), 0u) << "each unit kind has its own stack";
}

// Covers a null record, a record whose object died while in use, one whose object died while idle,
// and a path with no template. Each leaves exactly one log line.
TEST_F(PoolingManagerTest, BadHandBacksAndStaleEntriesAreLoggedAndHarmless) {
    pool->ReturnInPooling(nullptr);
    EXPECT_EQ(engine::Debug::CountContaining("poi is null", engine::LogLevel::Log), 1);

    auto gone = pool->GetPoolingObject(eGamePrefabType::UI, "PoolRow");
    // Destroys at once, so the record's reference already reads as empty when it is handed back;
    // the record is then dropped and not pushed.
    engine::DestroyImmediate(gone->go.get());
    pool->ReturnInPooling(gone);
    EXPECT_EQ(engine::Debug::CountContaining("Prefabs/UI/PoolRow game object is deleted", engine::LogLevel::Log), 1);
    EXPECT_EQ(Idle("Prefabs/UI/PoolRow"), 0u);

    auto idle = pool->GetPoolingObject(eGamePrefabType::UI, "PoolRow");
    pool->ReturnInPooling(idle);
    engine::DestroyImmediate(idle->go.get());  // destroyed behind the pool's back
    // The take meets the dead record, logs it and goes on to build a new instance, so the caller
    // doesn't see the loss.
    auto fresh = pool->GetPoolingObject(eGamePrefabType::UI, "PoolRow");
    EXPECT_EQ(engine::Debug::CountContaining("go null", engine::LogLevel::Log), 1);
    ASSERT_TRUE(fresh && fresh->go) << "a working instance is handed out instead";
    EXPECT_TRUE(fresh->go->activeSelf());

    // An unregistered path yields a null record, which callers have to check for.
    EXPECT_EQ(pool->GetPoolingObject(eGamePrefabType::UI, "NoSuchRow"), nullptr);
    EXPECT_EQ(engine::Debug::CountContaining("not found path:Prefabs/UI/NoSuchRow", engine::LogLevel::Log), 1);
}

// The table holds idle records only, so clearing it can't reach an instance that is in use. That
// instance's later hand-back finds no stack for its path and creates one.
TEST_F(PoolingManagerTest, ClearAllLeavesInstancesInUseWorking) {
    auto used = pool->GetPoolingObject(eGamePrefabType::UI, "PoolRow");
    auto idle = pool->GetPoolingObject(eGamePrefabType::UI, "PoolRow");
    pool->ReturnInPooling(idle);
    pool->ClearAll();
    // The destroyed object is looked for after a frame has run, not straight after ClearAll.
    engine::Engine::Step();
    EXPECT_FALSE(idle->go) << "idle instances are destroyed";
    EXPECT_TRUE(used->go);
    EXPECT_TRUE(pool->poolingDict.empty());
    pool->ReturnInPooling(used);
    EXPECT_EQ(Idle("Prefabs/UI/PoolRow"), 1u) << "the hand-back makes a new stack";
}

// The tree has effects on the root, on Deep and on Last, and timers on the root and on Deep. Deep
// sits under a switched-off branch, so a search that skips inactive objects would miss one of
// each.
TEST_F(PoolingManagerTest, ATakeRestartsEveryEffectAndTimerOfTheTreeInactiveBranchesIncluded) {
    // Effects and timers side by side, on one object and apart, below a branch the template leaves off.
    engine::Templates::Register("Prefabs/Effect/Mixed", [](GameObject* parent) {
        auto* go = GameObject::Create("Mixed", parent);
        go->AddComponent<engine::ParticleSystem>();
        go->AddComponent<AutoDestroy>()->autoDestroyTime = 100;
        auto* off = GameObject::Create("Off", go);
        off->SetActive(false);
        auto* deep = GameObject::Create("Deep", off);
        deep->AddComponent<AutoDestroy>()->autoDestroyTime = 100;
        deep->AddComponent<engine::ParticleSystem>();
        GameObject::Create("Last", go)->AddComponent<engine::ParticleSystem>();
        return go;
    });
    auto poi = pool->GetPoolingObject(eGamePrefabType::Effect, "Mixed");
    // Passing true includes inactive objects; without it the counts of 3 and 2 below would not be
    // reached.
    auto effects = poi->go->GetComponentsInChildren<engine::ParticleSystem>(true);
    auto timers = poi->go->GetComponentsInChildren<AutoDestroy>(true);
    ASSERT_EQ(effects.size(), 3u);
    ASSERT_EQ(timers.size(), 2u);
    for (auto* effect : effects) effect->Stop();
    // 5 is far below the limit of 100, so the timers can't fire during the test and a 0 afterwards
    // can only be a restart.
    for (auto* timer : timers) timer->sumTime = 5;
    pool->ReturnInPooling(poi);
    pool->GetPoolingObject(eGamePrefabType::Effect, "Mixed");
    for (auto* effect : effects) EXPECT_TRUE(effect->isPlaying()) << effect->gameObject()->name();
    for (auto* timer : timers) EXPECT_EQ(timer->sumTime, 0) << timer->gameObject()->name();
}

// An expired timer either hands its object back to the pool or destroys it, depending on whether
// the object is tied to a pool record.
TEST_F(PoolingManagerTest, AutoDestroyHandsAPooledObjectBackAndRestartsWhenTakenAgain) {
    engine::Templates::Register("Prefabs/Effect/Timed", [](GameObject* parent) {
        auto* go = GameObject::Create("Timed", parent);
        go->AddComponent<PoolingObject>();
        go->AddComponent<AutoDestroy>()->autoDestroyTime = 0.5f;
        return go;
    });
    auto poi = pool->GetPoolingObject(eGamePrefabType::Effect, "Timed");
    // The test ties the object to its record by hand; this link is how the timer's object leads
    // back to what the pool must take in.
    poi->go->GetComponent<PoolingObject>()->poi = poi;
    engine::Engine::RunSeconds(0.6);
    EXPECT_FALSE(poi->go->activeSelf());
    EXPECT_EQ(Idle("Prefabs/Effect/Timed"), 1u);

    auto again = pool->GetPoolingObject(eGamePrefabType::Effect, "Timed");
    ASSERT_EQ(again, poi);
    // The first run ended with at least 0.5 seconds summed. Had that sum been kept, the object
    // would be switched off again within these three frames.
    engine::Engine::RunFrames(3);
    EXPECT_TRUE(again->go->activeSelf()) << "the timer starts again on the second take";
    engine::Engine::RunSeconds(0.6);
    EXPECT_FALSE(again->go->activeSelf());

    auto* plain = GameObject::Create("plain");
    plain->AddComponent<AutoDestroy>()->autoDestroyTime = 0.5f;
    // A tracked reference turns false once the object is destroyed, while the raw pointer would
    // dangle.
    engine::Ref<GameObject> ref(plain);
    engine::Engine::RunSeconds(0.6);
    EXPECT_FALSE(ref) << "an object from outside the pool is destroyed";
}

// Empties the pool's table when its object is switched off or on, as a callback may while the pool works.
class PoolClearer : public engine::Behaviour {
public:
    // Both start false, so building the instance and taking it the first time leave the table
    // alone. The test raises one flag just for the call it wants disturbed.
    bool onDisable = false, onEnable = false;
    void OnDisable() override {
        if (onDisable) PoolingManager::Instance()->ClearAll();
    }
    void OnEnable() override {
        if (onEnable) PoolingManager::Instance()->ClearAll();
    }
};

// Each key has one instance, so any mix-up between stacks shows as a wrong record, a wrong name or
// an idle count other than 1.
TEST_F(PoolingManagerTest, TakesAndHandBacksOfManyKeysStayWithEachKey) {
    // More keys than the pool remembers as taken lately, taken in turns: each take is its own key's.
    std::vector<std::string> names;
    for (int i = 0; i < 70; ++i) {
        names.push_back("Row" + std::to_string(i));
        RegisterTemplate("Prefabs/UI/" + names.back());
    }
    // Holding the records here keeps them alive and fixes which one each key must return in every
    // round.
    std::vector<std::shared_ptr<PoolingObjectInfo>> first;
    for (const std::string& name : names) first.push_back(pool->GetPoolingObject(eGamePrefabType::UI, name));
    for (auto& poi : first) pool->ReturnInPooling(poi);
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < names.size(); ++i) {
            auto poi = pool->GetPoolingObject(eGamePrefabType::UI, names[i]);
            ASSERT_EQ(poi, first[i]) << names[i] << " round " << round;
            EXPECT_EQ(poi->go->name(), names[i]);
            pool->ReturnInPooling(poi);
            EXPECT_EQ(Idle("Prefabs/UI/" + names[i]), 1u);
        }
    }
    // The same name in another group is another key.
    RegisterTemplate("Prefabs/Effect/Row0");
    auto effect = pool->GetPoolingObject(eGamePrefabType::Effect, "Row0");
    EXPECT_EQ(effect->path, "Prefabs/Effect/Row0");
    EXPECT_NE(effect, first[0]);
    pool->ReturnInPooling(effect);
    EXPECT_EQ(effect->go->parent(), pool->poolingContainer.get());
    EXPECT_EQ(Idle("Prefabs/UI/Row0"), 1u);
    // 70 rows plus the one effect named Row0; three rounds of takes added none.
    EXPECT_EQ(g_instancesMade, 71);
}

// A stack that the pool has just used for this key is gone after ClearAll, so the next take must
// look the key up anew. The test still holds the old record, so a new one can't share its address
// and the inequality is reliable.
TEST_F(PoolingManagerTest, AKeyTakenBeforeClearAllIsMadeAfreshAfterIt) {
    auto row = pool->GetPoolingObject(eGamePrefabType::UI, "PoolRow");
    pool->ReturnInPooling(row);
    pool->ClearAll();
    engine::Engine::Step();
    auto again = pool->GetPoolingObject(eGamePrefabType::UI, "PoolRow");
    ASSERT_TRUE(again && again->go);
    EXPECT_NE(again, row);
    EXPECT_EQ(g_instancesMade, 2);
    pool->ReturnInPooling(again);
    EXPECT_EQ(Idle("Prefabs/UI/PoolRow"), 1u);
    EXPECT_EQ(pool->GetPoolingObject(eGamePrefabType::UI, "PoolRow"), again);
}

// Switching an object on or off runs its callbacks, and one of them may empty the table in the
// middle of a pool operation. A stack found before the switch is then no longer valid, so the push
// has to find or create it afterwards.
TEST_F(PoolingManagerTest, ClearAllInsideAHandBackOrATakeSendsTheRecordToTheNewTable) {
    engine::Templates::Register("Prefabs/UI/Clearing", [](GameObject* parent) {
        auto* go = GameObject::Create("Clearing", parent);
        go->AddComponent<PoolClearer>();
        return go;
    });
    auto poi = pool->GetPoolingObject(eGamePrefabType::UI, "Clearing");
    auto* clearer = poi->go->GetComponent<PoolClearer>();
    clearer->onDisable = true;
    pool->ReturnInPooling(poi);  // switched off under the container: the table is emptied before the push
    clearer->onDisable = false;
    EXPECT_EQ(Idle("Prefabs/UI/Clearing"), 1u);
    EXPECT_EQ(poi->go->parent(), pool->uiPoolingContainer.get());

    clearer->onEnable = true;
    auto taken = pool->GetPoolingObject(eGamePrefabType::UI, "Clearing");  // emptied again as it is switched on
    clearer->onEnable = false;
    ASSERT_EQ(taken, poi);
    // Not even an empty stack is left for the key, yet the taken record survives because the
    // caller shares ownership of it.
    EXPECT_TRUE(pool->poolingDict.empty());
    pool->ReturnInPooling(taken);
    EXPECT_EQ(Idle("Prefabs/UI/Clearing"), 1u) << "the hand-back makes the key's stack again";
    EXPECT_EQ(pool->GetPoolingObject(eGamePrefabType::UI, "Clearing"), poi);
}

// The initial fill, with every template it asks for registered.
class PoolingFillTest : public PoolingManagerTest {
protected:
    // The base setup resets the engine, so it must run before these registrations. It also
    // supplies the unit template that the fill uses.
    void SetUp() override {
        PoolingManagerTest::SetUp();
        for (const char* path : {"Prefabs/UI/AllHeroItem", "Prefabs/Effect/StageTreasureItemEffect",
                                 "Prefabs/UI/Balloon", "Prefabs/UI/WorldMapIslandCloudItem",
                                 "Prefabs/UI/HeroSkillReadyItem", "Prefabs/UI/HeroSkillItem",
                                 "Prefabs/UI/HeroSkillItem2", "Prefabs/UI/CombatText", "Prefabs/Bullet/Bullet",
                                 "Prefabs/UI/HPBar"})
            RegisterTemplate(path);
        // Runs up to and including BloodArea, and builds each path with GetPrefabPath so that it
        // is spelled as the pool's own keys are.
        for (int v = 0; v <= static_cast<int>(eEffectType::BloodArea); ++v)
            RegisterTemplate(Util::GetPrefabPath(eGamePrefabType::Effect, codec::EnumName(static_cast<eEffectType>(v))));
    }
};

// Init does the first step itself, so one AllHeroItem is idle before any frame has run. The
// remaining steps are spread over later frames.
TEST_F(PoolingFillTest, FillMakesEveryInstanceAndItsProgressEndsAtExactlyOne) {
    pool->Init();
    EXPECT_FALSE(pool->finishedLoading);
    EXPECT_EQ(pool->progress, 0.0f) << "0 after the first step";
    EXPECT_EQ(Idle("Prefabs/UI/AllHeroItem"), 1u);

    float last = 0;
    int frames = 0;
    bool sawOneBeforeFinish = false;
    // The cap of 2000 frames turns a stalled fill into a failed assertion instead of an endless
    // loop.
    while (!pool->finishedLoading && frames < 2000) {
        engine::Engine::Step();
        ++frames;
        EXPECT_GE(pool->progress, last);
        last = pool->progress;
        if (pool->progress == 1.0f && !pool->finishedLoading) sawOneBeforeFinish = true;
    }
    ASSERT_TRUE(pool->finishedLoading);
    EXPECT_TRUE(sawOneBeforeFinish) << "the fill waits one frame after its last step";
    EXPECT_EQ(pool->progress, 1.0f);
    // This getter gives 0.8 when progress is 1, so code waiting for the end of the fill should
    // watch finishedLoading and not wait for 1 here.
    EXPECT_EQ(pool->GetProgress(), 0.8f);
    EXPECT_GT(frames, 100) << "the fill is spread over many frames";

    // Nothing has been taken yet, so the stacks together hold everything the fill made and their
    // sum can be compared with the declared total.
    size_t instances = 0;
    for (auto& [key, stack] : pool->poolingDict) {
        instances += stack.size();
        for (auto& poi : stack) {
            EXPECT_FALSE(poi->go->activeSelf());
            EXPECT_EQ(poi->go->parent(), pool->poolingContainer.get()) << key << ": fill instances wait in the general container";
        }
    }
    EXPECT_EQ(instances, static_cast<size_t>(PoolingManager::FILL_INSTANCES));
    EXPECT_EQ(Idle("Prefabs/UI/CombatText"), 300u);
    EXPECT_EQ(Idle("Prefabs/UI/HPBar"), 400u);
    EXPECT_EQ(Idle("Prefabs/Effect/ArcaneFlash2"), 5u);
    EXPECT_EQ(Idle("Prefabs/Effect/HellGate"), 5u);
    // Its template is registered by this fixture, so the 0 means the fill skips this effect, not
    // that loading it failed.
    EXPECT_EQ(Idle("Prefabs/Effect/BloodArea"), 0u);
    EXPECT_EQ(Idle("Prefabs/Effect/Bullet"), 0u);
    EXPECT_EQ(Idle("Prefabs/Unit/Dshaman2"), 2u);
    EXPECT_EQ(Idle("Prefabs/Unit/HeroAssassinStart"), 0u) << "markers get nothing";
    EXPECT_EQ(Idle("Prefabs/Unit/EnemyBufferEnd"), 0u);
    EXPECT_EQ(Idle("Prefabs/Unit/Kensai"), 0u);

    auto kensai = pool->GetPoolingObject(eGamePrefabType::Unit, "Kensai");
    ASSERT_TRUE(kensai) << "a unit kind that was not pre-created loads the unit template";

    auto bar = pool->GetPoolingObject(eGamePrefabType::UI, "HPBar");
    EXPECT_EQ(Idle("Prefabs/UI/HPBar"), 399u);
    pool->ReturnInPooling(bar);
    EXPECT_EQ(Idle("Prefabs/UI/HPBar"), 400u);
    // The fill parked this bar in the general container; its first hand-back moves it to the UI
    // one.
    EXPECT_EQ(bar->go->parent(), pool->uiPoolingContainer.get()) << "a UI instance of the fill goes back to the UI container";
}

// Instances made by the fill haven't been through a take, so this checks that their effects and
// timers are found on the first one as well.
TEST_F(PoolingFillTest, AFilledInstanceRestartsItsEffectsAndTimersWhenFirstTaken) {
    // Replaces the plain template from the setup, and has to come before Init so that the fill
    // builds from this one.
    engine::Templates::Register("Prefabs/Effect/ArcaneFlash2", [](GameObject* parent) {
        auto* go = GameObject::Create("ArcaneFlash2", parent);
        auto* glow = GameObject::Create("Glow", go);
        glow->AddComponent<engine::ParticleSystem>();
        glow->AddComponent<AutoDestroy>()->autoDestroyTime = 100;
        return go;
    });
    pool->Init();
    for (int i = 0; i < 2000 && !pool->finishedLoading; ++i) engine::Engine::Step();
    ASSERT_EQ(Idle("Prefabs/Effect/ArcaneFlash2"), 5u);
    const auto& idle = pool->poolingDict.at("Prefabs/Effect/ArcaneFlash2");
    // The back of the stack is the next record to come out, so these components belong to the
    // instance taken below. The search includes inactive objects because idle instances are
    // switched off.
    auto* sparks = idle.back()->go->GetComponentInChildren<engine::ParticleSystem>(true);
    auto* timer = idle.back()->go->GetComponentInChildren<AutoDestroy>(true);
    ASSERT_TRUE(sparks && timer);
    sparks->Stop();
    timer->sumTime = 5;
    auto poi = pool->GetPoolingObject(eGamePrefabType::Effect, "ArcaneFlash2");
    // The effect sits on Glow, whose parent is the instance's root; this confirms that the
    // expected record came out.
    ASSERT_EQ(poi->go.get(), sparks->gameObject()->parent());
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_EQ(timer->sumTime, 0);

    sparks->Stop();  // and again on the next take, from what the first one found
    timer->sumTime = 5;
    pool->ReturnInPooling(poi);
    EXPECT_EQ(pool->GetPoolingObject(eGamePrefabType::Effect, "ArcaneFlash2"), poi);
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_EQ(timer->sumTime, 0);
}

// Uses the base fixture, so most templates are missing. Progress still ends at 1, which means that
// a step counts even when it could not make an instance.
TEST_F(PoolingManagerTest, FillLogsMissingTemplatesAndStillFinishes) {
    pool->Init();  // only the unit template is registered here
    for (int i = 0; i < 2000 && !pool->finishedLoading; ++i) engine::Engine::Step();
    EXPECT_TRUE(pool->finishedLoading);
    EXPECT_EQ(pool->progress, 1.0f);
    // One line for each attempt: the fill tries all 20 balloons and doesn't give up on the path
    // after the first miss.
    EXPECT_EQ(engine::Debug::CountContaining("not found path:Prefabs/UI/Balloon", engine::LogLevel::Log), 20);
    EXPECT_EQ(engine::Debug::CountContaining("not found path:Prefabs/Unit/Unit", engine::LogLevel::Log), 0);
    EXPECT_EQ(Idle("Prefabs/Unit/Dshaman2"), 2u);
}

// Pins numeric values and counts, so that inserting or removing an enum entry, which shifts those
// after it, fails here.
TEST(UnitIdTest, BlocksAndMarkersMatchTheGameRules) {
    int markers = 0;
    std::set<std::string_view> names;
    for (eUnitID id : codec::EnumValues<eUnitID>()) {
        std::string_view name = codec::EnumName(id);
        names.insert(name);
        bool marker = name.find("Start") != std::string_view::npos || name.find("End") != std::string_view::npos;
        // Ids 0 to 532 are 533 values, and 498 unit kinds among them leave 35 markers.
        // EnemyBufferEnd is 533 and so stays out of this count, although its name marks it as one.
        if (marker && static_cast<int>(id) <= 532) ++markers;
    }
    EXPECT_EQ(codec::EnumCount<eUnitID>(), 537u);
    // As many distinct names as values, so no two ids share a name.
    EXPECT_EQ(names.size(), 537u);
    EXPECT_EQ(533 - markers, 498) << "unit kinds of the initial fill";
    EXPECT_EQ(static_cast<int>(eUnitID::HeroAssassinStart), 0);
    EXPECT_EQ(static_cast<int>(eUnitID::EnemyAssassinStart), 94);
    EXPECT_EQ(static_cast<int>(eUnitID::EnemyBufferEnd), 533);
    EXPECT_EQ(static_cast<int>(eUnitID::Kensai), 536);
    EXPECT_EQ(static_cast<int>(eEffectType::LevelUpEffect), 114);
    EXPECT_EQ(static_cast<int>(eEffectType::Max), 123);
    eUnitID parsed{};
    EXPECT_TRUE(codec::EnumParse("Dyoungeyestalk", parsed));
    EXPECT_EQ(static_cast<int>(parsed), 373);
}

}  // namespace
