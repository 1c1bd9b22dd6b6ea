#pragma once
// The bar of a promotion progress window (a hero's or an item's): it fills over its time, and at the end
// the change it stands for is made once, in the first frame after the bar is full. The price was paid
// when the window opened, so the change is also made when the window is hidden before the bar is full,
// and the back key does not close the window while the bar fills.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class PromotionProgress : public engine::Behaviour {
public:
    engine::Ref<widgets::Sprite> progress;
    engine::Ref<engine::GameObject> result, button;
    engine::Ref<widgets::Label> buttonLabel;
    bool filling = false;  // the bar runs and the change is not made yet

    // True while the promotion bar last opened fills.
    static bool IsFilling();

protected:
    explicit PromotionProgress(float aniTime) : aniTime_(aniTime) {}
    // The parts in body: the filled bar "Progress", the view "Result", the confirm "Button" with its "Label".
    void BuildParts(engine::GameObject* body);
    // The opening: the confirm label, the battle paused, the bar empty and shown, result and button hidden.
    void Open();
    void StartFilling();
    // The bar is full: the result view and the button show, then the change.
    virtual void OnFilled() = 0;
    void OnDisable() override;

private:
    static inline engine::Ref<PromotionProgress> live_;
    float aniTime_;
    void Finish();
    engine::Routine coUpdateProgress();
};
