/*
 * Fills a grid cell with one item widget and reuses it for each record the cell shows. SetItem
 * makes the widget if it is not there yet, so calling Init beforehand is optional. A cell without
 * a widget counts as empty.
 */
#include "itemui/InventorySlot.h"

#include "engine/GameObject.h"
#include "itemui/Item.h"
#include "items/ItemInfo.h"
#include "ui/UITemplate.h"

void InventorySlot::RegisterTemplates() {
    Item::RegisterTemplate();
    UITemplate::RegisterComponent<InventorySlot>(TEMPLATE_NAME);
}

void InventorySlot::Init() {
    if (item) return;
    RegisterTemplates();
    engine::GameObject* holder = itemContainer ? itemContainer.get() : gameObject();
    item = Item::Create(holder);
}

void InventorySlot::SetItem(std::shared_ptr<ItemInfo> itemInfo, widgets::ScrollView* scrollView) {
    if (!item) Init();
    Item* widget = item.get();
    if (!widget) return;
    widget->SetItem(std::move(itemInfo), true, false, true, false, false);
    widget->SetItemSlot();
    // A null scrollView leaves the widget's former drag target in place.
    if (scrollView) widget->SetDragScrollView(scrollView);
}

bool InventorySlot::IsEmpty() const {
    const Item* widget = item.get();
    return !widget || widget->IsEmpty();
}

void InventorySlot::SetEmpty() {
    if (Item* widget = item.get()) widget->SetEmpty(true);
}
