/*
 * Counts requests per kind and account in fixed windows held in one map under a mutex, each opened
 * by a first request and replaced once its period has passed.
 */
#include "RateLimiter.h"

namespace devserver {

namespace {
constexpr size_t kPruneAbove = 10000;  // windows kept before the ended ones are dropped
}

RateRule RateRuleOf(eRateKind kind) {
    switch (kind) {
        case eRateKind::Chat: return {20, 60};
        case eRateKind::Log: return {60, 60};
        case eRateKind::Contact: return {10, 3600};
        case eRateKind::Event: return {60, 60};
        case eRateKind::Coupon: return {10, 600};
        case eRateKind::None: break;
    }
    return {0, 0};
}

bool RateLimiter::Allow(eRateKind kind, int64_t userNo) {
    const RateRule rule = RateRuleOf(kind);
    if (rule.count == 0) return true;
    const Clock::time_point now = Clock::now();
    const auto ended = [&](const Window& w, int seconds) { return now - w.start >= std::chrono::seconds(seconds); };
    std::lock_guard guard(mutex_);
    // Only ended windows go, so the map can stay above the threshold; erasing comes before the
    // reference below is taken.
    if (windows_.size() > kPruneAbove)
        std::erase_if(windows_, [&](const auto& entry) { return ended(entry.second, RateRuleOf(entry.first.first).seconds); });
    Window& w = windows_[{kind, userNo}];
    // A zero count marks an entry the lookup just made, whose start is not yet set.
    if (w.used == 0 || ended(w, rule.seconds)) w = Window{now, 0};
    // A refusal neither counts nor extends the window: a 21st chat line within 60 seconds fails,
    // one at 60 passes.
    if (w.used >= rule.count) return false;
    ++w.used;
    return true;
}

}  // namespace devserver
