/*
 * Resolves paths to objects and back, finds where a control lies on the screen, and tests whether
 * a touch there would arrive. Check and Tap share CheckAt, which goes through the conditions in
 * order and ends with a raycast. Tap passes that raycast's point and hit on to UICamera, so the
 * touch goes to exactly what was checked.
 */
#include "widgets/Finger.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "widgets/Button.h"
#include "widgets/TouchBox.h"
#include "widgets/UICamera.h"

namespace widgets {

using engine::GameObject;

const char* Describe(eTouchOutcome outcome) {
    switch (outcome) {
        case eTouchOutcome::Reached: return "reached";
        case eTouchOutcome::NoObject: return "no object has this path";
        case eTouchOutcome::Hidden: return "hidden";
        case eTouchOutcome::NoTouchBox: return "takes no touch";
        case eTouchOutcome::Disabled: return "disabled";
        case eTouchOutcome::LayerShut: return "its layer takes no touches now";
        case eTouchOutcome::OffScreen: return "off the screen";
        case eTouchOutcome::Covered: return "covered";
    }
    return "?";
}

namespace {
// The enabled touch box a touch would find on the object.
TouchBox* EnabledBox(GameObject* go) {
    // An object may carry several boxes; the first enabled one counts, whatever the active state
    // of the object.
    for (TouchBox* box : go->GetComponents<TouchBox>())
        if (box->enabled()) return box;
    return nullptr;
}

// Tests the layer's bit: mask 32 admits layer 5 (32 >> 5 is 1) but not layer 4 (32 >> 4 is 2,
// whose low bit is 0). The & 31 keeps the shift within the width of an int.
bool Admits(int mask, int layer) { return (mask >> (layer & 31)) & 1; }

// A camera that takes touches on the layer wins at once; the first one that merely draws it is
// remembered as a fallback, so a control can be measured while its layer is shut to touches.
engine::Camera* CameraFor(int layer) {
    engine::Camera* drawing = nullptr;
    for (UICamera* ui : UICamera::list()) {
        engine::Camera* cam = ui->camera();
        if (!cam || !cam->isActiveAndEnabled()) continue;
        if (Admits(cam->eventMask, layer)) return cam;
        if (!drawing && cam->DrawsLayer(layer)) drawing = cam;
    }
    return drawing;
}
}  // namespace

namespace {
// The n-th (from 1) of `among` named `name`; a name "Row[3]" asks for the third "Row", and is taken as it
// stands when no object has that many (or a name holds brackets of its own).
GameObject* Nth(std::span<GameObject* const> among, std::string_view name) {
    size_t nth = 1;
    std::string_view base = name;
    // For "Row[3]", open is 3 and the size 6, so digits is the single character "3" and base is
    // "Row". "Row[]" fails open + 2 < size (5 < 5) and stays a plain name.
    if (const size_t open = name.rfind('['); open != std::string_view::npos && name.back() == ']' && open + 2 < name.size()) {
        const std::string_view digits = name.substr(open + 1, name.size() - open - 2);
        // At most five digits are accepted, so stoi cannot overflow an int.
        if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) && digits.size() < 6) {
            nth = static_cast<size_t>(std::stoi(std::string(digits)));
            base = name.substr(0, open);
        }
    }
    // Counting starts at 1 with the first match, so "Row[0]" never matches here and is left to the
    // literal search below.
    size_t seen = 0;
    for (GameObject* go : among)
        if (go->name() == base && ++seen == nth) return go;
    if (base != name)
        for (GameObject* go : among)
            if (go->name() == name) return go;
    return nullptr;
}

// For a root object the returned span points into `roots`, so the caller must keep that vector
// alive and unchanged while using the span.
std::span<GameObject* const> Siblings(const GameObject* object, std::vector<GameObject*>& roots) {
    if (object->parent()) return object->parent()->children();
    roots = engine::RootObjects();
    return roots;
}
}  // namespace

GameObject* Finger::Find(std::string_view path) {
    std::vector<GameObject*> roots = engine::RootObjects();
    std::span<GameObject* const> level = roots;
    // Takes one name per turn: "A/B/C" looks for A among the roots, B among A's children, then C
    // among B's. Without a slash, substr(0, npos) yields the whole rest and the search ends there.
    for (;;) {
        const size_t slash = path.find('/');
        GameObject* found = Nth(level, path.substr(0, slash));
        if (!found || slash == std::string_view::npos) return found;
        level = found->children();
        path = path.substr(slash + 1);
    }
}

// Names joined by '/'; among siblings of one name, the second and later carry their place: "Row[2]".
std::string Finger::PathOf(const GameObject* object) {
    std::string path;
    std::vector<GameObject*> roots;
    for (const GameObject* g = object; g; g = g->parent()) {
        std::string part = g->name();
        // The position counts only siblings of the same name. The first gets no suffix, which Find
        // reads as place 1, so both directions agree.
        size_t nth = 0, count = 0;
        for (const GameObject* sibling : Siblings(g, roots))
            if (sibling->name() == g->name()) {
                ++count;
                if (sibling == g) nth = count;
            }
        if (nth > 1) {  // appended piece by piece: GCC 12 misreads "[" + std::string as an overlapping copy
            part += '[';
            part += std::to_string(nth);
            part += ']';
        }
        // The walk goes from the object up to its root, so each parent's name is put in front.
        path = path.empty() ? part : part + "/" + path;
    }
    return path;
}

std::optional<engine::Rect> Finger::ScreenRect(GameObject* control) {
    if (!control) return std::nullopt;
    TouchBox* box = EnabledBox(control);
    // Falls back to a disabled box, so a disabled control still has a rectangle.
    if (!box) box = control->GetComponent<TouchBox>();
    engine::Camera* cam = CameraFor(control->layer());
    if (!box || !cam) return std::nullopt;
    engine::Bounds b = box->bounds();
    engine::Vector3 lo = cam->WorldToScreenPoint(b.min()), hi = cam->WorldToScreenPoint(b.max());
    // Projection may swap the corners, so the smaller coordinates become the origin and the size
    // stays non-negative.
    float x0 = std::min(lo.x, hi.x), y0 = std::min(lo.y, hi.y);
    return engine::Rect{x0, y0, std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)};
}

std::optional<engine::Vector2> Finger::Middle(GameObject* control) {
    auto r = ScreenRect(control);
    if (!r) return std::nullopt;
    return engine::Vector2{r->x + r->width * 0.5f, r->y + r->height * 0.5f};
}

namespace {
// The check, with the point touched and what a touch there reaches, for a tap that follows at once.
eTouchOutcome CheckAt(GameObject* control, engine::Vector2& at, UICamera::Hit& hit) {
    // The first failing condition decides the answer: a control both hidden and disabled is
    // reported as Hidden. `at` and `hit` are written only once the middle is known to be on the
    // screen.
    if (!control) return eTouchOutcome::NoObject;
    if (!control->activeInHierarchy()) return eTouchOutcome::Hidden;
    if (!control->GetComponent<TouchBox>()) return eTouchOutcome::NoTouchBox;
    Button* button = control->GetComponent<Button>();
    if (!EnabledBox(control) || (button && !button->isEnabled())) return eTouchOutcome::Disabled;
    bool taken = false;
    // CameraFor would also accept a camera that only draws the layer, so touch admission needs its
    // own test here.
    for (UICamera* ui : UICamera::list())
        if (engine::Camera* cam = ui->camera(); cam && cam->isActiveAndEnabled() && Admits(cam->eventMask, control->layer()))
            taken = true;
    if (!taken) return eTouchOutcome::LayerShut;
    auto middle = Finger::Middle(control);
    if (!middle) return eTouchOutcome::LayerShut;
    if (!engine::Rect{0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())}.Contains(*middle))
        return eTouchOutcome::OffScreen;
    at = *middle;
    hit = UICamera::RaycastHit(*middle);
    // Only the control itself counts: a hit on its child, or on nothing, gives Covered.
    return hit.object == control ? eTouchOutcome::Reached : eTouchOutcome::Covered;
}
}  // namespace

eTouchOutcome Finger::Check(GameObject* control, GameObject** reached) {
    engine::Vector2 at;
    UICamera::Hit hit;
    const eTouchOutcome outcome = CheckAt(control, at, hit);
    // When the check ends before the raycast, this is the object of a default-made Hit.
    if (reached) *reached = hit.object;
    return outcome;
}

eTouchOutcome Finger::Tap(GameObject* control) {
    engine::Vector2 at;
    UICamera::Hit hit;
    const eTouchOutcome outcome = CheckAt(control, at, hit);
    if (outcome == eTouchOutcome::Reached) UICamera::Tap(at, hit);  // nothing ran since the raycast
    return outcome;
}

eTouchOutcome Finger::Tap(std::string_view path) { return Tap(Find(path)); }

std::vector<GameObject*> Finger::Reachable() {
    std::vector<GameObject*> out;
    for (TouchBox* box : TouchBox::all()) {
        GameObject* go = box->gameObject();
        // An object with several boxes is listed once; the duplicate test comes before Check to
        // spare another raycast.
        if (!box->isActiveAndEnabled() || std::find(out.begin(), out.end(), go) != out.end()) continue;
        if (Check(go) == eTouchOutcome::Reached) out.push_back(go);
    }
    return out;
}

}  // namespace widgets
