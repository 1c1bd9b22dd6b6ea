#include "widgets/Finger.h"

#include <algorithm>
#include <cmath>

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
    for (TouchBox* box : go->GetComponents<TouchBox>())
        if (box->enabled()) return box;
    return nullptr;
}

bool Admits(int mask, int layer) { return (mask >> (layer & 31)) & 1; }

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

GameObject* Finger::Find(std::string_view path) {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* root : engine::RootObjects()) {
        if (root->name() != first) continue;
        if (slash == std::string_view::npos) return root;
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string Finger::PathOf(const GameObject* object) { return object ? object->Path() : std::string(); }

std::optional<engine::Rect> Finger::ScreenRect(GameObject* control) {
    if (!control) return std::nullopt;
    TouchBox* box = EnabledBox(control);
    if (!box) box = control->GetComponent<TouchBox>();
    engine::Camera* cam = CameraFor(control->layer());
    if (!box || !cam) return std::nullopt;
    engine::Bounds b = box->bounds();
    engine::Vector3 lo = cam->WorldToScreenPoint(b.min()), hi = cam->WorldToScreenPoint(b.max());
    float x0 = std::min(lo.x, hi.x), y0 = std::min(lo.y, hi.y);
    return engine::Rect{x0, y0, std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)};
}

std::optional<engine::Vector2> Finger::Middle(GameObject* control) {
    auto r = ScreenRect(control);
    if (!r) return std::nullopt;
    return engine::Vector2{r->x + r->width * 0.5f, r->y + r->height * 0.5f};
}

eTouchOutcome Finger::Check(GameObject* control, GameObject** reached) {
    if (reached) *reached = nullptr;
    if (!control) return eTouchOutcome::NoObject;
    if (!control->activeInHierarchy()) return eTouchOutcome::Hidden;
    if (!control->GetComponent<TouchBox>()) return eTouchOutcome::NoTouchBox;
    Button* button = control->GetComponent<Button>();
    if (!EnabledBox(control) || (button && !button->isEnabled())) return eTouchOutcome::Disabled;
    bool taken = false;
    for (UICamera* ui : UICamera::list())
        if (engine::Camera* cam = ui->camera(); cam && cam->isActiveAndEnabled() && Admits(cam->eventMask, control->layer()))
            taken = true;
    if (!taken) return eTouchOutcome::LayerShut;
    auto middle = Middle(control);
    if (!middle) return eTouchOutcome::LayerShut;
    if (!engine::Rect{0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())}.Contains(*middle))
        return eTouchOutcome::OffScreen;
    GameObject* hit = UICamera::Raycast(*middle);
    if (reached) *reached = hit;
    return hit == control ? eTouchOutcome::Reached : eTouchOutcome::Covered;
}

eTouchOutcome Finger::Tap(GameObject* control) {
    eTouchOutcome outcome = Check(control);
    if (outcome == eTouchOutcome::Reached) UICamera::Tap(*Middle(control));
    return outcome;
}

eTouchOutcome Finger::Tap(std::string_view path) { return Tap(Find(path)); }

std::vector<GameObject*> Finger::Reachable() {
    std::vector<GameObject*> out;
    for (TouchBox* box : TouchBox::all()) {
        GameObject* go = box->gameObject();
        if (!box->isActiveAndEnabled() || std::find(out.begin(), out.end(), go) != out.end()) continue;
        if (Check(go) == eTouchOutcome::Reached) out.push_back(go);
    }
    return out;
}

}  // namespace widgets
