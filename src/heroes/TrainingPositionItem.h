#pragma once
// One enemy place of the training window: a dummy stands here or not, with its add and remove buttons.
#include "engine/GameObject.h"

namespace widgets {
class Button;
class Sprite;
}  // namespace widgets
class Training;

class TrainingPositionItem : public engine::Behaviour {
public:
    Training* parent = nullptr;
    bool isSet = false;
    engine::Ref<widgets::Sprite> icon;                 // the dummy mark
    engine::Ref<widgets::Button> add, remove;

    void SetPosition(bool set);  // shows the mark and remove, or add; the window's start button follows
    void OnClick_Add();
    void OnClick_Remove();
};
