/*
 * Makes one row of the cube's picker with the shared CraftParts row builder and passes a tap on
 * its button, with the item widget that Init filled, to the live CubeItemSelect.
 */
#include "itemui/CubeItemSelectItem.h"

#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "itemui/CraftParts.h"
#include "itemui/CubeItemSelect.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "ui/UITemplate.h"

namespace P = ItemWindowParts;

void CubeItemSelectItem::RegisterTemplate() {
    CraftParts::RegisterButtonRow<CubeItemSelectItem>(
        TEMPLATE_NAME, "ButtonSelect", &CubeItemSelectItem::OnClick_SelectItem, &CubeItemSelectItem::select, nullptr,
        CraftParts::PICKER_BUTTON_MIDDLE, CraftParts::PICKER_BUTTON_SIZE);
}

void CubeItemSelectItem::Init(std::shared_ptr<ItemInfo> item, widgets::ScrollView* scrollView) {
    CraftParts::InitPickerRow(gameObject(), select, itemSlot, std::move(item), scrollView, true);
}

void CubeItemSelectItem::OnClick_SelectItem() {
    SoundManager::PlayButtonClick();
    // The picker is looked up at tap time; with none alive the tap just plays its sound.
    if (CubeItemSelect* picker = CubeItemSelect::Current()) picker->SetSelect(itemSlot.get());
}
