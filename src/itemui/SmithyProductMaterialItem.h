#pragma once
// One material row of the smithy: a material of the bag (quality S) or of the storage, held over needed.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/eInventoryType.h"

class ItemInfo;
enum class eItemID : int32_t;

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class SmithyProductMaterialItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "SmithyProductMaterialItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> amount, title;
    eInventoryType inventoryType = eInventoryType::Inventory;
    std::shared_ptr<ItemInfo> item;  // the item counted
    int needAmount = 0;

    void Init(eInventoryType inventoryType, eItemID itemID, int needAmount);
    int64_t GetCount() const;
    bool IsEnoughItem() const { return item && GetCount() >= needAmount; }
    void ConsumeItem();
    void OnClick_ItemInfo();
    const std::shared_ptr<ItemInfo>& GetItem() const { return item; }
    int GetNeedAmount() const { return needAmount; }

    static void RegisterTemplate();
};
