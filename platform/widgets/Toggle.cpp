/*
 * Holds an on/off value and keeps a list of attached toggles, through which those sharing a group
 * find each other. A tap goes through Set, which updates the sprite, switches off the rest of the
 * group and then runs the handlers.
 */
#include "widgets/Toggle.h"

#include <algorithm>

#include "widgets/Handlers.h"
#include "widgets/Widget.h"

namespace widgets {

Toggle* Toggle::current = nullptr;

namespace {
std::vector<Toggle*>& Registry() {
    static std::vector<Toggle*> toggles;
    return toggles;
}
}  // namespace

void Toggle::OnAttached() { Registry().push_back(this); }
void Toggle::OnDetaching() { std::erase(Registry(), this); }

Toggle* Toggle::GetActiveToggle(int group) {
    for (Toggle* t : Registry())
        if (t->group == group && t->value_) return t;
    return nullptr;
}

void Toggle::Set(bool value, bool notify) {
    if (value == value_) return;
    value_ = value;
    if (Widget* w = activeSprite.get()) w->SetAlpha(value ? 1.0f : 0.0f);
    if (value && group > 0) {
        // A copy, because the nested Set runs handlers that may attach or detach toggles and so
        // change the list during the loop.
        auto others = Registry();
        for (Toggle* t : others)
            if (t != this && t->group == group && t->value_) t->Set(false, notify);
    }
    if (!notify) return;
    CallHandlersAs(current, this, onChange);
}

void Toggle::OnClick() {
    if (!isActiveAndEnabled()) return;
    if (group > 0 && value_ && !optionCanBeNone) return;
    Set(!value_);
}

}  // namespace widgets
