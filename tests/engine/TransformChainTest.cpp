// World positions through chains of parents: unturned, unscaled links pass values through unchanged, a
// turned or scaled link does the full arithmetic, and a -0 comes out as the full arithmetic makes it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/PlatformReset.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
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

}  // namespace
