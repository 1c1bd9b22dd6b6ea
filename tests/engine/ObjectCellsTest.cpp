#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ObjectCells.h"
#include "engine/World.h"

namespace {

struct Taken {
    void* p;
    size_t size;
    unsigned char fill;
};

// Cells of many sizes (heap sizes among them) taken, some given back and taken again: no two live cells
// overlap and each keeps what was written into it.
TEST(ObjectCells, LiveCellsOfAnySizeKeepTheirBytes) {
    const size_t sizes[] = {1, 16, 17, 56, 64, 104, 256, 1000, 1024, 1025, 4096};
    std::vector<Taken> live;
    unsigned char next = 1;
    auto take = [&](size_t size) {
        void* p = engine::detail::TakeCell(size);
        std::memset(p, next, size);
        live.push_back({p, size, next++});
    };
    for (int round = 0; round < 300; ++round)
        for (size_t size : sizes) take(size);
    for (size_t i = 0; i < live.size(); i += 3) engine::detail::GiveCell(live[i].p, live[i].size);
    std::vector<Taken> kept;
    for (size_t i = 0; i < live.size(); ++i)
        if (i % 3 != 0) kept.push_back(live[i]);
    live = kept;
    for (int round = 0; round < 100; ++round)
        for (size_t size : sizes) take(size);

    for (const Taken& t : live) {
        const auto* bytes = static_cast<const unsigned char*>(t.p);
        for (size_t i = 0; i < t.size; ++i) ASSERT_EQ(bytes[i], t.fill) << "a cell of " << t.size << " bytes was overwritten";
    }
    for (const Taken& t : live) engine::detail::GiveCell(t.p, t.size);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCellsFromHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kCellsFromHeap = true;
#else
constexpr bool kCellsFromHeap = false;
#endif
#else
constexpr bool kCellsFromHeap = false;
#endif

// Once every cell of a size is back, whatever order a teardown gave them back in, the next takes start over
// at the first cell and go up in address order: two rounds that end that way take the same cells in turn.
TEST(ObjectCells, CellsAllGivenBackAreTakenAgainInAddressOrder) {
    if (kCellsFromHeap) GTEST_SKIP() << "under the address sanitizer cells come from the heap";
    constexpr size_t kSize = 1000;  // a size no engine object has
    auto round = [] {
        std::vector<void*> cells;
        for (int i = 0; i < 150; ++i) cells.push_back(engine::detail::TakeCell(kSize));
        return cells;
    };
    auto giveBackShuffled = [](std::vector<void*> cells) {
        for (size_t i = 0; i < cells.size(); ++i) std::swap(cells[i], cells[(i * 7919) % cells.size()]);
        for (void* p : cells) engine::detail::GiveCell(p, kSize);
    };
    giveBackShuffled(round());
    const std::vector<void*> first = round();
    giveBackShuffled(first);
    const std::vector<void*> second = round();
    EXPECT_EQ(second, first);
    size_t ascending = 0;
    for (size_t i = 1; i < first.size(); ++i)
        if (static_cast<char*>(first[i]) - static_cast<char*>(first[i - 1]) == 1008) ++ascending;
    EXPECT_GE(ascending, first.size() - 3) << "cells within a block follow one another";  // 65 to a block
    giveBackShuffled(second);
}

// With nothing left after a reset, the next objects take the slots in table order, whatever order the
// teardown freed them in: the same tree built twice gets the same ids in the same order.
TEST(ObjectCells, ObjectsAfterAResetTakeTheSlotsInTableOrder) {
    auto build = [] {
        std::vector<uint32_t> ids;
        engine::GameObject* root = engine::GameObject::Create("root");
        ids.push_back(root->InstanceId());
        for (int i = 0; i < 40; ++i) {
            engine::GameObject* child = engine::GameObject::Create("child");
            child->SetParent(root);
            ids.push_back(child->InstanceId());
            ids.push_back(child->AddComponent<engine::Behaviour>()->InstanceId());
        }
        return ids;
    };
    engine::Engine::Reset();
    const std::vector<uint32_t> first = build();
    engine::Engine::Reset();
    const std::vector<uint32_t> second = build();
    EXPECT_EQ(second, first);
    for (size_t i = 1; i < first.size(); ++i) EXPECT_LT(first[i - 1], first[i]);
    engine::Engine::Reset();
}

class Counted : public engine::Behaviour {
public:
    explicit Counted(int* alive) : alive_(alive) { ++*alive_; }
    ~Counted() override { --*alive_; }
    char payload[40] = {};

private:
    int* alive_;
};

// Engine objects live in those cells: a destroyed object's handle reads as gone even when a new object
// of the same size takes its cell at once.
TEST(ObjectCells, ADestroyedObjectsHandleStaysGoneWhenItsCellIsTaken) {
    engine::Engine::Reset();
    int alive = 0;
    auto* first = engine::GameObject::Create("first")->AddComponent<Counted>(&alive);
    engine::Ref<Counted> firstRef(first);
    engine::World::DestroyNow(first->gameObject());
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(firstRef);
    auto* second = engine::GameObject::Create("second")->AddComponent<Counted>(&alive);
    engine::Ref<Counted> secondRef(second);
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(secondRef.get(), second);
    EXPECT_EQ(alive, 1);
    engine::Engine::Reset();
    EXPECT_EQ(alive, 0);
}

class alignas(64) WideAligned : public engine::Behaviour {
public:
    float lanes[16] = {};
};

// A type aligned beyond the cells' 16 bytes still gets its own alignment.
TEST(ObjectCells, ATypeAlignedBeyondSixteenBytesKeepsItsAlignment) {
    engine::Engine::Reset();
    for (int i = 0; i < 8; ++i) {
        auto* c = engine::GameObject::Create("wide")->AddComponent<WideAligned>();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(c) % 64, 0u);
    }
    engine::Engine::Reset();
}

}  // namespace
