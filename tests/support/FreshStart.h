#pragma once
// What a fresh process starts with and no fixture owns: no templates and the engine's first random stream.
// Every test starts so (FreshProcess.cpp), whether the tests run one per process or all in one: a window
// another test registered is not made, a roll comes out alike. The benchmarks' launches start so too.
#include "engine/Random.h"
#include "engine/Templates.h"
#include "server/SystemPopupManager.h"
#include "social/Notice.h"

namespace testsupport {

inline void StartAsInAFreshProcess() {
    engine::Templates::Clear();
    engine::Random::InitState(0x5eed1234u);  // the engine's own first seed
    // The game's flags that outlive a world: a popup or a notice's hold left by the test before.
    SystemPopupManager::isShow = false;
    Notice::isOpened = false;
}

}  // namespace testsupport
