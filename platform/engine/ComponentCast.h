#pragma once
// A component as a T, or none: what dynamic_cast<T*> gives, without its walk up the class tree for every
// component a search visits (the managers' first-use scene walks visit thousands at a launch).
//
// The answer depends only on the component's complete type and on where its Component part sits in that
// type (a type can hold more than one), so for each T it is worked out once per such pair (per thread) and
// then read back.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"

namespace engine {
namespace detail {

// For one target type: the T part's place from the Component part, for each pair seen.
class CastCache {
public:
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;         // not a T
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN + 1;  // not asked yet

    std::ptrdiff_t Find(const std::type_info* type, std::ptrdiff_t top) const {
        if (slots_.empty()) return kUnknown;
        const size_t mask = slots_.size() - 1;
        for (size_t i = Hash(type, top) & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.type == type && s.top == top) return s.offset;
            if (!s.type) return kUnknown;
        }
    }
    void Add(const std::type_info* type, std::ptrdiff_t top, std::ptrdiff_t offset);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t top = 0;
        std::ptrdiff_t offset = 0;
    };
    static size_t Hash(const std::type_info* type, std::ptrdiff_t top) {
        const uint64_t key = reinterpret_cast<uintptr_t>(type) ^ (static_cast<uint64_t>(top) << 40);
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32);
    }
    void Put(const Slot& slot);

    std::vector<Slot> slots_;  // open addressing, a power of two, at most half full
    size_t used_ = 0;
};

inline std::ptrdiff_t Distance(const void* from, const void* to) {
    return reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(from);
}

}  // namespace detail

template <class T>
T* ComponentAs(Component* component) {
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<U, Component>) {
        return component;  // an upcast: nothing to look up
    } else {
        if (!component) return nullptr;
        thread_local detail::CastCache cache;
        const std::type_info* type = &typeid(*component);
        const std::ptrdiff_t top = detail::Distance(dynamic_cast<const void*>(component), component);
        std::ptrdiff_t offset = cache.Find(type, top);
        if (offset == detail::CastCache::kUnknown) {
            U* t = dynamic_cast<U*>(component);
            offset = t ? detail::Distance(component, t) : detail::CastCache::kNone;
            cache.Add(type, top, offset);
        }
        if (offset == detail::CastCache::kNone) return nullptr;
        return reinterpret_cast<U*>(reinterpret_cast<char*>(component) + offset);
    }
}

}  // namespace engine
