#pragma once
// Eases a scroll panel toward a target local position, moving its clip offset the other way, and
// switches itself off on arrival (the finished handlers then run). "Stopping" a spring panel is switching
// it off; callers usually also set its target to where the panel is.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace widgets {

class SpringPanel : public engine::Behaviour {
public:
    engine::Vector3 target{};
    float strength = 10;  // larger is faster
    std::vector<std::function<void()>> onFinished;

    // Starts (adding one if needed) a spring on `go` toward `position`.
    static SpringPanel* Begin(engine::GameObject* go, engine::Vector3 position, float strength);

protected:
    void Update() override;
};

}  // namespace widgets
