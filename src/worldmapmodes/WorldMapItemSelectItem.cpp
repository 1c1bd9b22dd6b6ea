/*
 * Builds one row of the item picker and passes its choice back. The registered template makes the
 * row with its button and label; Init must then supply the picker and the item, and create the
 * slot that shows it. A press hands that slot's Item, not the ItemInfo, to the picker's SetSelect.
 */
#include "worldmapmodes/WorldMapItemSelectItem.h"

#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilScene.h"
#include "engine/Templates.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "items/ItemInfo.h"
#include "widgets/Layout.h"
#include "worldmapmodes/WorldMapItemSelect.h"

namespace P = ItemWindowParts;

void WorldMapItemSelectItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // A repeated call leaves the first registered builder in place.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<WorldMapItemSelectItem>();
        // The handler keeps a Ref and resolves it at each press, so a press does nothing once the
        // row is gone.
        engine::Ref<WorldMapItemSelectItem> self(row);
        widgets::Button* b = P::Button(go, "Select", [self] {
            if (WorldMapItemSelectItem* r = self.get()) r->OnClick_SelectItem();
        });
        row->select = P::Label(b->gameObject(), "Label");
        widgets::Layout::Place(b->gameObject(), {220, 0}, {160, 64});  // at the row's right end
        return go;
    });
}

void WorldMapItemSelectItem::Init(WorldMapItemSelect* picker, std::shared_ptr<ItemInfo> item, widgets::ScrollView* scrollView) {
    parent = picker;
    // Must come before SetItem below, which moves the pointer away and leaves item empty.
    if (item) item->SetData();
    P::SetText(select, Locale::Text("선택"));
    Item* slot = Item::Create(gameObject());
    // Without a slot the row keeps its button, and itemSlot is left as it was.
    if (!slot) return;
    widgets::Layout::Place(slot->gameObject(), {-250, 0}, {90, 90});  // at the row's left end
    slot->SetItem(std::move(item), false, false, false, false, false);
    slot->SetDragScrollView(scrollView);
    slot->SetOnClickSelect(false);
    itemSlot = slot;
}

void WorldMapItemSelectItem::OnClick_SelectItem() {
    SoundManager::PlayButtonClick();
    // With the picker gone, the press only plays its sound.
    if (WorldMapItemSelect* picker = parent.get()) picker->SetSelect(itemSlot.get());
}
