#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/Templates.h"
#include "server/SystemPopupManager.h"
#include "social/Notice.h"
#include "support/PlatformReset.h"

namespace testsupport {

void StartAsInAFreshProcess() {
    engine::Templates::Clear();
    engine::Random::InitState(0x5eed1234u);  // the engine's own first seed
    // The game's flags that outlive a world: a popup or a notice's hold left by the test before.
    SystemPopupManager::isShow = false;
    Notice::isOpened = false;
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
