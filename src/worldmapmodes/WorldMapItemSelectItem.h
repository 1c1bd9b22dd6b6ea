#pragma once
// One candidate of the conversion picker: the item's slot (a touch on it does nothing more) and the row's
// own select button.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace widgets {
class Label;
class ScrollView;
}  // namespace widgets
class Item;
class ItemInfo;
class WorldMapItemSelect;

class WorldMapItemSelectItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "WorldMapItemSelectItem";

    engine::Ref<widgets::Label> select;
    engine::Ref<WorldMapItemSelect> parent;
    engine::Ref<Item> itemSlot;

    static void RegisterTemplate();  // "Prefabs/UI/WorldMapItemSelectItem"
    void Init(WorldMapItemSelect* parent, std::shared_ptr<ItemInfo> item, widgets::ScrollView* scrollView);
    void OnClick_SelectItem();
};
