/*
 * Checks that the resets leave nothing of an earlier test behind: each test dirties the state
 * first, resets, then looks again.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/Templates.h"
#include "support/FreshStart.h"
#include "support/PlatformReset.h"

TEST(PlatformReset, LeavesAnEmptyWorldAndStore) {
    engine::Settings::SetInt("k", 3);
    engine::GameObject::Create("left over");
    testsupport::ResetPlatform();
    EXPECT_FALSE(engine::Settings::HasKey("k"));
    EXPECT_TRUE(engine::RootObjects().empty());
}

TEST(PlatformReset, EachTestStartsWithoutTemplatesAndWithTheFirstRandomStream) {
    testsupport::StartAsInAFreshProcess();
    const int first = engine::Random::Range(0, 1000000);
    engine::Templates::Register("Prefabs/UI/LeftOver", [](engine::GameObject*) { return nullptr; });
    // The first draw moved the stream on, so an equal draw after this shows it was seeded again.
    testsupport::StartAsInAFreshProcess();
    EXPECT_EQ(engine::Random::Range(0, 1000000), first);
    EXPECT_FALSE(engine::Templates::Exists("Prefabs/UI/LeftOver"));
}
