/*
 * Carries one scroll from the row's button to the open picker. Init binds the record, the button
 * asks a question that names it, and a confirmed answer passes the row's item widget to SetSelect,
 * which does the enchanting; the row itself changes neither weapon nor bag.
 */
#include "itemui/SelectEnchantScrollItem.h"

#include "core/Format.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "items/ItemInfo.h"
#include "itemui/CraftParts.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "itemui/SelectEnchantScroll.h"
#include "ui/MessageBoxManager.h"
#include "ui/UITemplate.h"

namespace P = ItemWindowParts;

void SelectEnchantScrollItem::RegisterTemplate() {
    CraftParts::RegisterButtonRow<SelectEnchantScrollItem>(
        TEMPLATE_NAME, "ButtonSelect", &SelectEnchantScrollItem::OnClick_SelectItem, &SelectEnchantScrollItem::select,
        nullptr, CraftParts::PICKER_BUTTON_MIDDLE, CraftParts::PICKER_BUTTON_SIZE);
}

void SelectEnchantScrollItem::Init(std::shared_ptr<ItemInfo> scroll, widgets::ScrollView* scrollView) {
    // Copied before the move in the next statement; in the reverse order item would be empty and
    // the button would do nothing.
    item = scroll;
    CraftParts::InitPickerRow(gameObject(), select, itemSlot, std::move(scroll), scrollView, false);
}

void SelectEnchantScrollItem::OnClick_SelectItem() {
    SoundManager::PlayButtonClick();
    if (!item) return;
    // The question's format is not localised.
    MessageBoxManager::Instance()->Show(
        this, eMessageBoxType::SimpleConfirm,
        Format::Str("해당 장비에 {0}을 사용할까요?", item->GetItemNameBBCode(false)));
}

void SelectEnchantScrollItem::OnResult(eMessageBoxType type, eMessageBoxResult result, engine::GameObject*) {
    if (type != eMessageBoxType::SimpleConfirm || result != eMessageBoxResult::Confirm) return;
    // The picker may be gone by the time the answer comes; then no scroll is used.
    if (SelectEnchantScroll* picker = SelectEnchantScroll::Current()) picker->SetSelect(itemSlot.get());
}
