#include "battle/GameManager.h"
#include "core/StartManager.h"
#include "core/UtilTime.h"
#include "server/TimeManager.h"

namespace Util {

// The server clock once the game driver has finished start-up (and while no sync window holds it back);
// before that the start screen's initial server time.
std::string Now() {
    if (GameManager::inited) return TimeManager::Instance()->Now();
    return StartManager::GetServerTime();
}

}  // namespace Util
