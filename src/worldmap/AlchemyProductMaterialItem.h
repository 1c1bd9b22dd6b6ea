#pragma once
// One of the two materials of the chosen potion in the alchemist camp: what the storage holds of it over
// what the recipe needs.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "items/eItemID.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets
class ItemInfo;

class AlchemyProductMaterialItem : public engine::Behaviour {
public:
    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> amount, title;
    std::shared_ptr<ItemInfo> item;  // a copy of the catalogue's material
    int needAmount = 0;

    void Init(eItemID itemID, int needAmount);
    bool IsEnoughItem() const;
    void ConsumeItem();
    const std::shared_ptr<ItemInfo>& GetItem() const { return item; }
    int GetNeedAmount() const { return needAmount; }
    void OnClick_ItemInfo();
};
