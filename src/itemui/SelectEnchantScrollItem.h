#pragma once
// One scroll of the scroll picker: its widget and "선택", which asks before the scroll is used.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

class Item;
class ItemInfo;

namespace widgets {
class Label;
class ScrollView;
}  // namespace widgets

class SelectEnchantScrollItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "SelectEnchantScrollItem";

    engine::Ref<widgets::Label> select;
    engine::Ref<Item> itemSlot;
    std::shared_ptr<ItemInfo> item;

    void Init(std::shared_ptr<ItemInfo> item, widgets::ScrollView* scrollView);
    void OnClick_SelectItem();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    static void RegisterTemplate();
};
