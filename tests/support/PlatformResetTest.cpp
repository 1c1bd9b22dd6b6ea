#include <gtest/gtest.h>

#include "support/PlatformReset.h"

TEST(PlatformReset, LeavesAnEmptyWorldAndStore) {
    engine::Settings::SetInt("k", 3);
    engine::GameObject::Create("left over");
    testsupport::ResetPlatform();
    EXPECT_FALSE(engine::Settings::HasKey("k"));
    EXPECT_TRUE(engine::RootObjects().empty());
}

TEST(PlatformReset, StartsTheRandomStreamAfreshEachTime) {
    testsupport::ResetPlatform();
    const int first = engine::Random::Range(0, 1000000);
    for (int i = 0; i < 5; ++i) engine::Random::Value();
    testsupport::ResetPlatform();
    EXPECT_EQ(engine::Random::Range(0, 1000000), first);
}
