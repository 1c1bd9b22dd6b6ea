// World positions through chains of parents: unturned, unscaled links pass values through unchanged, a
// turned or scaled link does the full arithmetic, and a -0 comes out as the full arithmetic makes it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/PlatformReset.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

class TransformChain : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ResetPlatform(); }
    void TearDown() override { engine::Engine::Reset(); }
};

TEST_F(TransformChain, PlainLinksAddTheirPositions) {
    GameObject* root = GameObject::Create("Root");
    root->transform().SetLocalPosition({10, 20, 0});
    GameObject* child = GameObject::Create("Child", root);
    child->transform().SetLocalPosition({1.5f, -2, 0});
    GameObject* leaf = GameObject::Create("Leaf", child);
    leaf->transform().SetLocalPosition({0.25f, 0.5f, 3});
    EXPECT_EQ(leaf->transform().position(), (Vector3{11.75f, 18.5f, 3}));
    EXPECT_EQ(child->transform().TransformPoint({1, 1, 1}), (Vector3{12.5f, 19, 1}));
}

TEST_F(TransformChain, ATurnedAndScaledParentTurnsAndScalesWhatIsBelowIt) {
    GameObject* root = GameObject::Create("Root");
    root->transform().SetLocalPosition({10, 0, 0});
    root->transform().SetLocalRotation(Quaternion{0, 0, 1, 0});  // half a turn about z
    root->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("Child", root);
    child->transform().SetLocalPosition({1, 2, 3});
    EXPECT_EQ(child->transform().position(), (Vector3{8, -4, 6}));
    const Quaternion turned = child->transform().rotation();
    EXPECT_EQ(turned.z, 1.0f);
    EXPECT_EQ(turned.w, 0.0f);
    EXPECT_EQ(child->transform().lossyScale(), (Vector3{2, 2, 2}));
}

TEST_F(TransformChain, ANegativeZeroComesOutAsTheFullArithmeticMakesIt) {
    // Unturned root at (-0, 0, 0), child at (-0, 1, -0): the rotation's sums give (+0, 1, +0), and the root's
    // -0 plus that +0 is +0. Passing the child's -0 through unchanged would give -0.
    GameObject* root = GameObject::Create("Root");
    root->transform().SetLocalPosition({-0.0f, 0, 0});
    GameObject* child = GameObject::Create("Child", root);
    child->transform().SetLocalPosition({-0.0f, 1, -0.0f});
    const Vector3 p = child->transform().position();
    EXPECT_EQ(p, (Vector3{0, 1, 0}));
    EXPECT_FALSE(std::signbit(p.x));
    EXPECT_FALSE(std::signbit(p.z));
}

TEST_F(TransformChain, AnInfiniteLocalUnderAnUnturnedParentComesOutAsTheFullArithmeticMakesIt) {
    // The rotation's sums multiply the infinite y by zero: NaN in x and z. Passing the local through
    // unchanged would give (1, inf, 0).
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    child->transform().SetLocalPosition({1, INFINITY, 0});
    const Vector3 p = child->transform().position();
    EXPECT_TRUE(std::isnan(p.x));
    EXPECT_TRUE(std::isnan(p.z));
}

// World values are kept between reads; every change above a transform reaches it: a parent's position,
// turn or scale, a new parent, an object taken out of its parent, and a -0 set over a +0.
TEST_F(TransformChain, KeptWorldValuesFollowEveryChangeAbove) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root);
    mid->transform().SetLocalPosition({1, 0, 0});
    GameObject* leaf = GameObject::Create("Leaf", mid);
    leaf->transform().SetLocalPosition({0, 2, 0});
    EXPECT_EQ(leaf->transform().position(), (Vector3{1, 2, 0}));

    root->transform().SetLocalPosition({10, 0, 0});
    EXPECT_EQ(leaf->transform().position(), (Vector3{11, 2, 0}));
    mid->transform().SetLocalScale({3, 3, 1});
    EXPECT_EQ(leaf->transform().position(), (Vector3{11, 6, 0}));
    EXPECT_EQ(leaf->transform().lossyScale(), (Vector3{3, 3, 1}));
    root->transform().SetLocalRotation(Quaternion{0, 0, 1, 0});  // half a turn about z
    EXPECT_EQ(leaf->transform().position(), (Vector3{9, -6, 0}));
    EXPECT_EQ(leaf->transform().rotation().z, 1.0f);

    GameObject* other = GameObject::Create("Other");
    other->transform().SetLocalPosition({0, 100, 0});
    mid->SetParent(other, false);
    EXPECT_EQ(leaf->transform().position(), (Vector3{1, 106, 0}));
    EXPECT_EQ(leaf->transform().rotation().w, 1.0f);
    mid->SetParent(nullptr, false);
    EXPECT_EQ(leaf->transform().position(), (Vector3{1, 6, 0}));
    engine::DestroyImmediate(other);

    GameObject* lone = GameObject::Create("Lone");
    EXPECT_FALSE(std::signbit(lone->transform().position().x));
    lone->transform().SetLocalPosition({-0.0f, 0, 0});
    EXPECT_TRUE(std::signbit(lone->transform().position().x)) << "a -0 is a new value, though it equals +0";
}

// A reader that finds the version it saw finds the values it saw: every change above moves it on, a value
// set again with the same bits does not, and no transform is ever given a version another had.
TEST_F(TransformChain, TheFrameVersionMovesWithEveryChangeThatReachesATransform) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    GameObject* other = GameObject::Create("Other");
    const auto read = [](GameObject* g) {
        g->transform().position();
        return g->transform().frameVersion();
    };
    uint64_t seen = read(child);
    uint64_t last = Transform::lastFrameVersion();
    root->transform().SetLocalPosition({0, 0, 0});  // the same bits
    EXPECT_EQ(read(child), seen);
    EXPECT_EQ(Transform::lastFrameVersion(), last) << "nothing changed, so no version anywhere moved";
    const std::function<void()> changes[] = {
        [&] { root->transform().SetLocalPosition({1, 0, 0}); },
        [&] { root->transform().SetLocalScale({2, 2, 2}); },
        [&] { root->transform().SetLocalRotation(Quaternion{0, 0, 1, 0}); },
        [&] { child->transform().SetLocalPosition({0, 3, 0}); },
        [&] { child->SetParent(other, true); },
        [&] { other->transform().SetLocalPosition({5, 0, 0}); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        const uint64_t now = read(child);
        EXPECT_NE(now, seen) << "change " << i;
        EXPECT_NE(Transform::lastFrameVersion(), last) << "change " << i << ": the last version given stood still";
        seen = now;
        last = Transform::lastFrameVersion();
    }
    const uint64_t gone = read(other);
    engine::Engine::Reset();
    EXPECT_NE(read(GameObject::Create("New")), gone);
}

// The watched signal: a watched transform whose version was read moves it with its next change, one above it
// included, even where the change first passes a transform never read; a change that reaches no watched
// transform leaves it standing.
TEST_F(TransformChain, TheWatchedVersionMovesWithEveryChangeThatReachesAWatchedTransformRead) {
    GameObject* root = GameObject::Create("Root");
    GameObject* middle = GameObject::Create("Middle", root);
    GameObject* watched = GameObject::Create("Watched", middle);
    GameObject* beside = GameObject::Create("Beside", root);
    GameObject* other = GameObject::Create("Other");
    watched->transform().Watch();
    const auto readAll = [&] {
        for (GameObject* g : {root, middle, watched, beside, other}) g->transform().currentFrameVersion();
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool moves;
    };
    const Change changes[] = {
        {"an unwatched object moves", [&] { other->transform().SetLocalPosition({1, 0, 0}); }, false},
        {"another child of the root moves", [&] { beside->transform().SetLocalPosition({0, 1, 0}); }, false},
        {"the same bits are set again", [&] { watched->transform().SetLocalPosition({0, 0, 0}); }, false},
        {"the watched transform moves", [&] { watched->transform().SetLocalPosition({0, 2, 0}); }, true},
        {"its parent turns", [&] { middle->transform().SetLocalRotation(Quaternion{0, 0, 1, 0}); }, true},
        {"the root is scaled", [&] { root->transform().SetLocalScale({2, 2, 2}); }, true},
        {"it is put under another parent", [&] { watched->SetParent(other, true); }, true},
        {"its new parent moves", [&] { other->transform().SetLocalPosition({3, 0, 0}); }, true},
    };
    for (const Change& c : changes) {
        readAll();
        const uint64_t before = Transform::watchedVersion();
        c.apply();
        EXPECT_EQ(Transform::watchedVersion() != before, c.moves) << c.what;
    }
    // Read only below: the parent left stale still passes the next change above on to it.
    watched->SetParent(middle, true);
    watched->transform().currentFrameVersion();
    root->transform().SetLocalPosition({7, 0, 0});  // marks the chain, the watched one read last
    watched->transform().currentFrameVersion();     // the parent's frame worked out through it
    const uint64_t before = Transform::watchedVersion();
    root->transform().SetLocalPosition({8, 0, 0});
    EXPECT_NE(Transform::watchedVersion(), before) << "a change above after a read through the chain";
}

// Deep chains of turned, scaled and plain links with zeros of both signs: every link's world values are the
// ones the plain formulas give link by link (parent position + parent rotation * (parent scale * local)), bit
// for bit.
TEST_F(TransformChain, DeepChainsGiveWhatThePlainFormulasGiveBitForBit) {
    uint32_t seed = 31;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    auto pick = [&next](std::initializer_list<float> values) { return *(values.begin() + next() % values.size()); };
    auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (int chain = 0; chain < 20; ++chain) {
        engine::Engine::Reset();
        GameObject* parent = nullptr;
        Vector3 position, scale{1, 1, 1};
        Quaternion rotation;
        for (int depth = 0; depth < 14; ++depth) {
            GameObject* link = GameObject::Create("Link", parent);
            const Vector3 local{pick({0.0f, -0.0f, 3.5f, -12.25f}), pick({0.0f, -0.0f, 1.0f, 640.0f}), pick({0.0f, -0.0f, -2.0f})};
            link->transform().SetLocalPosition(local);
            if (next() % 4 == 0) link->transform().SetLocalRotation(Quaternion{0, 0, 0.6f, 0.8f});
            if (next() % 5 == 0) link->transform().SetLocalScale({pick({2.0f, 0.5f, -1.0f}), 1, pick({1.0f, 0.25f})});
            // The plain formulas, one link at a time.
            if (parent) {
                position = position + rotation * Vector3::Scale(scale, local);
                rotation = rotation * link->transform().localRotation();
                scale = Vector3::Scale(scale, link->transform().localScale());
            } else {
                position = local;
                rotation = link->transform().localRotation();
                scale = link->transform().localScale();
            }
            const Vector3 got = link->transform().position();
            SCOPED_TRACE(testing::Message() << "chain " << chain << " depth " << depth);
            ASSERT_TRUE(same(got.x, position.x) && same(got.y, position.y) && same(got.z, position.z))
                << got.x << "," << got.y << "," << got.z << " against " << position.x << "," << position.y << "," << position.z;
            const Quaternion turned = link->transform().rotation();
            ASSERT_TRUE(same(turned.x, rotation.x) && same(turned.y, rotation.y) && same(turned.z, rotation.z) && same(turned.w, rotation.w));
            const Vector3 s = link->transform().lossyScale();
            ASSERT_TRUE(same(s.x, scale.x) && same(s.y, scale.y) && same(s.z, scale.z));
            parent = link;
        }
    }
}

}  // namespace
