/*
 * Answers an initialisation request later, with the outcome that was set when the request was
 * made, and remembers the environment on success. Reset swaps the whole state, so answers still
 * waiting are dropped with the old token.
 */
#include "phone/PlatformServices.h"

#include <memory>

#include "phone/Later.h"

namespace phone {
namespace {

struct State {
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    bool initialized = false;
    std::string environment;
    Outcome outcome;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void PlatformServices::Initialize(const std::string& environment,
                                  std::function<void(bool ok, const std::string& error)> done) {
    Outcome outcome = S().outcome;
    Later::Post(outcome, S().alive, [outcome, environment, done = std::move(done)] {
        bool ok = outcome.result == Result::Succeed;
        if (ok) {
            // Written before done runs, so the callback already sees the new state. A failed call
            // leaves an earlier success and its environment as they were.
            S().initialized = true;
            S().environment = environment;
        }
        std::string error = ok ? "" : outcome.error.empty() ? "Services initialisation failed" : outcome.error;
        if (done) done(ok, error);
    });
}

bool PlatformServices::IsInitialized() { return S().initialized; }
const std::string& PlatformServices::Environment() { return S().environment; }
void PlatformServices::SetInitializeOutcome(Outcome outcome) { S().outcome = std::move(outcome); }
void PlatformServices::Reset() { S() = State{}; }

}  // namespace phone
