#include <gtest/gtest.h>

#include "support/PlatformReset.h"

TEST(PlatformReset, LeavesAnEmptyWorldAndStore) {
    engine::Settings::SetInt("k", 3);
    engine::GameObject::Create("left over");
    testsupport::ResetPlatform();
    EXPECT_FALSE(engine::Settings::HasKey("k"));
    EXPECT_TRUE(engine::RootObjects().empty());
}
