#pragma once
// Pointer, touch and key input. Headless: tests and the headless run inject events; each frame takes the
// queued events at its start, at most one per channel (a mouse button, the pointer's position, a finger,
// a key), so a press and a release injected together fall in two frames. Events keep their order: one that
// must wait for the next frame holds back those injected after it. What a frame took holds for that whole
// frame: "down" and "up" edges and touch phases Began/Ended last exactly one frame.
//
// Touch 0 also drives mouse button 0 and the pointer position, as a phone does, unless
// simulateMouseWithTouches is switched off. The phone's back key is KeyCode::Escape.
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class KeyCode { None, Escape, Return, Space, Backspace, Tab, Menu };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels, y from the bottom
    Vector2 deltaPosition;  // movement during this frame
    float deltaTime = 0;    // time since the touch last changed
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // ---- reading (any time; values are those of the current frame)
    static bool GetMouseButton(int button);      // held
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButtonUp(int button);    // went up this frame
    static Vector3 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);            // index < touchCount()
    static const std::vector<Touch>& touches();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool simulateMouseWithTouches;

    // ---- injecting (taken at the start of the next frame that has room for them)
    static void InjectPointerMove(Vector2 position);
    static void InjectPointerDown(Vector2 position, int button = 0);  // moves there first
    static void InjectPointerUp(Vector2 position, int button = 0);
    static void InjectTouchBegan(int fingerId, Vector2 position);
    static void InjectTouchMoved(int fingerId, Vector2 position);
    static void InjectTouchEnded(int fingerId, Vector2 position);
    static void InjectTouchCanceled(int fingerId);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    static void InjectKeyPress(KeyCode key);  // down in one frame, up in the next
    static void InjectBackKey() { InjectKeyPress(KeyCode::Escape); }
    // Finger 0 down at `position` and up again at the same place (two frames).
    static void InjectTap(Vector2 position);
    // Finger 0 down at `from`, `moves` equal steps to `to` (one per frame), then up at `to`.
    static void InjectSwipe(Vector2 from, Vector2 to, int moves);
    static int PendingEvents();

    // Drops queued events and every held button, touch and key.
    static void Reset();
    // Hooks the frame start; called by every reader and injector, so nobody needs to call it.
    static void EnsureHooked();
};

}  // namespace engine
