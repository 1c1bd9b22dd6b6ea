#pragma once
// The row of rune slots of the inventory window: shows the active rune set, takes runes in and out.
// Each slot is modelled by the rune it shows (null when empty), in the row's order; the slot widgets of
// the window follow this list.
#include <vector>

#include "core/Singleton.h"
#include "items/ItemInfo.h"
#include "ui/iMessageBox.h"

class UserRuneInventoryData;

class RuneInventoryManager : public SingletonMono_Destroyable<RuneInventoryManager>, public iMessageBox {
public:
    static constexpr int MAX_COL_COUNT = 20;
    static constexpr int DEFAULT_COL_COUNT = 2;
    static constexpr int MAX_TOTAL_COL_COUNT = 6;  // slots in all; no slot is sold past this

    std::vector<ItemInfo::Ptr> slotList;  // what each slot shows
    int expendedColCount = 0;             // slots added in this run

    void Init();    // the default slots, one per bought slot, then the runes read from the save
    void AddCol();  // one more slot
    bool AddItem(const ItemInfo::Ptr& newItem, bool ignoreCheckFull);     // false for a non-rune
    bool AddNewItem(const ItemInfo::Ptr& item, bool ignoreCheckFull);     // false when no slot is free
    int GetEmptySlot(bool ignoreCheckFull) const;                         // slot index, or -1
    void RemoveItem(const ItemInfo::Ptr& item);
    void SwapRune();  // after activeRuneSlot changed: shows the other set

    std::vector<ItemInfo::Ptr>& GetItemDataList();
    int GetItemCount();
    int GetTotalColCount() const;
    bool IsFullInventory() { return GetItemCount() >= GetTotalColCount(); }
    int GetEmptySlotCount() { return GetTotalColCount() - GetItemCount(); }

    bool CanExpand() const { return GetTotalColCount() < MAX_TOTAL_COL_COUNT; }
    void DoExpand();  // asks whether to buy a slot for jewels, while CanExpand
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

private:
    static UserRuneInventoryData& Data();
};
