/*
 * Shows one material as held over needed and takes the needed amount from the same place it was
 * counted in. Init fixes that place, the amount and the item, and the other calls rely on them.
 * Without an item the count is zero and consuming does nothing.
 */
#include "itemui/SmithyProductMaterialItem.h"

#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "itemui/CraftParts.h"
#include "itemui/ItemWindowParts.h"
#include "player/StorageManager.h"
#include "ui/ToolTip.h"
#include "ui/UITemplate.h"

namespace P = ItemWindowParts;

void SmithyProductMaterialItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // Makes repeated calls harmless: a template already registered under this path is kept.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<SmithyProductMaterialItem>();
        engine::Ref<SmithyProductMaterialItem> self(row);
        row->icon = P::Button(go, "Icon",
                              [self] {
                                  if (SmithyProductMaterialItem* r = self.get()) r->OnClick_ItemInfo();
                              })
                        ->gameObject()
                        ->GetComponent<widgets::Sprite>();
        row->amount = P::Label(go, "Amount");
        row->title = P::Label(go, "Title");
        return go;
    });
}

void SmithyProductMaterialItem::Init(eInventoryType where, eItemID itemID, int need) {
    // Place and need are stored even if the lookup below finds no item; the labels and the icon
    // then keep what they showed before.
    inventoryType = where;
    needAmount = need;
    item = where == eInventoryType::Inventory ? ItemData::Instance()->GetItem(itemID, eItemQuality::S)
                                              : ItemData::Instance()->GetItem(itemID);
    if (!item) return;
    P::SetText(amount, CraftParts::HaveNeedText(GetCount(), needAmount));
    CraftParts::SetItemIcon(icon, *item);
    P::SetText(title, item->GetItemNameBBCode(false));
}

int64_t SmithyProductMaterialItem::GetCount() const {
    if (!item) return 0;
    if (inventoryType == eInventoryType::Inventory) return InventoryManager::Instance()->GetItemCount(*item);
    return StorageManager::Instance()->GetItemCount(*item);
}

// The held amount is not compared here, so IsEnoughItem has to be asked beforehand.
void SmithyProductMaterialItem::ConsumeItem() {
    if (!item) return;
    if (inventoryType == eInventoryType::Inventory)
        InventoryManager::Instance()->ConsumeItem(*item, needAmount);
    else
        StorageManager::Instance()->ConsumeItem(*item, needAmount);
}

void SmithyProductMaterialItem::OnClick_ItemInfo() {
    SoundManager::PlayButtonClick();
    // The tooltip is anchored to the icon, or to the row itself if there is no icon.
    if (item) ToolTip::Show(item, icon ? icon->gameObject() : gameObject(), ePosDirection::Auto);
}
