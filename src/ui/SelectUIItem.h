#pragma once
// One row of the drop-down selection list: a title, an owner-defined value and its place in the list. Its
// frame is also its button; a selected row is drawn clearly brighter than the others.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets
class iSelectUIItem;

class SelectUIItem : public engine::Behaviour {
public:
    static constexpr float SELECTED_ALPHA = 168 / 255.0f;
    static constexpr float UNSELECTED_ALPHA = 61 / 255.0f;
    static constexpr const char* TEMPLATE_NAME = "SelectUIItem";  // of the UI template group

    engine::Ref<widgets::Label> title;
    engine::Ref<widgets::Sprite> frame;
    int index = 0;
    int value = 0;
    iSelectUIItem* parent = nullptr;  // the list, which holds this row among its children
    bool selected = false;

    void Init(iSelectUIItem* parent, int index, const std::string& title, int value, int frameWidth);
    void SetSelect(bool select);
    void OnClick_Item();
    bool IsSelected() const { return selected; }
    int GetIndex() const { return index; }
    int GetValue() const { return value; }

    // The row's template "Prefabs/UI/SelectUIItem"; registered once with the engine's templates.
    static void RegisterTemplate();
};
