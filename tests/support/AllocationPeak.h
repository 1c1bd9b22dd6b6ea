#pragma once
// The most memory the test process held allocated at once, for tests that show what a request makes the
// server hold. Under AddressSanitizer it counts the allocator's live blocks (the freed memory the
// sanitizer holds back for its checks is not the program's); elsewhere it is the resident peak.
#include <atomic>
#include <cstddef>

#include "support/ResidentMemory.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESTSUPPORT_ALLOCATION_HOOKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(TESTSUPPORT_ALLOCATION_HOOKS)
#define TESTSUPPORT_ALLOCATION_HOOKS 1
#endif

#ifdef TESTSUPPORT_ALLOCATION_HOOKS
#include <sanitizer/allocator_interface.h>
#endif

namespace testsupport {

#ifdef TESTSUPPORT_ALLOCATION_HOOKS
namespace allocation_detail {
inline std::atomic<long long> live{0};
inline std::atomic<long long> peak{0};
inline void OnMalloc(const volatile void*, size_t size) {
    const long long now = live.fetch_add(static_cast<long long>(size)) + static_cast<long long>(size);
    long long seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}
inline void OnFree(const volatile void* ptr) {
    live.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(const_cast<const void*>(ptr))));
}
inline bool Installed() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
    return installed;
}
}  // namespace allocation_detail
#endif

// Starts the peak again from what the process holds now.
inline void ResetAllocationPeak() {
#ifdef TESTSUPPORT_ALLOCATION_HOOKS
    if (allocation_detail::Installed()) {
        allocation_detail::peak.store(allocation_detail::live.load());
        return;
    }
#endif
    ResetPeakResident();
}

// How far the peak rose above what was held at the last reset, in KiB.
class AllocationPeak {
public:
    AllocationPeak() {
        ResetAllocationPeak();
#ifdef TESTSUPPORT_ALLOCATION_HOOKS
        if (allocation_detail::Installed()) {
            start_ = allocation_detail::live.load() / 1024;
            return;
        }
#endif
        start_ = PeakResidentKiB();
    }
    long long RiseKiB() const {
#ifdef TESTSUPPORT_ALLOCATION_HOOKS
        if (allocation_detail::Installed()) return allocation_detail::peak.load() / 1024 - start_;
#endif
        return PeakResidentKiB() - start_;
    }

private:
    long long start_ = 0;
};

}  // namespace testsupport
