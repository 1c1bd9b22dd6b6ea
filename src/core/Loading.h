#pragma once
// The launch view of the Start scene: loads the Game scene in the background behind a bar that follows the
// load up to 0.8 and then fills to 1.0 over 3 s, with "Loading" and zero to two dots that change every
// 0.2 s. The engine switches to the game scene as soon as the load is complete; the bar does not hold it back.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class Loading : public engine::Behaviour {
public:
    static constexpr float LOAD_SHARE = 0.8f;  // the bar follows the load this far
    static constexpr float FILL_TIME = 3.0f;   // then fills the rest in this time

    engine::Ref<widgets::Sprite> bar;
    engine::Ref<widgets::Label> label;
    float checkTime = 0.2f;  // period of the dots

protected:
    void Start() override;

private:
    engine::Routine coLoading();
    engine::Routine coLoadGameScene();
    void SetFill(float fill);

    int loggedTenths_ = -1;  // the last tenth of the bar written to the log
};
