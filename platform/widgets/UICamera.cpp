/*
 * Turns the primary pointer into press, drag, release and click calls on the receivers of the
 * touched object. ProcessInput picks the event; Press stores the object, its camera and its scroll
 * view in one shared TouchState, and Drag and Release go on with what was stored, wherever the
 * pointer has moved. Handlers can destroy objects or start a Tap of their own, so the state holds
 * live references and reads them again after calling out.
 */
#include "widgets/UICamera.h"

#include <algorithm>
#include <climits>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "widgets/Panel.h"
#include "widgets/ScrollView.h"
#include "widgets/TouchBox.h"
#include "widgets/TouchReceiver.h"
#include "widgets/Widget.h"

namespace widgets {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

float UICamera::dragThreshold = 10;

namespace {
std::vector<UICamera*>& Registry() {
    static std::vector<UICamera*> cameras;
    return cameras;
}

using Hit = UICamera::Hit;

struct TouchState {
    Ref<GameObject> pressed;
    Ref<GameObject> selected;
    Ref<engine::Camera> camera;
    Ref<ScrollView> scrollView;
    Vector2 lastPosition{};
    Vector2 pending{};  // movement not yet sent while below the drag threshold
    Vector3 lastWorld{};
    bool dragging = false;
    int presses = 0;
};
TouchState& S() {
    static TouchState s;
    return s;
}

// An object without a widget of its own ranks by the lowest depth among the widgets below it, and
// failing those by its panel. Panel depth 2 with widget depth 5 gives 2005; the panel alone gives
// 2000.
int RaycastDepthOf(GameObject* go) {
    if (auto* w = go->GetComponent<Widget>()) return w->raycastDepth();
    int best = INT_MAX;
    for (Widget* w : go->GetComponentsInChildren<Widget>()) best = std::min(best, w->raycastDepth());
    if (best != INT_MAX) return best;
    Panel* p = Panel::Find(go);
    return p ? p->depth * 1000 : 0;
}

// Starts with a panel on the object itself and climbs to the top; one panel that hides the point
// is enough to refuse it.
bool InsideClipping(GameObject* go, Vector3 world) {
    for (GameObject* g = go; g; g = g->parent())
        if (auto* p = g->GetComponent<Panel>(); p && !p->IsVisible(world)) return false;
    return true;
}

// The first camera with a hit wins, whatever the cameras after it would find: box depths are
// compared only within one camera.
Hit Find(Vector2 screen) {
    for (UICamera* ui : UICamera::list()) {
        engine::Camera* cam = ui->camera();
        if (!cam || !cam->isActiveAndEnabled()) continue;
        Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        GameObject* best = nullptr;
        int bestDepth = INT_MIN;
        for (TouchBox* box : TouchBox::all()) {
            if (!box->isActiveAndEnabled()) continue;
            GameObject* go = box->gameObject();
            if (!((cam->eventMask >> (go->layer() & 31)) & 1)) continue;
            if (!box->ContainsWorld(world) || !InsideClipping(go, world)) continue;
            int d = RaycastDepthOf(go);
            if (d >= bestDepth) best = go, bestDepth = d;  // a later box wins a tie
        }
        if (best) return {best, cam, world};
    }
    return {};
}

// Every receiver on the object, as live references (a handler may destroy things).
std::vector<Ref<engine::Component>> Receivers(GameObject* go) {
    std::vector<Ref<engine::Component>> out;
    if (!go) return out;
    for (auto& c : go->components())
        if (dynamic_cast<TouchReceiver*>(c.get())) out.emplace_back(c.get());
    return out;
}

// Each receiver is checked just before its call, so one that an earlier handler destroyed or
// disabled is skipped. An answer of true does not keep the others from being called.
template <class Fn>
bool Send(GameObject* go, Fn fn) {
    bool any = false;
    for (auto& ref : Receivers(go)) {
        engine::Component* c = ref.get();
        if (!c) continue;
        if (auto* b = dynamic_cast<engine::Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        any |= fn(dynamic_cast<TouchReceiver*>(c));
    }
    return any;
}

void Note(const Hit& h, Vector2 screen) {
    TouchState& s = S();
    s.lastPosition = screen;
    s.camera = h.camera;
    s.lastWorld = h.world;
}

// The state is filled in before OnPress goes out, so handlers already see this touch. A press on
// nothing still counts and clears the selected object.
void Press(Vector2 screen, const Hit& h) {
    TouchState& s = S();
    Note(h, screen);
    s.pressed = h.object;
    s.selected = h.object;
    ++s.presses;
    s.pending = {};
    s.dragging = false;
    s.scrollView = h.object ? h.object->GetComponentInParent<ScrollView>() : nullptr;
    if (!h.object) return;
    Send(h.object, [](TouchReceiver* r) { return r->OnPress(true), false; });
    if (ScrollView* sv = s.scrollView.get()) sv->Press(true);
}

void Press(Vector2 screen) { Press(screen, Find(screen)); }

void Drag(Vector2 screen) {
    TouchState& s = S();
    Vector2 delta = screen - s.lastPosition;
    s.lastPosition = screen;
    if (delta == Vector2{} || !s.pressed) return;
    if (engine::Camera* cam = s.camera.get()) s.lastWorld = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    // Moves add up as a vector: with a threshold of 10, two moves of 6 pixels to the right send
    // nothing and then one drag of 12. Once dragging, each move goes out as it comes.
    s.pending = s.pending + delta;
    if (!s.dragging && s.pending.Magnitude() <= UICamera::dragThreshold) return;
    s.dragging = true;
    Vector2 d = s.pending;
    s.pending = {};
    bool used = Send(s.pressed.get(), [d](TouchReceiver* r) { return r->OnDrag(d); });
    if (!used)
        if (ScrollView* sv = s.scrollView.get()) sv->Drag(d);
}

void Release(Vector2 screen) {
    TouchState& s = S();
    GameObject* pressed = s.pressed.get();
    Hit h = Find(screen);
    s.lastPosition = screen;
    if (h.camera) s.lastWorld = h.world;
    // Cleared before the handlers run, so pressedObject() is already null during OnPress(false)
    // and OnClick.
    s.pressed.reset();
    if (pressed) {
        Send(pressed, [](TouchReceiver* r) { return r->OnPress(false), false; });
        // selected is read again here because the OnPress(false) handlers may have destroyed the
        // object or pressed another one; no click follows then.
        if (!s.dragging && h.object == pressed && s.selected.get() == pressed)
            Send(pressed, [](TouchReceiver* r) { return r->OnClick(), false; });
    }
    if (ScrollView* sv = s.scrollView.get()) sv->Press(false);
    s.scrollView.reset();
    s.dragging = false;
}
}  // namespace

void UICamera::OnAttached() {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Input::EnsureHooked();  // input is read first
        engine::Engine::AddFrameStartHook(&UICamera::ProcessInput);
    }
    // Disabled cameras are registered as well; list() leaves them out at each search.
    Registry().push_back(this);
}

void UICamera::OnDetaching() { std::erase(Registry(), this); }

std::vector<UICamera*> UICamera::list() {
    std::vector<UICamera*> out;
    for (UICamera* c : Registry())
        if (c->isActiveAndEnabled()) out.push_back(c);
    auto depthOf = [](UICamera* c) { return c->camera() ? c->camera()->depth : 0.0f; };
    // A stable sort keeps cameras of equal depth in the order they were attached.
    std::stable_sort(out.begin(), out.end(), [&](UICamera* a, UICamera* b) { return depthOf(a) > depthOf(b); });
    return out;
}

GameObject* UICamera::Raycast(Vector2 screen) { return Find(screen).object; }

UICamera::Hit UICamera::RaycastHit(Vector2 screen) { return Find(screen); }

GameObject* UICamera::Tap(Vector2 screen) { return Tap(screen, Find(screen)); }

GameObject* UICamera::Tap(Vector2 screen, const Hit& pressed) {
    Press(screen, pressed);
    // Read after the press handlers, so it is null if they destroyed the object, and before
    // Release clears it.
    GameObject* hit = S().pressed.get();
    Release(screen);
    return hit;
}

void UICamera::ProcessInput() {
    using engine::Input;
    Vector3 p = Input::mousePosition();
    Vector2 pos{p.x, p.y};
    // At most one event goes out per frame, so movement on the frame of the release is not sent as
    // a drag.
    if (Input::GetMouseButtonDown(0))
        Press(pos);
    else if (Input::GetMouseButton(0))
        Drag(pos);
    else if (Input::GetMouseButtonUp(0))
        Release(pos);
}

GameObject* UICamera::pressedObject() { return S().pressed.get(); }
GameObject* UICamera::selectedObject() { return S().selected.get(); }
int UICamera::pressCount() { return S().presses; }
Vector2 UICamera::lastEventPosition() { return S().lastPosition; }
Vector3 UICamera::lastWorldPosition() { return S().lastWorld; }
engine::Camera* UICamera::currentCamera() { return S().camera.get(); }
bool UICamera::isDragging() { return S().dragging; }
// The press count and positions return to zero too, and an object still held gets no
// OnPress(false).
void UICamera::Reset() { S() = TouchState{}; }

}  // namespace widgets
