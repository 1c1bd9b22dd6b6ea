#pragma once
// One jewel of the socket jewel picker: its widget (tooltip only while the picker is open) and "선택".
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class Item;
class ItemInfo;

namespace widgets {
class Label;
class ScrollView;
}  // namespace widgets

class SocketItemSelectItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "SocketItemSelectItem";

    engine::Ref<widgets::Label> select;
    engine::Ref<Item> itemSlot;

    void Init(std::shared_ptr<ItemInfo> item, widgets::ScrollView* scrollView);
    void OnClick_SelectItem();

    static void RegisterTemplate();
};
