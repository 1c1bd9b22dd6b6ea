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

const std::string& NowText() {
    if (GameManager::inited) return TimeManager::Instance()->NowText();
    static std::string startTime;  // the start-up text is made on each read; it is kept here for the caller
    startTime = StartManager::GetServerTime();
    return startTime;
}

}  // namespace Util
