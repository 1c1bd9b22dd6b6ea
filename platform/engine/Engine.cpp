// The application's events and runs of frames; the frame itself (Step) and the loop's state are in
// FrameLoop.cpp.
#include "engine/Engine.h"

#include "engine/Escapes.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

namespace {
// The application's events, rare, go to every live behaviour.
template <class Fn>
void ForEachLive(const char* where, Fn fn) {
    auto& list = World::behaviours;
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (b && b->isActiveAndEnabled() && b->hasStarted()) Escapes::Guard(where, [&] { fn(b); });
    }
}
}  // namespace

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Engine::RunSeconds(double seconds) {
    double end = TimeState::Get().realtime + seconds - 1e-9;
    while (TimeState::Get().realtime < end) Step();
}

void Engine::SendApplicationPause(bool paused) {
    ForEachLive("OnApplicationPause", [paused](Behaviour* b) { b->OnApplicationPause(paused); });
}
void Engine::SendApplicationFocus(bool focused) {
    ForEachLive("OnApplicationFocus", [focused](Behaviour* b) { b->OnApplicationFocus(focused); });
}
void Engine::SendApplicationQuit() {
    ForEachLive("OnApplicationQuit", [](Behaviour* b) { b->OnApplicationQuit(); });
}

}  // namespace engine
