/*
 * Keeps the visible rune slots in step with the active rune set. The set's list in the player data
 * is what counts and is saved; slotList only mirrors it. Adding and removing change both, while a
 * swap of sets refills the slots from the list alone. Init must run first, as it creates the slots
 * and takes over the runes read from the save.
 */
#include "player/RuneInventoryManager.h"

#include <algorithm>

#include "core/Locale.h"
#include "engine/Debug.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"

UserRuneInventoryData& RuneInventoryManager::Data() { return DataManager::Instance()->userData->userRuneInventoryData; }

void RuneInventoryManager::Init() {
    slotList.assign(DEFAULT_COL_COUNT, nullptr);
    expendedColCount = 0;
    const int bought = DataManager::Instance()->userData->GetExpandedRuneInventoryColCount();
    // AddCol only adds a slot here; the bought count in the player data stays as it is.
    for (int i = 0; i < bought; ++i) AddCol();
    // Taken over once: the active set's list is what is saved from now on.
    std::vector<ItemInfo::Ptr> saved = std::move(Data().initItemList);
    Data().initItemList.clear();
    for (const ItemInfo::Ptr& rune : saved) {
        if (!rune || AddItem(rune, false)) continue;
        // More runes than slots (or not a rune): kept in the set unshown rather than lost at the next save.
        engine::Debug::LogError("RuneInventoryManager: saved rune without a free slot kept in the set");
        rune->equipped = true;
        GetItemDataList().push_back(rune);
    }
}

void RuneInventoryManager::AddCol() {
    slotList.push_back(nullptr);
    ++expendedColCount;
}

bool RuneInventoryManager::AddItem(const ItemInfo::Ptr& newItem, bool ignoreCheckFull) {
    if (!newItem || !newItem->IsRune()) return false;
    return AddNewItem(newItem, ignoreCheckFull);
}

// With ignoreCheckFull the rune is shown but not added to the set's list, since it is taken to be
// there already.
bool RuneInventoryManager::AddNewItem(const ItemInfo::Ptr& item, bool ignoreCheckFull) {
    const int slot = GetEmptySlot(ignoreCheckFull);
    if (slot < 0) return false;
    slotList[slot] = item;
    item->equipped = true;
    if (!ignoreCheckFull) GetItemDataList().push_back(item);
    return true;
}

int RuneInventoryManager::GetEmptySlot(bool ignoreCheckFull) const {
    const auto& active = Data().GetItemList();
    // The limit is tested against the set's list, not the slots, because the list can hold runes
    // that no slot shows.
    if (!ignoreCheckFull && static_cast<int>(active.size()) >= GetTotalColCount()) return -1;
    for (size_t i = 0; i < slotList.size(); ++i)
        if (!slotList[i]) return static_cast<int>(i);
    return -1;
}

// Matches by pointer, so another rune with the same values stays in its slot.
void RuneInventoryManager::RemoveItem(const ItemInfo::Ptr& item) {
    if (!item) return;
    for (ItemInfo::Ptr& shown : slotList)
        if (shown == item) shown.reset();
    item->equipped = false;
    auto& active = GetItemDataList();
    active.erase(std::remove(active.begin(), active.end(), item), active.end());
}

void RuneInventoryManager::SwapRune() {
    std::fill(slotList.begin(), slotList.end(), nullptr);
    // Passing true matters twice: the full set would otherwise refuse its own runes, and
    // AddNewItem would append to the list this loop walks. Runes beyond the last slot stay in the
    // set unshown.
    for (const ItemInfo::Ptr& rune : GetItemDataList()) AddItem(rune, true);
}

std::vector<ItemInfo::Ptr>& RuneInventoryManager::GetItemDataList() { return Data().GetItemList(); }

int RuneInventoryManager::GetItemCount() { return static_cast<int>(GetItemDataList().size()); }

int RuneInventoryManager::GetTotalColCount() const {
    return DataManager::Instance()->userData->GetExpandedRuneInventoryColCount() + DEFAULT_COL_COUNT;
}

void RuneInventoryManager::DoExpand() {
    UserData* data = DataManager::Instance()->userData.get();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::NeedAssetQuestion, eAssetType::Jewel,
                                        data->GetAmountForExpandRuneSlot(), Locale::Text("룬 슬롯 확장"),
                                        Locale::Text("룬 슬롯을 확장할까요?"), Locale::Text("취소"),
                                        Locale::Text("슬롯 확장"));
}

void RuneInventoryManager::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::NeedAssetQuestion || result != eMessageBoxResult::Confirm) return;
    AddCol();
    // Raises the stored count that GetTotalColCount and the next Init read; AddCol alone would add
    // a slot for this run only.
    DataManager::Instance()->userData->IncreaseRuneInventoryCol();
}
