/*
 * Exercises the scene-tree helpers of Util on small object trees: layer walks, paths, reparenting,
 * activation and destruction, particle order and creation from templates. The fixture starts a
 * test from a reset engine, an empty log and a known Util::currentLayer. The table tests build a
 * fresh tree per row, run one walk from its root, compare the layer of every level and destroy the
 * tree before the next row.
 */
#include <gtest/gtest.h>

#include "core/UtilScene.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Templates.h"

using engine::GameObject;

namespace {

// Objects hold their layer as a plain int, so an enumerator needs this cast before it is set or
// compared.
constexpr int L(eLayerType t) { return static_cast<int>(t); }

class UtilSceneTest : public ::testing::Test {
protected:
    // The engine, its log and Util::currentLayer outlive a single test. Without this reset, a
    // layer left by one test or a line it logged could change what the next one reads or counts.
    void SetUp() override {
        engine::Engine::Reset();
        engine::Debug::Clear();
        Util::currentLayer = eLayerType::UI;
    }
    void TearDown() override { engine::Engine::Reset(); }

    // root(layer) -> child(layer) -> grandchild(layer)
    static GameObject* Chain(const char* rootName, int rootLayer, int childLayer, int grandchildLayer) {
        auto* root = GameObject::Create(rootName);
        root->SetLayer(rootLayer);
        auto* child = GameObject::Create("child", root);
        child->SetLayer(childLayer);
        GameObject::Create("grandchild", child)->SetLayer(grandchildLayer);
        return root;
    }
    // Index 0 is enough because Chain gives the root and the child one child each.
    static int ChildLayer(GameObject* root) { return root->GetChild(0)->layer(); }
    static int GrandchildLayer(GameObject* root) { return root->GetChild(0)->GetChild(0)->layer(); }
};

// Comparing all three levels shows where a walk stopped as well as what it moved. With the child
// on 21, walking to UI turns 0, 21, 0 into UI, 21, 0: the grandchild keeps its layer because the
// walk does not go below a spared child.
TEST_F(UtilSceneTest, LayerWalksSpareProtectedPartsAsTheirRulesSay) {
    struct Case {
        const char* what;
        const char* rootName;
        int root, child, grandchild;  // layers before
        bool force;                   // ForceSetLayer instead of SetLayer(false)
        eLayerType lt;
        int wantRoot, wantChild, wantGrandchild;
    };
    const int ui = L(eLayerType::UI), mb = L(eLayerType::MessageBox), dflt = 0;
    // GuildUIUnit is layer 21 and GuildNameUI is 22, as the rows walking to them expect. Layer 22
    // counts by position: a child on it takes the new layer and is walked on, while a walked root
    // on it stops everything.
    const Case cases[] = {
        {"AssetInfo stops SetLayer entirely", "AssetInfo", ui, ui, ui, false, eLayerType::MessageBox, ui, ui, ui},
        {"AssetInfo does not stop ForceSetLayer", "AssetInfo", ui, ui, ui, true, eLayerType::MessageBox, mb, mb, mb},
        {"Exclude stops both walks", "Exclude", ui, ui, ui, true, eLayerType::MessageBox, ui, ui, ui},
        {"a child on 21 keeps its subtree", "x", dflt, 21, dflt, false, eLayerType::UI, ui, 21, dflt},
        {"a child on 20 keeps its subtree (forced walk too)", "x", dflt, 20, dflt, true, eLayerType::UI, ui, 20, dflt},
        {"a child on 22 moves and is walked in turn", "x", dflt, 22, dflt, false, eLayerType::UI, ui, ui, ui},
        {"walking to 22 reaches the whole subtree", "x", ui, ui, ui, false, eLayerType::GuildNameUI, 22, 22, 22},
        {"walking to 21 moves only the object and its children", "x", ui, ui, ui, false, eLayerType::GuildUIUnit, 21,
         21, ui},
        {"a protected walked object stops the walk", "x", 22, ui, ui, false, eLayerType::MessageBox, 22, ui, ui},
    };
    for (const Case& c : cases) {
        GameObject* root = Chain(c.rootName, c.root, c.child, c.grandchild);
        if (c.force)
            Util::ForceSetLayer(&root->transform(), c.lt);
        else
            Util::SetLayer(&root->transform(), c.lt, false);
        EXPECT_EQ(root->layer(), c.wantRoot) << c.what;
        EXPECT_EQ(ChildLayer(root), c.wantChild) << c.what;
        EXPECT_EQ(GrandchildLayer(root), c.wantGrandchild) << c.what;
        // Destroyed at once rather than at the end of the frame, so no row leaves its tree behind
        // for the next.
        engine::DestroyImmediate(root);
    }
}

// A named object below the walked one takes the layer with its siblings; whether the walk goes on below it
// is its name's rule.
TEST_F(UtilSceneTest, ANamedChildTakesTheLayerAndStopsOnlyTheWalksItsNameStops) {
    struct Case {
        const char* what;
        const char* childName;
        bool force;  // ForceSetLayer instead of SetLayer(false)
        // The root, the named child and the sibling must move in every row, so only the
        // grandchild's layer tells the rules apart.
        int wantGrandchild;
    };
    const int ui = L(eLayerType::UI), mb = L(eLayerType::MessageBox);
    const Case cases[] = {
        {"AssetInfo below stops SetLayer under it", "AssetInfo", false, ui},
        {"AssetInfo below does not stop ForceSetLayer", "AssetInfo", true, mb},
        {"Exclude below stops ForceSetLayer under it", "Exclude", true, ui},
        {"Exclude below stops SetLayer under it", "Exclude", false, ui},
    };
    for (const Case& c : cases) {
        auto* root = GameObject::Create("root");
        auto* named = GameObject::Create(c.childName, root);
        // Shows that a stop at the named child ends that branch alone and not the walk over the
        // other children.
        auto* sibling = GameObject::Create("sibling", root);
        auto* grandchild = GameObject::Create("grandchild", named);
        // Everything starts on UI, so a grandchild still on UI afterwards is one the walk did not
        // reach.
        for (GameObject* g : {root, named, sibling, grandchild}) g->SetLayer(ui);
        if (c.force)
            Util::ForceSetLayer(&root->transform(), eLayerType::MessageBox);
        else
            Util::SetLayer(&root->transform(), eLayerType::MessageBox, false);
        EXPECT_EQ(root->layer(), mb) << c.what;
        EXPECT_EQ(named->layer(), mb) << c.what;
        EXPECT_EQ(sibling->layer(), mb) << c.what;
        EXPECT_EQ(grandchild->layer(), c.wantGrandchild) << c.what;
        engine::DestroyImmediate(root);
    }
}

// With true as its last argument SetLayer passes over the layer rules, so 21 and 22 both become
// MessageBox, and over the name rule too: the AssetInfo root, which stops the unforced walk, goes
// to UI.
TEST_F(UtilSceneTest, ForcedSetLayerMovesProtectedChildrenButNotANamedRoot) {
    GameObject* root = Chain("x", 0, 21, 22);
    Util::SetLayer(&root->transform(), eLayerType::MessageBox, true);
    EXPECT_EQ(ChildLayer(root), L(eLayerType::MessageBox));
    EXPECT_EQ(GrandchildLayer(root), L(eLayerType::MessageBox));
    // The forced walk also leaves its layer in Util::currentLayer, the value SetToCurrentLayer
    // works from. SetUp put UI there, so the change is visible.
    EXPECT_EQ(Util::currentLayer, eLayerType::MessageBox);

    GameObject* named = Chain("AssetInfo", 21, 0, 0);
    Util::SetLayer(&named->transform(), eLayerType::UI, true);
    EXPECT_EQ(named->layer(), L(eLayerType::UI)) << "setForce skips the stop test";
}

// The layer comes from Util::currentLayer, which must therefore be set before the call. The tree
// joins the name that stops both other walks with layers 20, 21 and 22, and still every level ends
// on Popup.
TEST_F(UtilSceneTest, SetToCurrentLayerSparesNothing) {
    GameObject* root = Chain("Exclude", 20, 21, 22);
    Util::currentLayer = eLayerType::Popup;
    Util::SetToCurrentLayer(&root->transform());
    EXPECT_EQ(root->layer(), L(eLayerType::Popup));
    EXPECT_EQ(ChildLayer(root), L(eLayerType::Popup));
    EXPECT_EQ(GrandchildLayer(root), L(eLayerType::Popup));
}

// The overload for a transform gives the path without a leading slash and the one for an object
// gives it with one, so the two results cannot be compared with each other.
TEST_F(UtilSceneTest, ObjectPathsOfNodeAndObject) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a);
    auto* c = GameObject::Create("c", b);
    EXPECT_EQ(Util::GetGameObjectPath(&c->transform()), "a/b/c");
    EXPECT_EQ(Util::GetGameObjectPath(c), "/a/b/c");
    EXPECT_EQ(Util::GetGameObjectPath(a), "/a");
}

TEST_F(UtilSceneTest, SetParentUnderAMessageBoxPathMovesTheNewParentsTreeFirst) {
    auto* stack = GameObject::Create("MessageBoxManager");
    auto* window = GameObject::Create("Window", stack);
    auto* row = GameObject::Create("Row", window);
    auto* moving = GameObject::Create("Moving");
    moving->SetLayer(L(eLayerType::UI));
    moving->transform().SetPosition({3, 4, 0});
    // The new parent stands away from the origin so that a kept local position would show: (3, 4,
    // 0) under (1, 1, 0) would end up at (4, 5, 0).
    window->transform().SetPosition({1, 1, 0});

    Util::SetParent(moving, &window->transform());
    EXPECT_EQ(moving->parent(), window);
    EXPECT_EQ(window->layer(), L(eLayerType::MessageBox));
    EXPECT_EQ(row->layer(), L(eLayerType::MessageBox));
    EXPECT_EQ(moving->layer(), L(eLayerType::UI)) << "the walk runs before the move";
    EXPECT_EQ(moving->transform().position(), engine::Vector3(3, 4, 0)) << "world position kept";
    EXPECT_EQ(stack->layer(), 0) << "only the new parent's subtree";
}

TEST_F(UtilSceneTest, ActivationAndDestructionWalks) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", root);
    auto* grandchild = GameObject::Create("grandchild", child);

    // The first flag is the state to set, the second whether it also goes below the direct
    // children. activeSelf reads an object's own flag, so the grandchild stays true under an
    // inactive parent until the second call.
    Util::SetActiveChild(root, false, false);
    EXPECT_FALSE(child->activeSelf());
    EXPECT_TRUE(grandchild->activeSelf());
    Util::SetActiveChild(root, false, true);
    EXPECT_FALSE(grandchild->activeSelf());
    EXPECT_TRUE(root->activeSelf());

    // The Refs turn false once their objects are gone, so they can still be tested after the frame
    // step, when the raw pointers must not be used.
    engine::Ref<GameObject> c(child), g(grandchild);
    Util::DestroyChild(root, true);
    EXPECT_TRUE(c && g) << "destruction is deferred to the end of the frame";
    EXPECT_EQ(root->childCount(), 1u);
    // Ends the frame and with it the wait of the deferred destruction; the grandchild goes
    // together with its parent.
    engine::Engine::Step();
    EXPECT_FALSE(c);
    EXPECT_FALSE(g);
    EXPECT_EQ(root->childCount(), 0u);
}

// A child's own particle system is what lets the recurring walk go below it: burst has one, so its
// sparks get 50, while plain has none and the system under it is not reached.
TEST_F(UtilSceneTest, ParticleOrderReachesOnlyThroughChildrenThatDrawParticles) {
    auto* root = GameObject::Create("root");
    auto* burst = GameObject::Create("burst", root);
    auto* burstSparks = GameObject::Create("sparks", burst)->AddComponent<engine::ParticleSystem>();
    auto* burstOwn = burst->AddComponent<engine::ParticleSystem>();
    auto* plain = GameObject::Create("plain", root);
    auto* hidden = GameObject::Create("hidden", plain)->AddComponent<engine::ParticleSystem>();
    // Differs from the default 0 and from both orders set below, so any write to it would show.
    hidden->sortingOrder = 3;

    Util::SetParticleSortLayerOrder(root, 40, false);
    EXPECT_EQ(burstOwn->sortingOrder, 40);
    EXPECT_EQ(burstSparks->sortingOrder, 0) << "without recurrence only the direct children";
    Util::SetParticleSortLayerOrder(root, 50, true);
    EXPECT_EQ(burstSparks->sortingOrder, 50);
    EXPECT_EQ(hidden->sortingOrder, 3) << "a child without particles ends its branch";
}

TEST_F(UtilSceneTest, CreateGameObjectFromTemplatesAndTheMissingCase) {
    // The path is the type's folder and then the name. A template has to be registered under this
    // same form for CreateGameObject to find it.
    EXPECT_EQ(Util::GetPrefabPath(eGamePrefabType::UI, "FadeInOut"), "Prefabs/UI/FadeInOut");
    // The template hands back an inactive object, so finding it active later shows that
    // CreateGameObject switches it on.
    engine::Templates::Register("Prefabs/Effect/Spark", [](GameObject* parent) {
        auto* go = GameObject::Create("Spark", parent);
        go->SetActive(false);
        return go;
    });
    EXPECT_TRUE(Util::IsExistPrefab("Prefabs/Effect/Spark"));
    GameObject* spark = Util::CreateGameObject(eGamePrefabType::Effect, "Spark");
    // An assertion that ends the test, because the next lines read through the pointer.
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(spark->activeSelf());
    EXPECT_EQ(spark->parent(), nullptr);

    EXPECT_EQ(Util::CreateGameObject(eGamePrefabType::UI, "Nothing"), nullptr);
    // A missing template gives null and exactly one ordinary log line, with no error. The count is
    // exact because SetUp emptied the log.
    EXPECT_EQ(engine::Debug::CountContaining("Error CreateGameObject, path:Prefabs/UI/Nothing, name:Nothing",
                                             engine::LogLevel::Log),
              1);
    EXPECT_EQ(engine::Debug::CountContaining("Nothing", engine::LogLevel::Error), 0);
}

}  // namespace
