#pragma once
// A tab button that shows the sprite "tab_on" while selected and "tab_off" otherwise.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class TabItem : public engine::Behaviour {
public:
    engine::Ref<widgets::Button> tabButton;
    engine::Ref<widgets::Label> tabLabel;
    engine::Ref<widgets::Sprite> tabSprite;
    bool isSelected = false;

    void Init(const std::string& title);
    void SetSelect(bool select);
};
