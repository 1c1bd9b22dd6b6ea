/*
 * Links a row of the hero list to the equipment window. A tap clears the selection of all rows,
 * marks this one and loads its hero into the window, while selection from the window marks the row
 * without loading.
 */
#include "heroes/CharacterInventoryItem.h"

#include "core/SoundManager.h"
#include "heroes/CharacterInventoryList.h"
#include "heroes/CharacterInventoryUI.h"
#include "itemui/ItemWindowParts.h"
#include "items/InventoryManager.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

CharacterInventoryItem* CharacterInventoryItem::Create(engine::GameObject* parent) {
    engine::GameObject* go = P::Object(parent, "CharacterInventoryItem");
    auto* row = go->AddComponent<CharacterInventoryItem>();
    BuildWidgets(go, row);
    row->newIcon = P::Object(go, "NewIcon");
    widgets::Layout::Size(row->icon->gameObject(), {88, 88});
    return row;
}

void CharacterInventoryItem::Init(UserCharacterInfo* shown) {
    HeroInfoItem::Init(shown);
    UpdateNewIcon();
}

void CharacterInventoryItem::UpdateNewIcon() {
    P::SetActive(newIcon, hero && InventoryManager::Instance()->ExistAutoEquipItem(*hero));
}

void CharacterInventoryItem::SetSelect(bool updateInventory) {
    // Unselecting covers the whole list, this row included, so it has to come before the row's own
    // SetSelect.
    if (CharacterInventoryUI* w = CharacterInventoryUI::Live())
        if (CharacterInventoryList* l = w->characterInventoryList.get()) l->SetUnselect();
    HeroInfoItem::SetSelect();
    // CharacterInventoryList::SetSelectHero passes false because SetCharacterItem has already
    // loaded the hero; true here would load it a second time.
    if (updateInventory)
        if (CharacterInventoryUI* w = CharacterInventoryUI::Live()) w->SetCharacterInventory(hero);
    UpdateInfo();
}

void CharacterInventoryItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    // A hero held by the island gets a toast and the current selection stays.
    if (IsHeldByIsland()) {
        ShowIslandHeldToast();
        return;
    }
    SetSelect(true);
}
