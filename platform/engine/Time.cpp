#include "engine/Time.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "engine/World.h"

namespace engine {

namespace detail {
constinit TimeState g_timeState{};
}  // namespace detail

namespace {
TimeState& T() { return TimeState::Get(); }
}  // namespace

void Time::SetFixedDeltaTime(float seconds) {
    // Keep the decimal value the caller meant (0.02f is 0.02, not 0.0199999996) so that the step and the
    // frame length stay in step: the float's shortest decimal form, read back as a double.
    if (!(seconds > 0.0001f)) {
        T().fixedDelta = 0.0001;
        return;
    }
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, seconds);
    T().fixedDelta = ec == std::errc() ? std::strtod(std::string(text, end).c_str(), nullptr) : seconds;
}
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
void Time::SetMaximumDeltaTime(float seconds) { T().maximumDelta = seconds; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }
void Time::SetVSyncCount(int count) { T().vSyncCount = count; }

}  // namespace engine
