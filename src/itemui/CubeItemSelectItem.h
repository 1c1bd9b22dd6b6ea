#pragma once
// One bag cell of the cube's item picker: its widget and "선택".
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class Item;
class ItemInfo;

namespace widgets {
class Label;
class ScrollView;
}  // namespace widgets

class CubeItemSelectItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "CubeItemSelectItem";

    engine::Ref<widgets::Label> select;
    engine::Ref<Item> itemSlot;

    void Init(std::shared_ptr<ItemInfo> item, widgets::ScrollView* scrollView);
    void OnClick_SelectItem();

    static void RegisterTemplate();
};
