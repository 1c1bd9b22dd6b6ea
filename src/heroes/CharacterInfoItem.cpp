/*
 * Shows one hero with stats, battle power and worn items, and carries out the moves of items
 * between hero and bag. SetHero stores the hero, rebuilds the slot widgets and refreshes the
 * texts; the equip methods change the hero's records first, then the slot widget, then the texts
 * if asked. An item usually moves as a shallow copy while the old record leaves its place, whereas
 * auto-equip into an occupied slot exchanges the contents of two records that stay where they are.
 */
#include "heroes/CharacterInfoItem.h"

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/UnitVocabulary.h"
#include "core/UtilScene.h"
#include "heroes/CharacterInventoryUI.h"
#include "itemui/Item.h"
#include "itemui/ItemWindowParts.h"
#include "items/InventoryManager.h"
#include "items/StatData.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace {

int Index(eEquipSlotType s) { return static_cast<int>(s); }
// Guards the itemSlot index: a slot type below 0 or above 9 is refused before it can reach the
// array.
bool ValidSlot(eEquipSlotType s) { return Index(s) >= 0 && Index(s) < CharacterInfoItem::SLOT_COUNT; }

}  // namespace

CharacterInfoItem* CharacterInfoItem::Create(engine::GameObject* parent) {
    engine::GameObject* go = P::Object(parent, "CharacterInfoItem");
    auto* panel = go->AddComponent<CharacterInfoItem>();
    panel->icon = P::Sprite(go, "Icon");
    panel->heroName = P::Label(go, "HeroName");
    panel->statType = P::Label(go, "StatType");
    panel->statValue = P::Label(go, "StatValue");
    panel->battlePowerLabel = P::Label(go, "BattlePowerLabel");
    panel->battlePowerValue = P::Label(go, "BattlePowerValue");
    engine::GameObject* slots = P::Object(go, "Slots");
    for (int i = 0; i < SLOT_COUNT; ++i) panel->slot[i] = P::Object(slots, "Slot" + std::to_string(i));
    // The portrait in the middle of the window's top half, the ten slots in two columns of five beside it,
    // the name over it, the battle power and the stats under it.
    namespace L = widgets::Layout;
    L::Place(panel->icon->gameObject(), {0, 330}, {160, 160});
    L::Place(panel->heroName->gameObject(), {0, 470}, {300, 40});
    L::Place(panel->battlePowerLabel->gameObject(), {-60, 220}, {120, 32});
    L::Place(panel->battlePowerValue->gameObject(), {60, 220}, {120, 32});
    L::Place(panel->statType->gameObject(), {-60, 110}, {140, 160});
    L::Place(panel->statValue->gameObject(), {60, 110}, {140, 160});
    // Slots 0 to 4 fill the left column from the top, 5 to 9 the right one. Slot 7, for example,
    // gets x 230 and y 460 - 100 * 2 = 260.
    for (int i = 0; i < SLOT_COUNT; ++i)
        panel->slot[i]->transform().SetLocalPosition(
            {i < 5 ? -230.0f : 230.0f, 460.0f - 100.0f * static_cast<float>(i % 5), 0});
    return panel;
}

void CharacterInfoItem::SetHero(UserCharacterInfo* newHero, bool detail, eUserInfoType type) {
    hero = newHero;
    showItemDetailInfo = detail;
    userInfoType = type;
    // A null hero is stored, but the texts and slot widgets keep what they showed before.
    if (!hero) return;
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName(hero->GetPortrait());
    P::SetText(heroName, hero->GetHeroName());
    std::string names;
    // The names go into one label, a line for each stat. UpdateInfo builds the values in the same
    // order with the same line breaks, so both loops must change together or names and values no
    // longer line up.
    for (int s = 0; s < UserCharacterInfo::STAT_COUNT; ++s) {
        if (s > 0) names += "\r\n";
        names += Util::GetStatName(static_cast<eStatType>(s), hero->GetJob());
    }
    P::SetText(statType, names);
    const bool tight = !DataManager::Instance()->IsMultiByteLanguage() &&
                       static_cast<int>(Locale::GetCurrentSupportLanguage()) != 0;
    if (widgets::Label* l = statValue.get()) l->SetSpacingX(tight ? -2 : 0);
    P::SetText(battlePowerLabel, Locale::Text("전투력"));
    CreateItemSlot();
    UpdateInfo();
}

void CharacterInfoItem::CreateItemSlot() {
    for (int i = 0; i < SLOT_COUNT; ++i) {
        itemSlot[i].reset();
        engine::GameObject* anchor = slot[i].get();
        if (!anchor) continue;
        // Old widgets are switched off before they are destroyed, so that none can show beside its
        // replacement even if it lives a little longer.
        for (engine::GameObject* child : anchor->children()) child->SetActive(false);
        Util::DestroyChild(anchor, false);
        itemSlot[i] = Item::Create(anchor);
    }
    if (!hero) return;
    const auto& worn = hero->GetCharacterItemList();
    // A record is drawn only when it is also flagged as equipped; a slot without one keeps its
    // fresh, empty widget.
    for (int j = 0; j < SLOT_COUNT; ++j)
        if (worn[j] && worn[j]->equipped) ShowInSlot(worn[j], static_cast<eEquipSlotType>(j));
}

void CharacterInfoItem::ShowInSlot(const ItemPtr& record, eEquipSlotType s) {
    Item* widget = itemSlot[Index(s)].get();
    if (!widget || !record) return;
    widget->SetItem(record, showItemDetailInfo, showItemDetailInfo, true, false, false);
    widget->SetItemSlot();
}

std::string CharacterInfoItem::BattlePowerText(int64_t bp) {
    // Exactly 10000000 is still written in full. 12345678 becomes 12345 followed by "a", because
    // the integer division drops the remainder.
    if (bp > 10000000) return Format::Str("{0}a", ExtensionMethods::ToNumberFormat(bp / 1000));
    return ExtensionMethods::ToNumberFormat(bp);
}

void CharacterInfoItem::UpdateInfo() {
    if (!hero) return;
    std::string values;
    StatData* stats = StatData::Instance();
    for (int s = 0; s < UserCharacterInfo::STAT_COUNT; ++s) {
        const auto stat = static_cast<eStatType>(s);
        if (s > 0) values += "\r\n";
        values += stats->GetStatString(stat, *hero, eCharacterStatType::All, 0, 1.0f, false, true, userInfoType);
    }
    P::SetText(statValue, values);
    // The battle power is asked for with Normal even when the stat texts above use another
    // userInfoType.
    P::SetText(battlePowerValue, BattlePowerText(hero->GetTotalBattlePower(eUserInfoType::Normal)));
    // This runs for every panel, also one outside the equipment window; the call does nothing
    // unless that window exists and is shown.
    CharacterInventoryUI::UpdateAutoEquipButtonIfShown();
}

void CharacterInfoItem::UpdateItemSlot() {
    for (const auto& ref : itemSlot)
        if (Item* widget = ref.get(); widget && !widget->IsEmpty()) widget->UpdateInfo();
}

void CharacterInfoItem::ExchangeItemInfo(ItemInfo& worn, ItemInfo& bag) {
    // The first take overwrites worn, so its old contents must be saved here to reach the bag
    // record.
    const ItemPtr copy = worn.ShallowCopy(false);
    // The fields that tie a record to its place (equipped, equippedCharacter, itemSlot) are left
    // out on purpose: the exchange moves what the item is, not where it sits. A new per-item field
    // has to be added here, or it stays behind with the old place.
    auto take = [](ItemInfo& to, const ItemInfo& from) {
        to.itemID = from.itemID;
        to.itemQuality = from.itemQuality;
        to.SetReinforceLevel(from.reinforceLevel);
        to.itemLock = from.itemLock;
        to.weaponType = from.weaponType;
        to.armorType = from.armorType;
        to.socketCount = from.socketCount;
        to.randomSeed = from.randomSeed;
        to.randomSeed2 = from.randomSeed2;
        to.socketItem = from.socketItem;
        to.itemSpecialAbility = from.itemSpecialAbility;
        to.itemAbility = from.itemAbility;
        to.failedCount = from.failedCount;
    };
    take(worn, bag);
    take(bag, *copy);
    for (ItemInfo* record : {&worn, &bag}) {
        // SetData runs after the members have changed and before the redraw, so that the widget
        // draws the record in its new state.
        record->SetData();
        if (Item* widget = record->itemSlot.get()) widget->UpdateInfo();
    }
}

void CharacterInfoItem::SetSingleEquipItem(const ItemPtr& item, bool updateInfo) {
    if (!item || !hero) return;
    SetSingleEquipItem(item, hero->GetEquipmentSlotType(*item), updateInfo);
}

void CharacterInfoItem::SetSingleEquipItem(const ItemPtr& item, eEquipSlotType s, bool updateInfo) {
    if (!item || !hero || !ValidSlot(s) || !hero->CanEquipmentItem(*item)) return;
    InventoryManager* bag = InventoryManager::Instance();
    // The slot's own record decides, not the widget: the old item comes off into the cell the new one
    // leaves, so it is neither lost nor left marked as worn by a slot that no longer holds it.
    const ItemPtr copy = item->ShallowCopy(false);
    // The copy gives up its link to the bag cell's widget; otherwise a redraw through the worn
    // record, as in ExchangeItemInfo, could reach that cell.
    copy->itemSlot.reset();
    bag->RemoveItem(item);
    // RemoveItem returns false before it touches the hero, so on refusal the old item is still
    // worn and the new one just goes back to the bag.
    if (ItemPtr worn = hero->GetItem(s); worn && !RemoveItem(worn, false)) {
        bag->AddItem(item);
        return;
    }
    hero->EquipItem(copy, s);
    ShowInSlot(copy, s);
    if (updateInfo) UpdateInfo();
}

// Takes a record that is already detached from the bag: it neither removes it there nor asks
// CanEquipmentItem, so callers must see to both.
void CharacterInfoItem::SetEquipItem(const ItemPtr& item, eEquipSlotType s, bool updateInfo) {
    if (!item || !hero || !ValidSlot(s)) return;
    if (ItemPtr current = hero->GetItem(s)) RemoveItem(current, false);
    hero->EquipItem(item, s);
    ShowInSlot(item, s);
    if (updateInfo) UpdateInfo();
}

void CharacterInfoItem::SetEquipItem(const ItemPtr& item, bool updateInfo) {
    if (!item || !hero) return;
    const ItemPtr copy = item->ShallowCopy(false);
    copy->itemSlot.reset();
    const eEquipSlotType s = hero->GetEquipmentSlotType(*item);
    InventoryManager::Instance()->RemoveItem(item);
    SetEquipItem(copy, s, updateInfo);
}

bool CharacterInfoItem::RemoveItem(const ItemPtr& item, bool updateInfo) {
    if (!item) return false;
    const ItemPtr copy = item->ShallowCopy(false);
    copy->itemSlot.reset();
    copy->equipped = false;
    copy->equippedCharacter = nullptr;
    // Into the bag first: an item the bag refuses stays on the hero rather than being lost.
    if (!InventoryManager::Instance()->AddItem(copy)) return false;
    // A record that does not name its wearer is taken off the hero shown in this panel.
    UserCharacterInfo* wearer = item->equippedCharacter ? item->equippedCharacter : hero;
    if (wearer) wearer->UnequipItem(item);
    // The bag holds the separate copy by now, so emptying the old record cannot wipe the item.
    // Emptying it before the copy was made would.
    item->SetEmpty();
    if (updateInfo) UpdateInfo();
    return true;
}

void CharacterInfoItem::SetAutoEquipItem(const std::vector<ItemPtr>& items) {
    InventoryManager* bag = InventoryManager::Instance();
    for (const ItemPtr& item : items) {
        if (!item || !hero) continue;
        const eEquipSlotType s = item->toEquipSlotType;
        if (!ValidSlot(s)) continue;
        if (ItemPtr worn = hero->GetItem(s)) {
            // The bag record takes over the old item's contents, so replacing a worn item needs no
            // free cell and this branch never adds to or removes from the bag.
            ExchangeItemInfo(*worn, *item);
            ShowInSlot(worn, s);
            continue;
        }
        const ItemPtr copy = item->ShallowCopy(false);
        copy->itemSlot.reset();
        // With false, the texts are not rebuilt for each item; the single UpdateInfo after the
        // loop covers them all.
        SetEquipItem(copy, s, false);
        bag->RemoveItem(item);
    }
    UpdateInfo();
}
