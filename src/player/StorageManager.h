#pragma once
// The storage (the kingdom warehouse of world-map goods): its grid of cells and every operation on its
// item list, which lives in the player's state (userStorageData.itemList) and is saved from there.
// World-map windows, crafting, dungeons and rewards add, count and consume goods only through here.
//
// Each cell is modelled by the item it shows (null when empty), in display order; the storage window's
// cell widgets follow this list.
#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "items/ItemInfo.h"
#include "items/SelectItemInfo.h"
#include "ui/iMessageBox.h"

class UserCharacterInfo;

class StorageManager : public SingletonMono_Destroyable<StorageManager>, public iMessageBox {
public:
    static constexpr int DEFAULT_ROW_COUNT = 2;
    static constexpr int DEFAULT_COL_COUNT = 7;
    static constexpr int MAX_TOTAL_ROW_COUNT = 10;  // rows in all; no row is sold past this

    std::vector<ItemInfo::Ptr> slotList;  // what each cell shows
    int expendedRowCount = 0;             // rows added to this grid since it was built
    bool scrollEnabled = false;           // the grid scrolls once three rows have been added

    // ---- building
    void Init();    // default cells, saved rows, the saved items (stacking), then Sort
    void AddRow();  // seven more cells

    // ---- adding. Each returns the pieces that did not fit (0: all placed); the item handed in then
    // holds that rest and is not in the storage, so the caller keeps it.
    int AddItem(const ItemInfo::Ptr& newItem);
    int AddItem(const ItemInfo& item, int count);
    bool AddNewItem(const ItemInfo::Ptr& item);  // into the first empty cell; false when there is none

    // ---- removing and consuming (searched from the end of the list)
    void RemoveItem(const ItemInfo::Ptr& item);
    void ConsumeItem(const ItemInfo& sourceItem);  // one piece of that id, quality and reinforce level
    void ConsumeItem(const ItemInfo& item, int count);
    void ConsumeItem(eItemID itemID, int count);  // pieces in the catalogue template's quality and level
    void ConsumeSameItem(const ItemInfo::Ptr& sourceItem);  // one piece of that very record
    void ConsumeSameItem(const ItemInfo::Ptr& item, int count);

    // ---- queries
    std::vector<ItemInfo::Ptr>& GetItemDataList();
    int GetItemCount();                             // entries (stacks)
    int64_t GetItemCount(const ItemInfo& searchItem);  // pieces of that id and quality
    int64_t GetItemCount(eItemID itemID);              // pieces of that id, any quality
    bool IsEnoughItem(const ItemInfo& item, int amount) { return GetItemCount(item) >= amount; }
    int GetAllSlotCount() const { return expendedRowCount * DEFAULT_COL_COUNT + DEFAULT_ROW_COUNT * DEFAULT_COL_COUNT; }
    int GetEmptySlotCount() { return GetAllSlotCount() - GetItemCount(); }
    bool IsFullInventory() { return GetItemCount() >= GetAllSlotCount(); }
    int GetEmptySlot();  // cell index, or -1 when full
    int GetTotalRowCount() const;
    ItemInfo::Ptr GetStackableItem(const ItemInfo& newItem);
    ItemInfo::Ptr GetStackAbleItem(const ItemInfo& toAddItem);
    ItemInfo::Ptr GetRune();
    ItemInfo::Ptr GetItem(const ItemInfo& searchItem);
    ItemInfo::Ptr GetEquipmentItem(eItemQuality itemQuality, eEquipmentType equipmentType, int reinforceLevel);
    std::vector<ItemInfo::Ptr> GetPotionItemList(const std::vector<ItemInfo::Ptr>& excludeItemList, bool sort);
    std::vector<ItemInfo::Ptr> GetSellItemList();
    bool ExistAutoEquipItem(UserCharacterInfo& character);
    std::vector<SelectItemInfo> GetEquipAbleItemInfoList(UserCharacterInfo& character);

    // ---- order and expansion
    void Sort();          // by the saved sort option, then ShowItemSlot
    void ShowItemSlot();  // entry i in cell i
    bool CanExpand() const { return GetTotalRowCount() < MAX_TOTAL_ROW_COUNT; }
    void DoExpand();      // asks whether to buy a row for jewels, while CanExpand
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

private:
    std::vector<ItemInfo::Ptr> fallback_;  // the list while no player state exists
};
