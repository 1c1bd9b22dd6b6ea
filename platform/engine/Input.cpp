/*
 * Turns injected events into the input state that the getters read during a frame. The Inject
 * calls only append to one queue; a hook at the start of each frame clears the last frame's edges,
 * ages the touches, then applies queued events until a channel would repeat. Getters and the hook
 * share a single state object, so reading never consumes anything and two callers in one frame see
 * the same answer. Finger 0 can also feed the button 0 and pointer state through the same helpers
 * as mouse events.
 */
#include "engine/Input.h"

#include <algorithm>
#include <deque>
#include <set>

#include "engine/Engine.h"
#include "engine/Time.h"

namespace engine {

// Read when a touch event is applied, not when it is injected, so a change also affects events
// still in the queue.
bool Input::simulateMouseWithTouches = true;

namespace {
constexpr int kButtons = 3;
// Sizes the key arrays from the last enumerator: Menu is 6, giving 7 slots. A key code added after
// Menu would be clamped onto the last slot by KeyIndex unless this changes too.
constexpr int kKeys = static_cast<int>(KeyCode::Menu) + 1;

enum class Kind { PointerMove, ButtonDown, ButtonUp, TouchBegan, TouchMoved, TouchEnded, TouchCanceled, KeyDown, KeyUp };

struct Event {
    Kind kind;
    int id = 0;  // button, finger or key
    Vector2 position;
};

struct State {
    std::deque<Event> queue;
    bool held[kButtons] = {};
    bool down[kButtons] = {};
    bool up[kButtons] = {};
    Vector3 pointer{};
    std::vector<Touch> touches;
    // Pushed and erased together with touches; Apply uses one index for both, so a change to one
    // list alone would pair a finger with another's time.
    std::vector<float> touchChanged;  // time each touch last changed, parallel to touches
    bool keyHeld[kKeys] = {};
    bool keyDown[kKeys] = {};
    bool keyUp[kKeys] = {};
    // Lets BeginFrame skip its work on idle frames. Without it, a down or up edge would stand on
    // after the queue ran dry.
    bool applied = false;  // an event was applied at this frame's start: an edge of it may stand
};
// Not a function's static: the getters are asked several times a frame, and the first-use guard of one cost
// as much as the rest of each (nothing reads input while statics are made).
State g_inputState;
State& S() { return g_inputState; }

// One channel per button, finger and key, and one for the pointer's position.
int Channel(const Event& e) {
    // Down and up share a number so that they can't land in the same frame. Button 0 gives 1,
    // Escape gives 101 and finger 0 gives 1000.
    switch (e.kind) {
        case Kind::PointerMove: return 0;
        case Kind::ButtonDown:
        case Kind::ButtonUp: return 1 + e.id;
        case Kind::KeyDown:
        case Kind::KeyUp: return 100 + e.id;
        default: return 1000 + e.id;
    }
}

// A button goes down (or up) with the pointer at `pos`.
void Press(int button, Vector2 pos) {
    State& s = S();
    s.pointer = {pos.x, pos.y, 0};
    // The pointer has moved by now even if the button is out of range or already held; a repeated
    // press gives no second down edge.
    if (button < 0 || button >= kButtons || s.held[button]) return;
    s.held[button] = true;
    s.down[button] = true;
}

void Release(int button, Vector2 pos) {
    State& s = S();
    s.pointer = {pos.x, pos.y, 0};
    // Needs a held button, so a release without a press moves the pointer but raises no up edge.
    if (button < 0 || button >= kButtons || !s.held[button]) return;
    s.held[button] = false;
    s.up[button] = true;
}

// Finds a finger that is still down. Ended and canceled entries stay listed for the rest of their
// frame but don't count, so a new touch with that id gets its own entry.
Touch* FindTouch(int id, size_t* index = nullptr) {
    auto& list = S().touches;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].fingerId == id && list[i].phase != TouchPhase::Ended && list[i].phase != TouchPhase::Canceled) {
            if (index) *index = i;
            return &list[i];
        }
    }
    return nullptr;
}

void Apply(const Event& e) {
    State& s = S();
    float now = Time::unscaledTime();
    switch (e.kind) {
        case Kind::PointerMove: s.pointer = {e.position.x, e.position.y, 0}; break;
        case Kind::ButtonDown: Press(e.id, e.position); break;
        case Kind::ButtonUp: Release(e.id, e.position); break;
        case Kind::KeyDown:
            // No range check here: the key injectors have already passed the code through
            // KeyIndex. A repeat of a held key raises no new edge.
            if (!s.keyHeld[e.id]) s.keyHeld[e.id] = s.keyDown[e.id] = true;
            break;
        case Kind::KeyUp:
            if (s.keyHeld[e.id]) {
                s.keyHeld[e.id] = false;
                s.keyUp[e.id] = true;
            }
            break;
        case Kind::TouchBegan:
        case Kind::TouchMoved:
        case Kind::TouchEnded:
        case Kind::TouchCanceled: {
            size_t i = 0;
            Touch* t = FindTouch(e.id, &i);
            if (!t) {
                if (e.kind != Kind::TouchBegan) return;  // a finger that is not down cannot move or lift
                s.touches.push_back(Touch{e.id, e.position, {}, 0, 1, TouchPhase::Began});
                s.touchChanged.push_back(now);
                if (e.id == 0 && Input::simulateMouseWithTouches) Press(0, e.position);
                return;
            }
            // A cancel is injected without a position, so the touch stays where it was last seen
            // and its delta is zero. A second Began for a finger already down also comes through
            // here and counts as a move.
            Vector2 pos = e.kind == Kind::TouchCanceled ? t->position : e.position;
            t->deltaPosition = pos - t->position;
            t->position = pos;
            // Resting frames don't touch the stored time, so the gap spans them: began at 1.0 s,
            // next moved at 1.5 s, gives 0.5.
            t->deltaTime = now - s.touchChanged[i];
            s.touchChanged[i] = now;
            t->phase = e.kind == Kind::TouchEnded      ? TouchPhase::Ended
                       : e.kind == Kind::TouchCanceled ? TouchPhase::Canceled
                                                       : TouchPhase::Moved;
            if (e.id == 0 && Input::simulateMouseWithTouches) {
                if (t->phase == TouchPhase::Moved)
                    s.pointer = {pos.x, pos.y, 0};
                else
                    Release(0, pos);
            }
            break;
        }
    }
}

void BeginFrame() {
    // A resting finger must still get past this check, since its phase has to turn from Began or
    // Moved to Stationary.
    State& s = S();
    // Most frames: no edge stands from the last one, no finger is down and nothing came.
    if (!s.applied && s.touches.empty() && s.queue.empty()) return;
    s.applied = false;
    std::fill(std::begin(s.down), std::end(s.down), false);
    std::fill(std::begin(s.up), std::end(s.up), false);
    std::fill(std::begin(s.keyDown), std::end(s.keyDown), false);
    std::fill(std::begin(s.keyUp), std::end(s.keyUp), false);
    // Backwards, so that an erase doesn't shift entries not yet visited. This runs before the
    // queue is applied, which gives an Ended touch its one visible frame.
    for (size_t i = s.touches.size(); i-- > 0;) {
        Touch& t = s.touches[i];
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            s.touches.erase(s.touches.begin() + static_cast<long>(i));
            s.touchChanged.erase(s.touchChanged.begin() + static_cast<long>(i));
        } else {
            t.phase = TouchPhase::Stationary;
            t.deltaPosition = {};
        }
    }
    std::set<int> used;
    while (!s.queue.empty()) {
        int ch = Channel(s.queue.front());
        // Stops instead of skipping ahead, which keeps the order. Move, down, up on button 0 are
        // channels 0, 1, 1: the first two apply now and the up waits, along with everything behind
        // it.
        if (!used.insert(ch).second) break;  // this channel already changed in this frame
        Event e = s.queue.front();
        s.queue.pop_front();
        Apply(e);
        s.applied = true;
    }
}

void Queue(Event e) {
    Input::EnsureHooked();
    S().queue.push_back(e);
}

// Clamps instead of rejecting, so a value outside the enum reads or sets the nearest end slot and
// never leaves the arrays.
int KeyIndex(KeyCode key) { return std::clamp(static_cast<int>(key), 0, kKeys - 1); }
bool ValidButton(int b) { return b >= 0 && b < kButtons; }
}  // namespace

void Input::EnsureHooked() {
    // One registration only: a second hook would take another batch in the same frame and wipe the
    // edges set by the first.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Engine::AddFrameStartHook(BeginFrame);
}

bool Input::GetMouseButton(int button) { return ValidButton(button) && S().held[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && S().down[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && S().up[button]; }
Vector3 Input::mousePosition() { return S().pointer; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    const auto& list = S().touches;
    // An index out of range yields a default Touch, whose phase is Began, so check touchCount()
    // first.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : Touch{};
}
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::GetKey(KeyCode key) { return S().keyHeld[KeyIndex(key)]; }
bool Input::GetKeyDown(KeyCode key) { return S().keyDown[KeyIndex(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().keyUp[KeyIndex(key)]; }

void Input::InjectPointerMove(Vector2 position) { Queue({Kind::PointerMove, 0, position}); }
void Input::InjectPointerDown(Vector2 position, int button) { Queue({Kind::ButtonDown, button, position}); }
void Input::InjectPointerUp(Vector2 position, int button) { Queue({Kind::ButtonUp, button, position}); }
void Input::InjectTouchBegan(int fingerId, Vector2 position) { Queue({Kind::TouchBegan, fingerId, position}); }
void Input::InjectTouchMoved(int fingerId, Vector2 position) { Queue({Kind::TouchMoved, fingerId, position}); }
void Input::InjectTouchEnded(int fingerId, Vector2 position) { Queue({Kind::TouchEnded, fingerId, position}); }
void Input::InjectTouchCanceled(int fingerId) { Queue({Kind::TouchCanceled, fingerId, {}}); }
void Input::InjectKeyDown(KeyCode key) { Queue({Kind::KeyDown, KeyIndex(key), {}}); }
void Input::InjectKeyUp(KeyCode key) { Queue({Kind::KeyUp, KeyIndex(key), {}}); }
void Input::InjectKeyPress(KeyCode key) {
    InjectKeyDown(key);
    InjectKeyUp(key);
}
void Input::InjectTap(Vector2 position) {
    InjectTouchBegan(0, position);
    InjectTouchEnded(0, position);
}
void Input::InjectSwipe(Vector2 from, Vector2 to, int moves) {
    InjectTouchBegan(0, from);
    // Four moves from x 0 to 100 stop at 25, 50, 75 and 100. With the began and ended events that
    // makes six on one channel, hence six frames. Zero moves skips the loop and its division.
    for (int i = 1; i <= moves; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(moves);
        InjectTouchMoved(0, from + (to - from) * f);
    }
    InjectTouchEnded(0, to);
}
int Input::PendingEvents() { return static_cast<int>(S().queue.size()); }

void Input::Reset() {
    EnsureHooked();
    // Held buttons and keys vanish without an up edge. The frame hook stays registered.
    S() = State{};
    simulateMouseWithTouches = true;
}

}  // namespace engine
