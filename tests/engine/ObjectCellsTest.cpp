#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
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
