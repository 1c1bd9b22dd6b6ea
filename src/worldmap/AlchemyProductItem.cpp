/*
 * Displays one makeable potion with the number the stored materials would yield, and passes taps
 * to the camp. Init sets the item once; after that UpdateInfo can be called at any time to count
 * again.
 */
#include "worldmap/AlchemyProductItem.h"

#include <algorithm>

#include "core/Format.h"
#include "core/SoundManager.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "player/StorageManager.h"
#include "widgets/Label.h"
#include "worldmap/AlchemistCamp.h"

void AlchemyProductItem::Init(AlchemistCamp* camp, eItemID itemID) {
    alchemistCamp = camp;
    item = ItemData::Instance()->GetItem(itemID);
    UpdateInfo();
}

void AlchemyProductItem::UpdateInfo() {
    if (!item) return;
    if (widgets::Label* l = title.get()) l->SetText(Format::Str("{0} [{1}]", item->GetItemName(false), GetCanProductCount()));
}

int AlchemyProductItem::GetCanProductCount() const {
    if (!item) return 0;
    const int a1 = item->GetAlchemyMaterialNeedAmount1();
    const int a2 = item->GetAlchemyMaterialNeedAmount2();
    // Keeps the divisions below from dividing by zero; a potion lacking either needed amount
    // counts as not makeable.
    if (a1 <= 0 || a2 <= 0) return 0;
    StorageManager* storage = StorageManager::Instance();
    const int64_t c1 = storage->GetItemCount(item->GetAlchemyMaterial1());
    const int64_t c2 = storage->GetItemCount(item->GetAlchemyMaterial2());
    // The scarcer material decides. Holding 17 and 9 with 5 and 2 needed gives min(3, 4), so 3.
    return static_cast<int>(std::min(c1 / a1, c2 / a2));
}

void AlchemyProductItem::SetSelected(bool selected) {
    if (engine::GameObject* frame = selectedFrame.get()) frame->SetActive(selected);
}

void AlchemyProductItem::OnClick_Select() {
    SoundManager::PlayButtonClick();
    // The row does not light its own frame; the camp does so for all rows, which also clears the
    // previous choice.
    if (AlchemistCamp* camp = alchemistCamp.get()) camp->SetSelected(this);
}
