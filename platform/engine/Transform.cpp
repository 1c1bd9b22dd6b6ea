#include "engine/Transform.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {
namespace {

// Most objects are neither turned nor scaled, and their chains of parents are deep (a window's label sits
// ten objects down). The arithmetic that cannot change a value is skipped below: an unturned rotation
// (0, 0, 0, 1) leaves a vector or another rotation as it is, and a scale of one a vector, as long as no
// component is -0 (the sums would turn that into +0); otherwise the full arithmetic runs.
bool IsNegativeZero(float v) { return v == 0 && std::signbit(v); }
bool HasNegativeZero(Vector3 v) { return IsNegativeZero(v.x) || IsNegativeZero(v.y) || IsNegativeZero(v.z); }
bool HasNegativeZero(const Quaternion& q) {
    return IsNegativeZero(q.x) || IsNegativeZero(q.y) || IsNegativeZero(q.z) || IsNegativeZero(q.w);
}
bool IsUnturned(const Quaternion& q) {
    return q.w == 1 && q.x == 0 && q.y == 0 && q.z == 0 && !std::signbit(q.x) && !std::signbit(q.y) && !std::signbit(q.z);
}
bool IsOne(Vector3 v) { return v.x == 1 && v.y == 1 && v.z == 1; }

Quaternion Compose(const Quaternion& a, const Quaternion& b) {
    if (IsUnturned(b) && !HasNegativeZero(a)) return a;
    if (IsUnturned(a) && !HasNegativeZero(b)) return b;
    return a * b;
}

Vector3 Rotate(const Quaternion& q, Vector3 v) { return IsUnturned(q) && !HasNegativeZero(v) ? v : q * v; }

Vector3 ScaleBy(Vector3 scale, Vector3 v) { return IsOne(scale) ? v : Vector3::Scale(scale, v); }  // 1 * x is x

// A transform's world position, rotation and scale, worked from its root down in one pass: each link with
// the same operations, in the same order, as position(), rotation() and lossyScale() would do them one
// parent at a time (and so to the same bits), without working every parent's frame again for each child.
struct WorldFrame {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

WorldFrame FrameOf(const Transform& t) {
    constexpr size_t kMaxDepth = 64;
    const Transform* chain[kMaxDepth];
    size_t depth = 0;
    for (const Transform* link = &t; link; link = link->parent()) {
        if (depth == kMaxDepth) return {t.position(), t.rotation(), t.lossyScale()};  // deeper than any scene here
        chain[depth++] = link;
    }
    const Transform& root = *chain[depth - 1];
    WorldFrame f{root.localPosition(), root.localRotation(), root.localScale()};
    for (size_t i = depth - 1; i-- > 0;) {
        const Transform& link = *chain[i];
        f.position = f.position + Rotate(f.rotation, ScaleBy(f.scale, link.localPosition()));
        f.rotation = Compose(f.rotation, link.localRotation());
        f.scale = ScaleBy(link.localScale(), f.scale);
    }
    return f;
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? Compose(p->rotation(), localRotation_) : localRotation_;
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? ScaleBy(localScale_, p->lossyScale()) : localScale_;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const WorldFrame f = FrameOf(*this);
    return f.position + Rotate(f.rotation, ScaleBy(f.scale, local));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 d = rotation().Inverse() * (world - position());
    Vector3 s = lossyScale();
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(d.x, s.x), div(d.y, s.y), div(d.z, s.z)};
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = parent();
    localRotation_ = p ? p->rotation().Inverse() * world : world;
}

}  // namespace engine
