#pragma once
// What a request adds that the server counts per account and per period (see RateLimiter).
enum class eRateKind { None, Chat, Log, Contact, Event, Coupon };
