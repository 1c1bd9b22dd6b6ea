/*
 * Touch events and enabling both lead to SetState, which records the state and then applies its
 * colour and sprite. Clicks leave the state alone and only run the handlers, with `current` set
 * meanwhile.
 */
#include "widgets/Button.h"

#include "widgets/Handlers.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"
#include "widgets/Widget.h"

namespace widgets {

Button* Button::current = nullptr;

namespace {
// The first component of type T on `go`, the one `seen` holds while it lives there.
template <class T>
T* FirstOf(engine::Ref<T>& seen, const engine::GameObject* go) {
    // The owner is compared too, since tweenTarget can be pointed at another object while the old
    // component still lives.
    if (T* t = seen.get(); t && t->gameObject() == go) return t;
    T* found = go->GetComponent<T>();
    seen = found;
    return found;
}
}  // namespace

void Button::OnAttached() {
    tweenTarget = gameObject();
    // Colour and sprite name are read once, here: a widget or sprite added after the button leaves
    // these defaults as they were.
    if (auto* w = gameObject()->GetComponent<Widget>()) defaultColor = w->color();
    if (auto* s = gameObject()->GetComponent<Sprite>()) normalSprite = s->spriteName();
}

void Button::SetState(State state) {
    state_ = state;
    if (engine::GameObject* target = tweenTarget.get()) {
        if (auto* w = FirstOf(tint_, target)) {
            switch (state) {
                case State::Normal: w->SetColor(defaultColor); break;
                case State::Hover: w->SetColor(hover); break;
                case State::Pressed: w->SetColor(pressed); break;
                case State::Disabled: w->SetColor(disabledColor); break;
            }
        }
    }
    // The sprite is looked up on the button's own object, so it still swaps when tweenTarget is
    // null or elsewhere.
    if (auto* s = FirstOf(sprite_, gameObject())) {
        const std::string& name = state == State::Normal    ? normalSprite
                                  : state == State::Hover   ? hoverSprite
                                  : state == State::Pressed ? pressedSprite
                                                            : disabledSprite;
        if (!name.empty()) s->SetSpriteName(name);
    }
}

void Button::SetDefaultColor(engine::Color color) {
    defaultColor = color;
    // In another state the new colour is only stored, and shows at the next return to Normal.
    if (state_ == State::Normal) SetState(State::Normal);
}

void Button::SetIsEnabled(bool enabled) {
    isEnabled_ = enabled;
    if (auto* box = FirstOf(box_, gameObject())) box->SetEnabled(enabled);
    SetState(enabled ? State::Normal : State::Disabled);
}

void Button::OnPress(bool down) {
    // A release that arrives after disabling is ignored; otherwise it would replace the disabled
    // look with the normal one.
    if (!isEnabled_) return;
    SetState(down ? State::Pressed : State::Normal);
}

void Button::OnClick() {
    if (!isEnabled_ || !isActiveAndEnabled()) return;
    CallHandlersAs(current, this, onClick);
}

}  // namespace widgets
