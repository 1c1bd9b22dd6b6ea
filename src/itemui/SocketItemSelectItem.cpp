/*
 * Builds one jewel row of the picker and sends its tap, with the row's item widget, to the picker
 * that is awake.
 */
#include "itemui/SocketItemSelectItem.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "itemui/CraftParts.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "itemui/SocketItemSelect.h"
#include "items/ItemInfo.h"
#include "ui/UITemplate.h"
#include "widgets/Button.h"

namespace P = ItemWindowParts;

void SocketItemSelectItem::RegisterTemplate() {
    // The null takes the place where the smithy's row passes its selection frame: this row has no
    // marked state.
    CraftParts::RegisterButtonRow<SocketItemSelectItem>(
        TEMPLATE_NAME, "ButtonSelect", &SocketItemSelectItem::OnClick_SelectItem, &SocketItemSelectItem::select, nullptr,
        CraftParts::PICKER_BUTTON_MIDDLE, CraftParts::PICKER_BUTTON_SIZE);
}

void SocketItemSelectItem::Init(std::shared_ptr<ItemInfo> item, widgets::ScrollView* scrollView) {
    CraftParts::InitPickerRow(gameObject(), select, itemSlot, std::move(item), scrollView, true);
}

void SocketItemSelectItem::OnClick_SelectItem() {
    SoundManager::PlayButtonClick();
    // Without a picker the tap only makes its sound; an empty slot is turned away by SetSelect.
    if (SocketItemSelect* picker = SocketItemSelect::Current()) picker->SetSelect(itemSlot.get());
}
