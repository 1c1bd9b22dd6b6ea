#pragma once
// The loop. One Step() is one frame, in this order:
//   1. fixed steps the accumulated time allows (0..n), each running every FixedUpdate
//   2. Update of every active, enabled behaviour that has one
//   3. delayed calls that are due, in the order they were scheduled
//   4. routines waiting for the next frame, for seconds, or for a condition, in the order they started
//   5. LateUpdate, then the immediate-mode GUI pass (OnGUI)
//   6. routines waiting for the end of the frame; then objects destroyed during the frame go away
// Work posted from other threads (MainThread::Post) runs first; a pending scene switch happens last.
// Each callback goes to the behaviours listed for it (see CallbackList), in the order they were added:
// an inactive object, or a behaviour without that callback, costs nothing per frame.
#include <functional>

namespace engine {

class Behaviour;

class Engine {
public:
    // A fresh world: every object destroyed, no routines or delayed calls, time at zero, virtual clock.
    static void Reset();

    static void UseVirtualClock(double frameSeconds = 1.0 / 60.0);  // each frame advances exactly this
    static void UseRealClock();                                     // wall time; paced by targetFrameRate
    static double virtualFrameSeconds();

    static void Step();
    static void RunFrames(int frames);
    static void RunSeconds(double seconds);  // frames until game-independent clock time has passed
    static bool InFrame();
    // Whether this frame's Update pass has reached b's place in it (b listed or not): false before the
    // pass, true after it. A behaviour that stands in for its own updates uses it to count them.
    static bool UpdatePassReached(const Behaviour* b);

    // Platform modules (input, widgets) hook the frame's edges.
    static void AddFrameStartHook(std::function<void()> fn);
    static void AddFrameEndHook(std::function<void()> fn);

    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    static void SendApplicationQuit();
};

}  // namespace engine
