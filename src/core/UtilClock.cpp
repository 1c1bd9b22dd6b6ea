#include "core/StartManager.h"
#include "core/UtilTime.h"

namespace Util {

std::string Now() { return StartManager::GetServerTime(); }

}  // namespace Util
