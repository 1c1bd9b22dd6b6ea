#include "itemui/InventorySlot.h"

#include "engine/GameObject.h"
#include "itemui/Item.h"
#include "items/ItemInfo.h"
#include "ui/UITemplate.h"
#include "widgets/ScrollView.h"

void InventorySlot::RegisterTemplates() {
    UITemplate::RegisterComponent<InventorySlot>(TEMPLATE_NAME);
    UITemplate::RegisterComponent<Item>(ITEM_TEMPLATE_NAME);
}

void InventorySlot::Init() {
    if (item) return;
    RegisterTemplates();
    engine::GameObject* go = UITemplate::Instantiate(ITEM_TEMPLATE_NAME, gameObject());
    if (!go) return;
    Item* widget = go->GetComponent<Item>();
    if (!widget) widget = go->AddComponent<Item>();
    item = widget;
}

void InventorySlot::SetItem(std::shared_ptr<ItemInfo> itemInfo, widgets::ScrollView* scrollView) {
    if (!item) Init();
    Item* widget = item.get();
    if (!widget) return;
    widget->SetItem(std::move(itemInfo), true, false, true, false, false);
    if (scrollView) widget->dragScrollView = scrollView;
}

bool InventorySlot::IsEmpty() const {
    const Item* widget = item.get();
    return !widget || widget->IsEmpty();
}
