#pragma once
// One catalogue item of the equipment encyclopedia: its widget in select mode and its coloured name.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class Item;
class ItemInfo;

namespace widgets {
class Label;
class ScrollView;
}  // namespace widgets

class AllEquipmentItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "AllEquipmentItem";

    engine::Ref<Item> item;
    engine::Ref<widgets::Label> title;

    void Init(std::shared_ptr<ItemInfo> item, widgets::ScrollView* scrollView);
    std::shared_ptr<ItemInfo> GetItem() const;

    static void RegisterTemplate();
};
