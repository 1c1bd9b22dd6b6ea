#pragma once
// How many objects have been destroyed: while the count stands, every handle resolves to what it did, so a
// reader of many handles may keep what they resolved to and compare this instead.
#include <cstdint>

namespace engine {
namespace detail {
inline uint64_t g_objectsGone = 0;
}
inline uint64_t ObjectsGone() { return detail::g_objectsGone; }
}  // namespace engine
