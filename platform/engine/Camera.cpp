/*
 * Converts points between world, viewport and screen, and finds cameras by tag, depth or layer. A
 * world point is turned into the camera's local space, divided by the view's half extents into
 * viewport fractions, then scaled to pixels; the way back undoes these steps in reverse. Attached
 * cameras sit in one registry that the lookups walk, and projection versions come from one counter
 * shared by all cameras.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Unturned.h"

namespace engine {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Bit for bit, as a transform compares its values: a zero's sign can reach a projected point, and a NaN is
// never equal to itself.
template <typename T>
bool SameProjectionBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

Camera::Camera() : projectionVersion_(NextProjectionVersion()) {}

// A value set again with the same bits leaves the version as it is.
template <typename T>
void Camera::SetProjection(T& field, T value) {
    if (SameProjectionBits(field, value)) return;
    field = value;
    projectionVersion_ = NextProjectionVersion();
}

void Camera::SetOrthographic(bool orthographic) { SetProjection(orthographic_, orthographic); }
void Camera::SetOrthographicSize(float size) { SetProjection(orthographicSize_, size); }
void Camera::SetFieldOfView(float degrees) { SetProjection(fieldOfView_, degrees); }
void Camera::SetRect(Rect viewport) { SetProjection(rect_, viewport); }

void Camera::OnAttached() { Registry().push_back(this); }
void Camera::OnDetaching() {
    // The registry holds raw pointers, so a camera left in it after destruction would dangle in
    // main() and allCameras().
    std::erase(Registry(), this);
    projectionVersion_ = NextProjectionVersion();
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}
// Rounds to the nearest pixel, halves away from zero: 562.5 gives 563.
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }
float Camera::aspect() const {
    Rect r = pixelRect();
    // With no height the aspect is 1, which avoids a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    const Vector3 local = unturned::TurnBack(t.rotation(), world - t.position());
    // In perspective the half height grows with distance: 60 degrees at z = 10 gives about 5.77.
    // Behind the camera it is negative, which mirrors x and y, so callers must look at the sign of
    // z.
    float halfH = orthographic_ ? orthographicSize_ : local.z * std::tan(fieldOfView_ * 0.5f * kDegToRad);
    float halfW = halfH * aspect();
    // A perspective point level with the camera has no extent to divide by and is given the view's
    // centre.
    if (halfH == 0 || halfW == 0) return {0.5f, 0.5f, local.z};
    return {(local.x / halfW + 1) * 0.5f, (local.y / halfH + 1) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // viewport.z must carry the distance: in perspective, z = 0 sends every viewport point to the
    // camera's own position.
    float halfH = orthographic_ ? orthographicSize_ : viewport.z * std::tan(fieldOfView_ * 0.5f * kDegToRad);
    float halfW = halfH * aspect();
    // Orthographic size 5 and viewport y 0.75 give local y 0.5 * 5 = 2.5.
    Vector3 local{(viewport.x * 2 - 1) * halfW, (viewport.y * 2 - 1) * halfH, viewport.z};
    const Transform& t = transform();
    return t.position() + unturned::Turn(t.rotation(), local);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so cameras of equal depth stay in the order they were attached.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth > b->depth; });
    return out;
}

// Depth plays no part here: among several tagged cameras the one attached first wins.
Camera* Camera::main() {
    for (Camera* c : Registry())
        if (c->isActiveAndEnabled() && c->gameObject()->tag() == "MainCamera") return c;
    return nullptr;
}

Camera* Camera::ForLayer(int layer) {
    // The list is already sorted, so the first match is the highest.
    for (Camera* c : allCameras())
        if (c->DrawsLayer(layer)) return c;
    return nullptr;
}

}  // namespace engine
