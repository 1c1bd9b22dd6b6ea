#include "itemui/InventorySlot.h"

#include "core/UtilScene.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "itemui/Item.h"
#include "items/ItemInfo.h"
#include "widgets/ScrollView.h"

void InventorySlot::RegisterTemplates() {
    const std::string slotPath = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (!engine::Templates::Exists(slotPath)) {
        engine::Templates::Register(slotPath, [](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create(TEMPLATE_NAME, parent);
            go->AddComponent<InventorySlot>();
            return go;
        });
    }
    const std::string itemPath = Util::GetPrefabPath(eGamePrefabType::UI, ITEM_TEMPLATE_NAME);
    if (!engine::Templates::Exists(itemPath)) {
        engine::Templates::Register(itemPath, [](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create(ITEM_TEMPLATE_NAME, parent);
            go->AddComponent<Item>();
            return go;
        });
    }
}

void InventorySlot::Init() {
    if (item) return;
    RegisterTemplates();
    engine::GameObject* go = Util::CreateGameObject(eGamePrefabType::UI, ITEM_TEMPLATE_NAME);
    if (!go) return;
    go->SetParent(gameObject(), false);
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalScale({1, 1, 1});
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
