#pragma once
// The platform's online-services layer that purchasing needs, as a stand-in: one asynchronous
// initialisation with an environment name. Main thread only; the answer arrives through
// engine::MainThread::Post.
#include <functional>
#include <string>

#include "phone/Outcome.h"

namespace phone {

class PlatformServices {
public:
    // done(ok, error) runs once the initialisation has ended; a later call starts it again.
    static void Initialize(const std::string& environment, std::function<void(bool ok, const std::string& error)> done);
    static bool IsInitialized();
    static const std::string& Environment();  // of the last successful initialisation

    static void SetInitializeOutcome(Outcome outcome);  // Cancel counts as a failure
    static void Reset();
};

}  // namespace phone
