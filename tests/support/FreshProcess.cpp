#include <gtest/gtest.h>

#include "support/FreshStart.h"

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
