#pragma once
// An on/off control (a tick box). A tap flips it; toggles that share a group above 0 act as radio buttons:
// switching one on switches the others of its group off, and a tap on the one that is on leaves it on
// unless optionCanBeNone. The active sprite (the tick) is shown (alpha 1) or hidden (alpha 0) by the value.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "widgets/TouchReceiver.h"

namespace widgets {

class Widget;

class Toggle : public engine::Behaviour, public TouchReceiver {
public:
    int group = 0;
    bool optionCanBeNone = false;
    engine::Ref<Widget> activeSprite;
    std::vector<std::function<void()>> onChange;

    bool value() const { return value_; }
    // Sets the value; the change handlers run when it changed and notify is true.
    void Set(bool value, bool notify = true);

    static Toggle* current;  // the toggle whose handlers are running
    static Toggle* GetActiveToggle(int group);

    void OnClick() override;

protected:
    void OnAttached() override;
    void OnDetaching() override;

private:
    bool value_ = false;
};

}  // namespace widgets
