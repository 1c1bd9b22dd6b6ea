#pragma once
// Eases its object's position (local, or world with worldSpace) toward a target and switches itself off
// on arrival (the finished handlers then run).
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace widgets {

class SpringPosition : public engine::Behaviour {
public:
    engine::Vector3 target{};
    float strength = 10;
    bool worldSpace = false;
    bool ignoreTimeScale = false;
    std::vector<std::function<void()>> onFinished;

    static SpringPosition* Begin(engine::GameObject* go, engine::Vector3 position, float strength);

protected:
    void Update() override;
};

}  // namespace widgets
