/*
 * Shows one recipe material as held over needed, and answers for the camp whether it suffices and
 * consumes it. All of this rests on the item and amount last given to Init.
 */
#include "worldmap/AlchemyProductMaterialItem.h"

#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/SoundManager.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "player/StorageManager.h"
#include "ui/ToolTip.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

void AlchemyProductMaterialItem::Init(eItemID itemID, int need) {
    item = ItemData::Instance()->GetItem(itemID);
    needAmount = need;
    // For an unknown id the old texts stay, IsEnoughItem turns false and ConsumeItem does nothing.
    if (!item) return;
    // With 12 held and 5 needed the label reads 12 with /5 on the line below. It is not refreshed
    // by ConsumeItem, only by another Init.
    if (widgets::Label* l = amount.get())
        l->SetText(Format::Str("{0}\r\n/{1}", StorageManager::Instance()->GetItemCount(*item), needAmount));
    if (widgets::Sprite* s = icon.get()) {
        s->atlas = Util::GetAtlas(item->GetAtlas());
        s->SetSpriteName(item->GetSprite());
    }
    if (widgets::Label* l = title.get()) l->SetText(item->GetItemNameBBCode(false));
}

bool AlchemyProductMaterialItem::IsEnoughItem() const {
    return item && StorageManager::Instance()->GetItemCount(*item) >= needAmount;
}

// Takes the full needed amount without comparing it to the stock, so call IsEnoughItem first.
void AlchemyProductMaterialItem::ConsumeItem() {
    if (item) StorageManager::Instance()->ConsumeItem(*item, needAmount);
}

void AlchemyProductMaterialItem::OnClick_ItemInfo() {
    SoundManager::PlayButtonClick();
    ToolTip::Show(item, icon ? icon->gameObject() : gameObject(), ePosDirection::Auto);
}
