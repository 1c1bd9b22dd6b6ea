/*
 * Keeps one product row of the smithy up to date and passes its tap on to the window. Init must
 * come first, because the caption and the count both read the product it looks up. The row does
 * not mark itself: a tap hands it to the smithy's SetSelected.
 */
#include "itemui/SmithyProductItem.h"

#include <algorithm>

#include "core/Format.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "itemui/CraftParts.h"
#include "itemui/ItemWindowParts.h"
#include "itemui/Smithy.h"
#include "player/StorageManager.h"
#include "ui/UITemplate.h"

namespace P = ItemWindowParts;

void SmithyProductItem::RegisterTemplate() {
    CraftParts::RegisterButtonRow<SmithyProductItem>(
        TEMPLATE_NAME, "Button", &SmithyProductItem::OnClick_Select, &SmithyProductItem::title,
        &SmithyProductItem::selectedFrame);
}

void SmithyProductItem::Init(Smithy* owner, eItemID itemID) {
    smithy = owner;
    item = ItemData::Instance()->GetItem(itemID);
    UpdateInfo();
}

void SmithyProductItem::UpdateInfo() {
    if (item) P::SetText(title, Format::Str("{0} [{1}]", item->GetItemName(false), GetCanProductCount()));
}

int SmithyProductItem::GetCanProductCount() const {
    if (!item) return 0;
    const int a = item->GetSmithyMaterialNeedAmount1();
    const int b = item->GetSmithyMaterialNeedAmount2();
    // Guards the two divisions below; a product without both needs counts as not craftable.
    if (a <= 0 || b <= 0) return 0;
    ItemInfo::Ptr first = ItemData::Instance()->GetItem(item->GetSmithyMaterial1(), eItemQuality::S);
    const int64_t c1 = first ? InventoryManager::Instance()->GetItemCount(*first) : 0;
    const int64_t c2 = StorageManager::Instance()->GetItemCount(item->GetSmithyMaterial2());
    // The scarcer material decides and incomplete sets are dropped: 25 held at 10 per set and 9 at
    // 3 give min(2, 3) = 2.
    return static_cast<int>(std::min(c1 / a, c2 / b));
}

void SmithyProductItem::OnClick_Select() {
    SoundManager::PlayButtonClick();
    if (Smithy* s = smithy.get()) s->SetSelected(this);
}

void SmithyProductItem::SetSelected(bool value) {
    P::SetActive(selectedFrame, value);
}
