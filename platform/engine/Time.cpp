#include "engine/Time.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "engine/World.h"

namespace engine {

TimeState& TimeState::Get() {
    static TimeState state;
    return state;
}

namespace {
TimeState& T() { return TimeState::Get(); }
}  // namespace

float Time::deltaTime() { return static_cast<float>(T().inFixedStep ? T().fixedDelta : T().delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDelta); }
float Time::fixedDeltaTime() { return static_cast<float>(T().fixedDelta); }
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
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
double Time::timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
double Time::realtimeAsDouble() { return T().realtime; }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
int64_t Time::frameCount() { return T().frameCount; }
float Time::maximumDeltaTime() { return T().maximumDelta; }
void Time::SetMaximumDeltaTime(float seconds) { T().maximumDelta = seconds; }
int Time::targetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }
int Time::vSyncCount() { return T().vSyncCount; }
void Time::SetVSyncCount(int count) { T().vSyncCount = count; }

}  // namespace engine
