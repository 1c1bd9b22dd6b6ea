/*
 * Shows one item in a widget that is created on first use: SetItem calls Init when it is missing,
 * and Init does nothing once it exists. IsEmpty also answers true while there is no widget.
 */
#include "itemui/RuneSlot.h"

#include "engine/GameObject.h"
#include "itemui/Item.h"
#include "items/ItemInfo.h"

void RuneSlot::Init() {
    if (item) return;
    item = Item::Create(itemContainer ? itemContainer.get() : gameObject());
}

void RuneSlot::SetItem(std::shared_ptr<ItemInfo> itemInfo, widgets::ScrollView* scrollView) {
    if (!item) Init();
    Item* widget = item.get();
    if (!widget) return;
    if (!itemInfo) {
        widget->SetEmpty(true);
        return;
    }
    widget->SetItem(std::move(itemInfo), true, false, true, false, false);
    widget->SetItemSlot();
    widget->SetDragScrollView(scrollView);
}

bool RuneSlot::IsEmpty() const {
    const Item* widget = item.get();
    return !widget || widget->IsEmpty();
}
