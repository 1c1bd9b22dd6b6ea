#pragma once
// How often one account may add each kind of line the server keeps and shows: chat lines, log lines,
// contacts, events and coupon tries. Beyond its count in the running period a request is refused (429) and
// changes nothing. Counts live in memory: a restart starts them again.
//
//   if (!rates.Allow(eRateKind::Chat, caller.userNo)) return Refused(429, "too many");
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

#include "eRateKind.h"

namespace devserver {

struct RateRule {
    int count;     // requests allowed
    int seconds;   // in each period of this length, from the account's first request of the period
};
// The rule of a kind (None: no limit, count 0).
RateRule RateRuleOf(eRateKind kind);

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;
    bool Allow(eRateKind kind, int64_t userNo);

private:
    struct Window {
        Clock::time_point start;
        int used = 0;
    };
    std::mutex mutex_;
    std::map<std::pair<eRateKind, int64_t>, Window> windows_;
};

}  // namespace devserver
