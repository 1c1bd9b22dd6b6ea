#pragma once
// A touchable button: its state (normal, hover, pressed, disabled) tints the widget of its tween target
// and swaps the sprite on its own object; a click runs its handlers. A disabled button shows its disabled
// looks, switches its touch box off (touches pass through to what lies below) and runs no handler.
// Headless: colours change at once, without a fade.
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "widgets/TouchReceiver.h"

namespace widgets {

class Sprite;
class TouchBox;
class Widget;

class Button : public engine::Behaviour, public TouchReceiver {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    // The object whose widget takes the state colours; this object at first, null for no tint.
    engine::Ref<engine::GameObject> tweenTarget;
    engine::Color defaultColor = engine::Color::white();  // the target's colour when the button was added
    engine::Color hover{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1};
    engine::Color pressed{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1};
    engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    // Sprites per state ("" keeps the sprite as it is); normalSprite starts as the sprite's name.
    std::string normalSprite, hoverSprite, pressedSprite, disabledSprite;
    std::vector<std::function<void()>> onClick;

    bool isEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool enabled);
    State state() const { return state_; }
    void SetState(State state);  // applies that state's colour and sprite
    void SetDefaultColor(engine::Color color);  // and shows it when the state is normal

    static Button* current;  // the button whose handlers are running

    void OnPress(bool pressed) override;
    void OnClick() override;

protected:
    void OnAttached() override;

private:
    bool isEnabled_ = true;
    State state_ = State::Normal;
    // The components a state change reaches, as last found. Components are only ever appended to an object,
    // so one found first of its kind is still the first while it lives: the search is made again only once
    // it is gone (or found none, or the tween target is another object).
    engine::Ref<TouchBox> box_;
    engine::Ref<Widget> tint_;
    engine::Ref<Sprite> sprite_;
};

}  // namespace widgets
