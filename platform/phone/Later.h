#pragma once
// Deferred delivery for the phone services: runs work on the main thread after an outcome's delay,
// unless the owner's `alive` token has expired meanwhile (the service was reset).
#include <functional>
#include <memory>

#include "phone/Outcome.h"

namespace phone {

class Later {
public:
    static void Post(int frames, double seconds, std::weak_ptr<void> alive, std::function<void()> fn);
    static void Post(const Outcome& when, std::weak_ptr<void> alive, std::function<void()> fn) {
        Post(when.delayFrames, when.delaySeconds, std::move(alive), std::move(fn));
    }
};

}  // namespace phone
