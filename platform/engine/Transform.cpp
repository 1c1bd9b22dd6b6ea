#include "engine/Transform.h"

#include <cmath>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/Unturned.h"

namespace engine {
namespace {

using unturned::HasNegativeZero;
using unturned::IsOne;
using unturned::IsUnturned;

Quaternion Compose(const Quaternion& a, const Quaternion& b) {
    if (IsUnturned(b) && !HasNegativeZero(a)) return a;
    if (IsUnturned(a) && !HasNegativeZero(b)) return b;
    return a * b;
}

Vector3 ScaleBy(Vector3 scale, Vector3 v) { return IsOne(scale) ? v : Vector3::Scale(scale, v); }  // 1 * x is x

// A value set again with the same bits changes no world value, so nothing below goes stale.
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

// The parent's frame with this transform's local values applied: the same operations in the same order as
// working the chain from the root down one link at a time, so a kept frame has the bits of a fresh one.
const Transform::WorldFrame& Transform::Frame() const {
    if (!stale_) return frame_;
    if (const Transform* p = parent()) {
        const WorldFrame& f = p->Frame();
        frame_.position = f.position + unturned::Turn(f.rotation, ScaleBy(f.scale, localPosition_));
        frame_.rotation = Compose(f.rotation, localRotation_);
        frame_.scale = ScaleBy(localScale_, f.scale);
    } else {
        frame_ = {localPosition_, localRotation_, localScale_};
    }
    stale_ = false;
    return frame_;
}

void Transform::MarkStale() {
    if (stale_) return;
    stale_ = true;
    frameVersion_ = NextFrameVersion();
    if (watched_) ++watchedVersion_;  // a version read is not stale, so its next change comes through here
    for (GameObject* child : owner_->children()) child->transform().MarkStale();
}

void Transform::ParentChanged() {
    stale_ = false;  // so the marking reaches the children
    MarkStale();
}

void Transform::SetLocalPosition(Vector3 v) {
    if (SameBits(v, localPosition_)) return;
    localPosition_ = v;
    MarkStale();
}

void Transform::SetLocalScale(Vector3 v) {
    if (SameBits(v, localScale_)) return;
    localScale_ = v;
    MarkStale();
}

void Transform::SetLocalRotation(Quaternion q) {
    if (SameBits(q, localRotation_)) return;
    localRotation_ = q;
    MarkStale();
}

Quaternion Transform::rotation() const { return Frame().rotation; }

Vector3 Transform::lossyScale() const { return Frame().scale; }

Vector3 Transform::position() const { return Frame().position; }

Vector3 Transform::TransformPoint(Vector3 local) const {
    const WorldFrame& f = Frame();
    return f.position + unturned::Turn(f.rotation, ScaleBy(f.scale, local));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const WorldFrame& f = Frame();
    const Vector3 d = unturned::TurnBack(f.rotation, world - f.position);
    const Vector3 s = f.scale;
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(d.x, s.x), div(d.y, s.y), div(d.z, s.z)};
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = parent();
    SetLocalRotation(p ? p->rotation().Inverse() * world : world);
}

}  // namespace engine
