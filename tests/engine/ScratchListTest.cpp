#include <gtest/gtest.h>

#include "engine/ScratchList.h"

namespace {

// Nested walks each hold a list of their own; a list handed back comes empty with its room to the next walk.
TEST(ScratchList, NestedWalksBorrowListsOfTheirOwnAndTheRoomIsReused) {
    const int* outerRoom = nullptr;
    {
        engine::ScratchList<int> outer;
        outer->assign({1, 2, 3});
        outerRoom = outer->data();
        {
            engine::ScratchList<int> inner;
            EXPECT_TRUE(inner->empty());
            inner->assign({7});
            EXPECT_NE(inner->data(), outer->data());
        }
        EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3}));  // the inner walk left the outer one's list alone
    }
    engine::ScratchList<int> next;
    EXPECT_TRUE(next->empty());
    EXPECT_GE(next->capacity(), 3u);
    EXPECT_EQ(next->data(), outerRoom);  // the last list handed back is the first taken
}

}  // namespace
