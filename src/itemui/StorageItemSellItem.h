#pragma once
// One row of storage extraction: the good's widget and its value in gold.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class Item;

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class StorageItemSellItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "StorageItemSellItem";

    engine::Ref<engine::GameObject> itemContainer;
    engine::Ref<widgets::Sprite> assetIcon;
    engine::Ref<widgets::Label> assetAmount;
    engine::Ref<Item> item;

    void Init(Item* widget);
    void SetActive(bool active) { gameObject()->SetActive(active); }
    Item* GetItem() const { return item.get(); }
    void OnClick_AssetInfo();

    static void RegisterTemplate();
};
