#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/Templates.h"
#include "support/PlatformReset.h"

namespace testsupport {

void StartAsInAFreshProcess() {
    engine::Templates::Clear();
    engine::Random::InitState(0x5eed1234u);  // the engine's own first seed
}

}  // namespace testsupport

namespace {

// Before each test's fixture is made (its SetUp may register templates before the base fixture's).
class FreshProcessListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { testsupport::StartAsInAFreshProcess(); }
};

[[maybe_unused]] const bool kListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessListener);
    return true;
}();

}  // namespace
