#pragma once
// The bag: the player's item records (the list lives in the player's state and is saved there) and the
// grid of cells of the inventory window that shows them, seven to a row. Every reward, drop, purchase and
// crafting result that ends in the bag comes through AddItem, and every consumption of bag items goes
// through the Consume operations. The item windows ask it for the cells that qualify for their task.
//
// A record that does not fit is never dropped: the add answers false and the record keeps the units that
// found no place, so that the caller can keep them (mail, storage) or tell the player.
//
// Main thread only. Every query is a linear scan of at most 175 entries.
#include <array>
#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "items/ItemInfo.h"
#include "ui/iMessageBox.h"

class InventorySlot;
class Item;
class UserCharacterInfo;
struct SelectItemInfo;

namespace widgets {
class Grid;
class Panel;
class ScrollView;
}  // namespace widgets

class InventoryManager : public SingletonMono_Destroyable<InventoryManager>, public iMessageBox {
public:
    using Ptr = ItemInfo::Ptr;
    using ItemList = std::vector<Ptr>;
    using CellList = std::vector<engine::Ref<Item>>;  // the item widgets of bag cells

    static constexpr int DEFAULT_ROW_COUNT = 4;
    static constexpr int DEFAULT_COL_COUNT = 7;
    static constexpr int MAX_TOTAL_ROW_COUNT = 24;  // the row purchase is offered while the rows do not exceed this

    // ---- scene references (made under this object when the scene did not set them)
    engine::Ref<widgets::Panel> panel;            // clipping panel of the bag view
    engine::Ref<widgets::Grid> grid;              // its children are the cells
    engine::Ref<widgets::ScrollView> scrollView;  // cells made for bag items drag it

    int expendedRowCount = 0;                     // rows added to the grid since start-up
    std::vector<engine::Ref<InventorySlot>> slotList;  // the cells in grid order

    // ---- building and view
    void Init();  // cells, bought rows, the saved items, then Sort
    void Show();
    void ResetView();
    void UpdatePanelSize();
    void AddInventorySlot();  // the 28 cells of the layout
    void AddRow();            // seven more cells

    // ---- adding
    // Puts the record into the bag, stacking where it can. False when some units found no place; the
    // record's count then holds them and the record itself is not in the bag.
    bool AddItem(const Ptr& newItem);
    // A copy of `item` with `count` units; shows the change on the asset bar. Answers the units that did
    // not fit (0 when all went in).
    int AddItem(const ItemInfo& item, int count);
    bool AddNewItem(const Ptr& item);  // into the first empty cell; false (not kept) when there is none

    // ---- removing and consuming (from the last entry backwards)
    void RemoveItem(const Ptr& item);
    void ConsumeItem(const ItemInfo& sourceItem);  // one unit of an entry of that id, quality and reinforce level
    void ConsumeItem(const ItemInfo& item, int count);
    void ConsumeItem(eItemID itemID, int count);   // matched against the first catalogue template of the id
    void ConsumeSameItem(const Ptr& sourceItem);   // one unit of that very entry
    void ConsumeSameItem(const Ptr& item, int count);

    // ---- queries
    ItemList& GetItemDataList();
    Ptr GetStackableItem(const ItemInfo& newItem);   // an entry newItem can stack onto
    Ptr GetStackAbleItem(const ItemInfo& toAddItem);  // same id and quality, below its maximum (canStack not read)
    InventorySlot* GetEmptySlot();
    bool IsFullInventory();
    int GetItemCount();  // entries
    int GetAllSlotCount() const { return DEFAULT_ROW_COUNT * DEFAULT_COL_COUNT + DEFAULT_COL_COUNT * expendedRowCount; }
    int GetEmptySlotCount();
    int GetTotalRowCount() const;
    int GetItemCount(const ItemInfo& searchItem);  // units of that id and quality, every reinforce level
    int GetItemCount(eItemID itemID);              // units of that id, every quality
    bool IsEnoughItem(const ItemInfo& item, int amount) { return GetItemCount(item) >= amount; }
    ItemList GetLockItemList(bool searchLockOn);

    // ---- order
    void Sort();          // by the stored sort option, then ShowItemSlot
    void ShowItemSlot();  // entry i in cell i

    // ---- buying a row
    // At most 21 bought rows (25 in all): past that nothing is asked, so nothing is paid.
    bool CanExpand() const { return GetTotalRowCount() <= MAX_TOTAL_ROW_COUNT; }
    void DoExpand();  // the spend question for the next row, while CanExpand
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    // ---- selections for the item windows (cells in bag-list order)
    CellList GetSynthesisItemList(const ItemInfo& baseItem);
    CellList GetConvertItemList(const ItemList& items, const ItemInfo* excludeItem);
    CellList GetConvertItemList(const ItemList& excludeItems, const ItemInfo* sourceItem, int reinforceLevel);
    CellList GetJewelryItemList(const ItemInfo& baseItem);
    CellList GetMagicScrollItemList(const ItemInfo& baseItem);
    CellList GetCubeMaterialItemList(const ItemList& excludeItemList, eItemType itemType, eItemID itemID,
                                     eItemQuality itemQuality, int reinforceLevel);
    CellList GetRaidItemListA(const ItemInfo* searchItem);
    CellList GetRaidItemListB(const ItemInfo* searchItem);
    CellList GetItemList(const ItemInfo& searchItem);
    Item* GetItem(const ItemInfo& searchItem);
    Item* GetRune();
    Item* GetEquipmentItem(eItemQuality itemQuality, eEquipmentType equipmentType, int reinforceLevel);

    // ---- selling and auto-equip
    CellList GetSellItemList();  // last bag entry first
    void CheckFilterOption(const ItemInfo& item, CellList& sellItemList, const std::array<bool, 4>& filterOptions);
    void AutoSell();
    bool ExistAutoEquipItem(UserCharacterInfo& character);
    std::vector<SelectItemInfo> GetEquipAbleItemInfoList(UserCharacterInfo& character);

private:
    void MakeMissingParts();
    InventorySlot* MakeCell();
    void AddToSlotList(InventorySlot* slot);
    static bool SameKind(const ItemInfo& a, const ItemInfo& b);   // id and quality
    static bool SameEntry(const ItemInfo& a, const ItemInfo& b);  // id, quality and reinforce level
    static Item* CellOf(const Ptr& entry);
    static void AppendCell(CellList& list, const Ptr& entry);

    ItemList fallback_;  // the bag while no player state exists
};
