/*
 * Builds a tappable recipe row and passes its tap on to the window that owns it. A tap does not
 * change the highlight here: the row hands itself to SetSelectItem, and the highlight follows what
 * SetSelected is told.
 */
#include "itemui/EnchantressScrollItem.h"

#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "itemui/CraftParts.h"
#include "itemui/Enchantress.h"
#include "itemui/ItemWindowParts.h"
#include "ui/UITemplate.h"

namespace P = ItemWindowParts;

void EnchantressScrollItem::RegisterTemplate() {
    CraftParts::RegisterButtonRow<EnchantressScrollItem>(
        TEMPLATE_NAME, "Button", &EnchantressScrollItem::OnClick_Select, &EnchantressScrollItem::title,
        &EnchantressScrollItem::selected, {0, 0}, {640, 70});
}

void EnchantressScrollItem::Init(Enchantress* owner, const EnchantInfo* info) {
    parent = owner;
    enchantInfo = info;
    // With a null info the title keeps its former text.
    if (info) P::SetText(title, Enchantress::GetTitle(info->enchantID, false));
    SetSelected(false);
}

void EnchantressScrollItem::OnClick_Select() {
    SoundManager::PlayButtonClick();
    if (Enchantress* e = parent.get()) e->SetSelectItem(this);
}

void EnchantressScrollItem::SetSelected(bool value) {
    P::SetActive(selected, value);
}
