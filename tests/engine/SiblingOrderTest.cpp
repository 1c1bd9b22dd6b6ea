// The order of an object's children and of the scene's roots as objects are made, moved, reordered and
// destroyed: a pool's container hands out and takes back objects from anywhere in a list of thousands.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace {

using engine::GameObject;

class SiblingOrder : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
};

std::vector<std::string> NamesOf(std::span<GameObject* const> list) {
    std::vector<std::string> names;
    for (const GameObject* g : list) names.push_back(g->name());
    return names;
}

std::vector<GameObject*> Plain(std::span<GameObject* const> list) { return {list.begin(), list.end()}; }

TEST_F(SiblingOrder, ObjectsTakenOutAndPutBackKeepTheOthersInOrder) {
    GameObject* pool = GameObject::Create("pool");
    GameObject* field = GameObject::Create("field");
    std::vector<GameObject*> made;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) made.push_back(GameObject::Create(name, pool));
    made[2]->SetParent(field, false);  // c out
    made[0]->SetParent(field, false);  // a out
    made[4]->SetParent(field, false);  // e out
    EXPECT_EQ(NamesOf(pool->children()), (std::vector<std::string>{"b", "d", "f"}));
    EXPECT_EQ(made[5]->GetSiblingIndex(), 2);
    made[2]->SetParent(pool, false);  // c back, at the end
    EXPECT_EQ(NamesOf(pool->children()), (std::vector<std::string>{"b", "d", "f", "c"}));
    EXPECT_EQ(NamesOf(field->children()), (std::vector<std::string>{"a", "e"}));
    made[5]->SetAsFirstSibling();
    EXPECT_EQ(NamesOf(pool->children()), (std::vector<std::string>{"f", "b", "d", "c"}));
    EXPECT_EQ(made[3]->GetSiblingIndex(), 2);
    EXPECT_EQ(made[2]->GetSiblingIndex(), 3);
    engine::DestroyImmediate(made[1]);
    made[3]->SetParent(nullptr, false);  // d becomes the last root
    EXPECT_EQ(NamesOf(pool->children()), (std::vector<std::string>{"f", "c"}));
    EXPECT_EQ(NamesOf(engine::World::roots), (std::vector<std::string>{"pool", "field", "d"}));
    EXPECT_EQ(made[3]->GetSiblingIndex(), 2);
    field->SetAsLastSibling();
    EXPECT_EQ(NamesOf(engine::World::roots), (std::vector<std::string>{"pool", "d", "field"}));
}

// Many random moves, reorderings, makings and destructions among three containers and the roots, each
// checked against plain lists kept beside them.
TEST_F(SiblingOrder, EveryListFollowsAMixOfMovesReordersAndDestructions) {
    std::mt19937 random(61);
    std::vector<GameObject*> containers;
    std::vector<std::vector<GameObject*>> kept(4);  // the three containers' children, then the roots
    for (int i = 0; i < 3; ++i) {
        containers.push_back(GameObject::Create("container" + std::to_string(i)));
        kept[3].push_back(containers.back());
    }
    std::vector<GameObject*> items;
    int made = 0;
    auto listOf = [&](GameObject* parent) -> std::vector<GameObject*>& {
        for (size_t i = 0; i < containers.size(); ++i)
            if (containers[i] == parent) return kept[i];
        return kept[3];
    };
    auto make = [&] {
        GameObject* parent = containers[random() % 3];
        items.push_back(GameObject::Create("item" + std::to_string(made++), parent));
        listOf(parent).push_back(items.back());
    };
    for (int i = 0; i < 60; ++i) make();

    for (int step = 0; step < 3000; ++step) {
        const unsigned kind = random() % 10;
        if (items.empty() || kind == 0) {
            make();
            continue;
        }
        const size_t which = random() % items.size();
        GameObject* item = items[which];
        std::vector<GameObject*>& from = listOf(item->parent());
        if (kind <= 5) {  // move, mostly into a container, sometimes to the roots
            const unsigned to = random() % 4;
            GameObject* parent = to < 3 ? containers[to] : nullptr;
            item->SetParent(parent, random() % 2 == 0);
            if (parent != item->parent()) continue;
            std::vector<GameObject*>& into = listOf(parent);
            if (&into != &from) {
                from.erase(std::find(from.begin(), from.end(), item));
                into.push_back(item);
            }
        } else if (kind <= 8) {  // a new place among its siblings, past either end too
            const int index = static_cast<int>(random() % (from.size() + 3)) - 1;
            item->SetSiblingIndex(index);
            from.erase(std::find(from.begin(), from.end(), item));
            const int clamped = std::clamp(index, 0, static_cast<int>(from.size()));
            from.insert(from.begin() + clamped, item);
        } else {
            engine::DestroyImmediate(item);
            from.erase(std::find(from.begin(), from.end(), item));
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(which));
        }
        for (size_t i = 0; i < containers.size(); ++i) ASSERT_EQ(Plain(containers[i]->children()), kept[i]) << "step " << step;
        ASSERT_EQ(Plain(engine::World::roots), kept[3]) << "step " << step;
        if (step % 50 == 0) {
            for (const auto& list : kept)
                for (size_t i = 0; i < list.size(); ++i) ASSERT_EQ(list[i]->GetSiblingIndex(), static_cast<int>(i));
        }
    }
}

}  // namespace
