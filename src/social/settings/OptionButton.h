#pragma once
// One button of an option row: tapping it reports to the row, which keeps one button selected.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class iOptionButton;

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class OptionButton : public engine::Behaviour {
public:
    engine::Ref<widgets::Label> label;
    engine::Ref<widgets::Sprite> frame;
    engine::Ref<widgets::Button> button;  // on the frame
    bool selected = false;
    iOptionButton* parent = nullptr;  // the row that owns this button (its own parent object)

    void Init(iOptionButton* parent, const std::string& title);
    void SetSelect(bool select);
    void SetDisable();
    bool IsSelected() const { return selected; }
    void OnClick_Item();

    // The button with its frame and label under `parent`, made in code (what the row template holds).
    static OptionButton* Make(engine::GameObject* parent, const std::string& name);
};
