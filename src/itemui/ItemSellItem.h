#pragma once
// One row of the bulk and single extraction lists: the item's widget and what extracting it gives.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class Item;
class ItemInfo;

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class ItemSellItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "ItemSellItem";

    engine::Ref<engine::GameObject> itemContainer;
    engine::Ref<widgets::Sprite> assetIcon;
    engine::Ref<widgets::Label> assetAmount;
    engine::Ref<Item> item;
    std::shared_ptr<ItemInfo> asset;  // the reward item, when the reward is an item

    void Init(Item* widget);
    void SetActive(bool active) { gameObject()->SetActive(active); }
    Item* GetItem() const { return item.get(); }
    void OnClick_AssetInfo();

    static void RegisterTemplate();
    // A row made from the template under `parent`, its widget already in the row's container.
    static ItemSellItem* Create(engine::GameObject* parent);
};
