#pragma once
// Position, rotation and scale of a scene object, local to its parent. World values are derived on demand
// and kept until this transform or one above it changes (a change marks the subtree below it stale).
#include <cstdint>

#include "engine/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner), frameVersion_(NextFrameVersion()) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 v);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 v);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;  // world
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;         // local point -> world
    Vector3 InverseTransformPoint(Vector3 world) const;  // world point -> local

    // Moves on whenever the world values may have changed since they were last read: a caller that read
    // them (position(), rotation(), ...) and finds the same version later finds the same values. Versions
    // are never given twice, so a transform made where a destroyed one stood has another.
    uint64_t frameVersion() const { return frameVersion_; }
    // The version of the world values as they stand now (worked out first where a change left them stale, so
    // that the next change moves it on).
    uint64_t currentFrameVersion() const {
        if (stale_) Frame();
        return frameVersion_;
    }
    // The last version given to any transform: while it stands, no transform's world values have changed
    // and none was made, so a reader of many versions may compare this one instead.
    static uint64_t lastFrameVersion() { return lastFrameVersion_; }
    // A finer signal for a reader of a few transforms among many that move: once watched, a transform whose
    // version was read moves watchedVersion() on with the next change of its world values (one above it
    // included). While it stands, every watched transform read since holds its version.
    void Watch() const { watched_ = true; }
    static uint64_t watchedVersion() { return watchedVersion_; }

private:
    friend class GameObject;
    friend class World;
    // The world values here and below no longer hold: the object has a new parent, or none.
    void ParentChanged();

    struct WorldFrame {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    const WorldFrame& Frame() const;
    void MarkStale();
    static uint64_t NextFrameVersion() { return ++lastFrameVersion_; }
    static inline uint64_t lastFrameVersion_ = 0;
    static inline uint64_t watchedVersion_ = 0;

    GameObject* owner_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    // Stale here means stale in every transform below too, so marking stops at the first stale one.
    mutable WorldFrame frame_{};
    mutable bool stale_ = true;
    mutable bool watched_ = false;  // Watch()
    uint64_t frameVersion_ = 0;
};

}  // namespace engine
