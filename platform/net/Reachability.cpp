/*
 * Keeps one process-wide flag, atomic so that threads can share it without a lock.
 */
#include "net/Reachability.h"

#include <atomic>

namespace net {
namespace {
std::atomic<bool> g_reachable{true};
}

bool Reachability::IsReachable() { return g_reachable.load(); }
void Reachability::SetReachable(bool reachable) { g_reachable.store(reachable); }

}  // namespace net
