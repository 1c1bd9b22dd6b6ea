#pragma once
// The payment-in-progress window (window kind BillingProgress): holds the game and the input behind the
// busy indicator while a payment runs; its stop button becomes usable after 180 s. No control of the
// game opens it: the window stack opens it by its kind.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

class BillingProgress : public engine::Behaviour, public iWindowShow<> {
public:
    static constexpr float STOP_DELAY = 180.0f;  // seconds before the stop button can be used

    engine::Ref<widgets::Label> message;
    engine::Ref<widgets::Label> buttonLabel;
    engine::Ref<widgets::Button> button;  // the stop button
    float sumTime = 0;

    void Show() override;
    void FixedUpdate() override;
    void OnClick_Stop();  // hides the busy indicator and closes the window

    static void RegisterTemplate();
};
