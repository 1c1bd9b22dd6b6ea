#pragma once
// Tweens its object's position (local, or world with worldSpace).
#include "engine/Math.h"
#include "widgets/Tweener.h"

namespace widgets {

class TweenPosition : public Tweener {
public:
    engine::Vector3 from{};
    engine::Vector3 to{};
    bool worldSpace = false;

    engine::Vector3 value() const;
    void SetValue(engine::Vector3 v);
    // From where the object is now to `position` in `duration` seconds.
    static TweenPosition* Begin(engine::GameObject* go, float duration, engine::Vector3 position, bool worldSpace = false);

protected:
    void OnUpdate(float v, bool) override { SetValue(engine::Vector3::Lerp(from, to, v)); }
};

}  // namespace widgets
