// The engine's component lookups against dynamic_cast: types with several bases, a target reached through a
// base class or a side interface, one complete type holding two Component parts, asked again (the remembered
// answers), and the scene searches' results and order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ComponentCast.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

// Has no tie to Component, so it can be reached from a Component pointer only by a cast across the
// complete object.
struct Named {
    virtual ~Named() = default;
    virtual std::string Label() const = 0;
};
// Its data takes up room, so a base listed after it starts further into the object and a correct
// cast has to change the address.
struct Padding {
    virtual ~Padding() = default;
    int words[5] = {};
};
class PlainPart : public engine::Component {};
class Script : public engine::Behaviour {};
class DeeperScript : public Script {};
// The Behaviour part away from the object's start, and a side interface after it.
class NamedScript : public Padding, public Script, public Named {
public:
    std::string Label() const override { return "named script"; }
};
// The opposite layout to NamedScript: the Component part comes first and the side interface lies
// behind the padding.
class NamedPart : public engine::Component, public Padding, public Named {
public:
    std::string Label() const override { return "named part"; }
};
// One complete type with two Component parts, each in its own Twin, and Named twice (ambiguous).
class Twin : public engine::Component {
public:
    virtual std::string Side() const = 0;
};
class LeftPart : public Twin, public Named {
public:
    std::string Side() const override { return "left"; }
    std::string Label() const override { return "left"; }
};
// The padding puts this Twin at another distance from the start of its class than the one in
// LeftPart, so an offset learnt from one does not fit the other.
class RightPart : public Padding, public Twin, public Named {
public:
    std::string Side() const override { return "right"; }
    std::string Label() const override { return "right"; }
};
// Holds two separate Component parts, as no base is virtual. A plain conversion to Component* is
// therefore ambiguous, and the tests go through LeftPart or RightPart to choose one.
class BothParts : public LeftPart, public RightPart {};

// Compares the pointers themselves and not just whether they are null, so an answer of the right
// type at the wrong address fails too. T may be const, and a null part has to give null.
template <class T>
void ExpectAsDynamicCast(const std::vector<engine::Component*>& parts, const char* target) {
    // The first pass goes through all the parts before any is asked again, so the second meets
    // remembered answers after other types have been asked for in between.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < parts.size(); ++i)
            EXPECT_EQ(engine::ComponentAs<T>(parts[i]), dynamic_cast<T*>(parts[i]))
                << target << ", part " << i << ", pass " << pass;
}

TEST(ComponentCast, AnswersAsDynamicCastDoes) {
    PlainPart plain;
    Script script;
    DeeperScript deeper;
    NamedScript namedScript;
    NamedPart namedPart;
    BothParts both;
    // The same object is listed twice, once through each of its Component parts, because the right
    // answer can depend on the part the question starts from.
    const std::vector<engine::Component*> parts = {
        &plain, &script, &deeper, &namedScript, &namedPart,
        static_cast<LeftPart*>(&both), static_cast<RightPart*>(&both), nullptr};
    ExpectAsDynamicCast<engine::Behaviour>(parts, "Behaviour");
    ExpectAsDynamicCast<Script>(parts, "Script");
    ExpectAsDynamicCast<DeeperScript>(parts, "DeeperScript");
    ExpectAsDynamicCast<Named>(parts, "Named");
    ExpectAsDynamicCast<const Named>(parts, "const Named");
    // Only the right half of BothParts has a Padding, so it is a single answer even when asked
    // from the left half, unlike Named, which occurs twice.
    ExpectAsDynamicCast<Padding>(parts, "Padding");
    ExpectAsDynamicCast<Twin>(parts, "Twin");
    ExpectAsDynamicCast<LeftPart>(parts, "LeftPart");
    ExpectAsDynamicCast<RightPart>(parts, "RightPart");
    ExpectAsDynamicCast<BothParts>(parts, "BothParts");
    ExpectAsDynamicCast<engine::Component>(parts, "Component");
}

TEST(ComponentCast, SameTypeThroughEachComponentPartGivesThatPartsAnswer) {
    BothParts both;
    engine::Component* left = static_cast<LeftPart*>(&both);
    engine::Component* right = static_cast<RightPart*>(&both);
    // Both parts report the same complete type, so an answer remembered by type alone would give
    // the left part's offset to the right one. Asking in turn, twice over, brings that out.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_NE(engine::ComponentAs<Twin>(left), nullptr);
        ASSERT_NE(engine::ComponentAs<Twin>(right), nullptr);
        EXPECT_EQ(engine::ComponentAs<Twin>(left)->Side(), "left");
        EXPECT_EQ(engine::ComponentAs<Twin>(right)->Side(), "right");
        EXPECT_EQ(engine::ComponentAs<BothParts>(right), &both);
        EXPECT_EQ(engine::ComponentAs<LeftPart>(right), static_cast<LeftPart*>(&both));  // across to the other part
        EXPECT_EQ(engine::ComponentAs<Named>(left), nullptr);  // two Named parts: none is the answer
    }
}

TEST(ComponentCast, SceneSearchesFindThroughBasesInOrder) {
    // The scene searches look at all objects, so leftovers from another test would appear in the
    // lists expected below.
    engine::Engine::Reset();
    auto* root = engine::GameObject::Create("root");
    root->AddComponent<PlainPart>();
    auto* first = root->AddComponent<NamedPart>();
    auto* deeper = root->AddComponent<DeeperScript>();
    auto* child = engine::GameObject::Create("child", root);
    auto* childNamed = child->AddComponent<NamedScript>();
    auto* off = engine::GameObject::Create("off", root);
    auto* offScript = off->AddComponent<Script>();
    // The object keeps its Script but is inactive, which separates the default search from the one
    // that asks for inactive objects as well.
    off->SetActive(false);

    EXPECT_EQ(root->GetComponent<Named>()->Label(), "named part");
    EXPECT_EQ(root->GetComponent<Script>(), deeper);  // a DeeperScript found as its base
    // The child's own NamedScript is not a NamedPart, so the search has to go on to the parent.
    EXPECT_EQ(child->GetComponentInParent<NamedPart>(), first);
    EXPECT_EQ(root->GetComponents<Named>(), (std::vector<Named*>{first}));
    EXPECT_EQ(engine::FindObjectsOfType<Script>(),
              (std::vector<Script*>{deeper, static_cast<Script*>(childNamed)}));
    // The argument true lets inactive objects in, which adds offScript after the two found before.
    EXPECT_EQ(engine::FindObjectsOfType<Script>(true),
              (std::vector<Script*>{deeper, static_cast<Script*>(childNamed), offScript}));
    std::vector<std::string> labels;
    // The object's own components are included and come before those of its child.
    for (Named* n : root->GetComponentsInChildren<Named>()) labels.push_back(n->Label());
    EXPECT_EQ(labels, (std::vector<std::string>{"named part", "named script"}));
    EXPECT_EQ(engine::FindObjectOfType<DeeperScript>(), deeper);
    // The parent has a PlainPart, but this lookup stays on the object itself and does not climb.
    EXPECT_EQ(off->GetComponent<PlainPart>(), nullptr);
    engine::Engine::Reset();
}

}  // namespace
