#include "core/StartManager.h"

#include "core/UtilTime.h"

std::string StartManager::GetServerTime() {
    return initServerTime.empty() ? Util::NowClient() : initServerTime;
}
