/*
 * Keeps the player's bag records and the grid cells that show them in step while items are added,
 * consumed and sorted and rows are bought. Init builds the cells, feeds the saved records through
 * the same AddItem path as later arrivals, then sorts. Records and cells are linked both ways: a
 * cell names its record, and the record's itemSlot names its cell. A new record joins the end of
 * the list but takes the first empty cell, so the two orders are sure to agree only right after
 * ShowItemSlot. Capacity is judged by the number of list entries, not by looking at the cells.
 */
#include "items/InventoryManager.h"

#include <algorithm>

#include "core/Locale.h"
#include "core/UtilPanel.h"
#include "core/UtilScene.h"
#include "core/WindowManager.h"
#include "engine/Debug.h"
#include "itemui/InventorySlot.h"
#include "itemui/InventoryUI.h"
#include "itemui/Item.h"
#include "items/ItemData.h"
#include "items/eItemSortOption.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/AssetUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/HudScene.h"
#include "widgets/Grid.h"
#include "widgets/Panel.h"
#include "widgets/ScrollView.h"

namespace {

UserData* Player() {
    // Null when there is no DataManager or it holds no user data; GetItemDataList then turns to
    // the fallback list, and the bought rows count as 0.
    DataManager* data = DataManager::Instance();
    return data ? data->userData.get() : nullptr;
}

}  // namespace

// ------------------------------------------------------------------------------------------- building

void InventoryManager::MakeMissingParts() {
    InventorySlot::RegisterTemplates();
    if (!panel) {
        auto* p = gameObject()->GetComponent<widgets::Panel>();
        panel = p ? p : gameObject()->AddComponent<widgets::Panel>();
    }
    if (!scrollView) {
        // A scroll view already on the object keeps its own movement; vertical is set just on one
        // made here.
        auto* s = gameObject()->GetComponent<widgets::ScrollView>();
        if (!s) {
            s = gameObject()->AddComponent<widgets::ScrollView>();
            s->movement = widgets::ScrollView::Movement::Vertical;
        }
        scrollView = s;
    }
    if (!grid) {
        // The grid gets an object of its own because AddInventorySlot takes the grid's children as
        // cells by index.
        engine::GameObject* go = engine::GameObject::Create("Grid", gameObject());
        auto* g = go->AddComponent<widgets::Grid>();
        g->maxPerLine = DEFAULT_COL_COUNT;
        g->cellWidth = 96;
        g->cellHeight = 96;
        grid = g;
    }
}

InventorySlot* InventoryManager::MakeCell() {
    engine::GameObject* go = Util::CreateGameObject(eGamePrefabType::UI, InventorySlot::TEMPLATE_NAME);
    if (!go) return nullptr;
    widgets::Grid* g = grid.get();
    // Without a grid the cell hangs directly under the manager. Scale and position are set after
    // the move, since local values are relative to the new parent.
    go->SetParent(g ? g->gameObject() : gameObject(), false);
    go->transform().SetLocalScale({1, 1, 1});
    go->transform().SetLocalPosition({0, 0, 0});
    go->SetName(InventorySlot::TEMPLATE_NAME);
    InventorySlot* slot = go->GetComponent<InventorySlot>();
    return slot ? slot : go->AddComponent<InventorySlot>();
}

void InventoryManager::AddToSlotList(InventorySlot* slot) {
    // A cell that could not be made is left out, so slotList can be shorter than GetAllSlotCount
    // says.
    if (!slot) return;
    slot->Init();
    slotList.emplace_back(slot);
}

void InventoryManager::Init() {
    // The order matters: the grid must exist before cells are put into it, and the bought rows
    // must be there before the saved items, since AddNewItem refuses entries beyond
    // GetAllSlotCount. With 2 bought rows that limit is 28 + 14 = 42.
    MakeMissingParts();
    Util::SetPanelSize(panel.get());
    AddInventorySlot();
    UserData* user = Player();
    const int boughtRows = user ? user->GetExpandedInventoryRowCount() : 0;
    for (int i = 0; i < boughtRows; ++i) AddRow();

    if (user) {
        // The saved list is moved out and emptied because AddItem fills itemList, the live list;
        // the records are handed over once and not held in both.
        ItemList saved = std::move(user->userInventoryData.initItemList);
        user->userInventoryData.initItemList.clear();
        for (const Ptr& record : saved) {
            if (!record) continue;
            // Values are rolled just when both seeds are zero; one non-zero seed is enough to
            // leave the saved record as it is.
            if (record->IsRaidItem() && record->randomSeed == 0 && record->randomSeed2 == 0)
                ItemData::Instance()->SetRaidItemRandomValue(*record);
            if (AddItem(record)) continue;
            // Only a save that holds more entries than its own rows can get here; the rest stays in the
            // list without a cell rather than vanishing at the next save.
            engine::Debug::LogError("InventoryManager: saved item without a free cell kept in the bag list");
            // Pushed directly, because AddItem has just failed to place it. The list can now be
            // longer than the grid has cells, and GetEmptySlotCount then goes below zero.
            GetItemDataList().push_back(record);
        }
    }
    Sort();
    UpdatePanelSize();
    engine::Ref<InventoryManager> self(this);
    // The handler holds a Ref and tests it at each call instead of capturing a bare this, so it
    // does nothing once the Ref yields null.
    WindowManager::ScreenSizeChangeEvent.push_back([self] {
        if (InventoryManager* m = self.get()) m->UpdatePanelSize();
    });
}

void InventoryManager::Show() {
    UpdatePanelSize();
    ResetView();
}

void InventoryManager::ResetView() {
    if (widgets::Grid* g = grid.get()) g->Reposition();
    Util::ResetView(panel.get());
}

void InventoryManager::UpdatePanelSize() {
    Util::UpdatePanelSize(panel.get(), HudScene::CommonContentFrame(), true);
}

void InventoryManager::AddInventorySlot() {
    widgets::Grid* g = grid.get();
    engine::GameObject* gridObject = g ? g->gameObject() : nullptr;
    for (int row = 0; row < DEFAULT_ROW_COUNT; ++row) {
        for (int col = 0; col < DEFAULT_COL_COUNT; ++col) {
            // Row 2, column 3 is child 7 * 2 + 3 = 17. A cell made for a missing index is appended
            // to the grid, so the following indexes still line up.
            const size_t index = static_cast<size_t>(DEFAULT_COL_COUNT * row + col);
            engine::GameObject* child = gridObject ? gridObject->GetChild(index) : nullptr;
            InventorySlot* slot = child ? child->GetComponent<InventorySlot>() : nullptr;
            if (child && !slot) slot = child->AddComponent<InventorySlot>();
            if (!slot) slot = MakeCell();  // a layout without its cells gets them made
            AddToSlotList(slot);
        }
    }
}

void InventoryManager::AddRow() {
    for (int i = 0; i < DEFAULT_COL_COUNT; ++i) AddToSlotList(MakeCell());
    widgets::Grid* g = grid.get();
    if (engine::GameObject* button = InventoryUI::expandInventoryButton.get(); button && g) {
        // Out to the grid's parent and back, so that the purchase button follows the last cell.
        button->SetParent(g->gameObject()->parent(), false);
        button->SetParent(g->gameObject(), false);
        button->transform().SetLocalScale({1, 1, 1});
    }
    // Raises GetAllSlotCount by seven. The player's stored row count is left alone, because Init
    // replays rows that are already in it; OnResult raises it for a new purchase.
    ++expendedRowCount;
    if (g) g->Reposition();
}

// ------------------------------------------------------------------------------------------- adding

bool InventoryManager::AddItem(const Ptr& newItem) {
    if (!newItem) return false;
    if (!newItem->canStack) return AddNewItem(newItem);

    // Fill the stacks that have room first, then new cells of at most a full stack each.
    for (Ptr stack = GetStackableItem(*newItem); stack; stack = GetStackableItem(*newItem)) {
        // Summed in 64 bits because two 32-bit counts can overflow. With a maximum of 100, a stack
        // of 80 and 50 new units, the sum is 130: the stack is set to 100 and newItem goes on with
        // 30. The loop relies on CanAddToStack being false for a full stack; otherwise it would
        // find the same one forever.
        const int64_t sum = static_cast<int64_t>(stack->count) + newItem->count;
        const int max = newItem->GetMaxStackCount();
        if (sum < max) {
            // newItem keeps its old count here although the stack has taken all of it, so after
            // true a caller must not read that count as a remainder or expect this record in the
            // list.
            stack->SetItemCount(static_cast<int32_t>(sum));
            if (Item* cell = stack->itemSlot.get()) cell->UpdateInfo();
            return true;
        }
        stack->SetItemCount(max);
        newItem->SetItemCount(static_cast<int32_t>(sum - max));
        if (Item* cell = stack->itemSlot.get()) cell->UpdateInfo();
        if (newItem->count <= 0) return true;
    }
    const int max = newItem->GetMaxStackCount();
    // 250 units with a maximum of 100 become two copies of 100 and leave 50 in newItem for the
    // last cell. newItem is reduced only after a copy has found its cell, so on failure it still
    // holds the unplaced units. A maximum of 0 or less skips the split, since subtracting it would
    // never bring the count down.
    while (max > 0 && newItem->count > max) {
        Ptr full = newItem->ShallowCopy(false);
        full->SetItemCount(max);
        if (!AddNewItem(full)) return false;
        newItem->SetItemCount(newItem->count - max);
    }
    return AddNewItem(newItem);
}

int InventoryManager::AddItem(const ItemInfo& item, int count) {
    // Read before the add, because UpdateAsset takes the old total and the change. If 50 units are
    // asked for and 20 find no place, the change is 30.
    const int prev = GetItemCount(item);
    Ptr copy = item.ShallowCopy(true);  // a bag entry owns its stat lines
    copy->SetItemCount(count);
    const int rest = AddItem(copy) ? 0 : copy->count;
    AssetUI::UpdateAsset(item, prev, static_cast<int64_t>(count) - rest);
    return rest;
}

bool InventoryManager::AddNewItem(const Ptr& item) {
    if (!item) return false;
    item->SetData();
    // The cell is looked for before the record joins the list. Pushed first, the record would
    // count against itself: with 27 of 28 entries used, the bag would already look full.
    InventorySlot* slot = GetEmptySlot();
    if (!slot) return false;
    slot->SetItem(item, scrollView.get());
    GetItemDataList().push_back(item);
    if (item->IsEquipmentItem()) InventoryUI::CheckExistNewEquip();
    return true;
}

// ------------------------------------------------------------------------------------------- removing

void InventoryManager::RemoveItem(const Ptr& item) {
    if (!item) return;
    // SetEmpty reaches the record even if the list does not hold it. The list is searched by
    // pointer, so an equal-looking record is not erased in its place, and the other entries keep
    // their cells.
    item->SetEmpty();
    ItemList& list = GetItemDataList();
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

void InventoryManager::ConsumeItem(const ItemInfo& sourceItem) {
    ItemList& list = GetItemDataList();
    for (size_t i = list.size(); i-- > 0;) {
        // A copy of the pointer, not a reference into the list: RemoveItem erases that element
        // while still using its argument.
        Ptr entry = list[i];
        if (!entry || !SameEntry(*entry, sourceItem)) continue;
        // An entry of 1 drops to 0 and leaves the bag in the same call. An entry already at 0 is
        // just removed, which uses up the call without taking a unit.
        if (entry->count > 0) {
            entry->SetItemCount(entry->count - 1);
            if (Item* cell = entry->itemSlot.get()) cell->UpdateInfo();
            if (entry->count > 0) return;
        }
        RemoveItem(entry);
        return;
    }
}

void InventoryManager::ConsumeItem(const ItemInfo& item, int count) {
    const int prev = GetItemCount(item);
    for (int i = 0; i < count; ++i) ConsumeItem(item);
    // The change shown is the count asked for, not the count found, so the bag should be known to
    // hold enough beforehand. A negative count consumes nothing and is shown as 0.
    AssetUI::UpdateAsset(item, prev, -static_cast<int64_t>(std::max(count, 0)));
}

void InventoryManager::ConsumeItem(eItemID itemID, int count) {
    // An unknown id does nothing. The template also fixes quality and reinforce level, so
    // GetItemCount(itemID), which counts every quality, can be higher than what this call can
    // consume.
    Ptr tmpl = ItemData::Instance()->GetItem(itemID);
    if (tmpl) ConsumeItem(*tmpl, count);
}

void InventoryManager::ConsumeSameItem(const Ptr& sourceItem) {
    ItemList& list = GetItemDataList();
    for (size_t i = list.size(); i-- > 0;) {
        // Compared by pointer, so another stack of the same item stays untouched. The null test
        // keeps a null source from matching a null entry.
        if (list[i] != sourceItem || !sourceItem) continue;
        if (sourceItem->count <= 1) {
            RemoveItem(sourceItem);
        } else {
            sourceItem->SetItemCount(sourceItem->count - 1);
            if (Item* cell = sourceItem->itemSlot.get()) cell->UpdateInfo();
        }
        return;
    }
}

void InventoryManager::ConsumeSameItem(const Ptr& item, int count) {
    if (!item) return;
    const int prev = GetItemCount(*item);
    const ItemInfo shown = *item;  // the record may leave the bag on the way
    // Once the entry has been removed, the remaining rounds find nothing; they do not move on to
    // another stack.
    for (int i = 0; i < count; ++i) ConsumeSameItem(item);
    AssetUI::UpdateAsset(shown, prev, -static_cast<int64_t>(std::max(count, 0)));
}

// ------------------------------------------------------------------------------------------- queries

InventoryManager::ItemList& InventoryManager::GetItemDataList() {
    // Returned by reference, and callers change it in place. Which list it is depends on whether a
    // player exists at that moment, so it is fetched anew in each operation.
    if (UserData* user = Player()) return user->userInventoryData.itemList;
    return fallback_;
}

InventoryManager::Ptr InventoryManager::GetStackableItem(const ItemInfo& newItem) {
    for (const Ptr& entry : GetItemDataList())
        if (entry && entry->canStack && SameKind(*entry, newItem) && entry->CanAddToStack()) return entry;
    return nullptr;
}

InventoryManager::Ptr InventoryManager::GetStackAbleItem(const ItemInfo& toAddItem) {
    for (const Ptr& entry : GetItemDataList())
        if (entry && SameKind(*entry, toAddItem) && entry->count < entry->GetMaxStackCount()) return entry;
    return nullptr;
}

InventorySlot* InventoryManager::GetEmptySlot() {
    // Entries without a cell count too, so an overfull bag answers null even if some cell happens
    // to be empty.
    if (IsFullInventory()) return nullptr;
    for (const auto& ref : slotList)
        if (InventorySlot* slot = ref.get(); slot && slot->IsEmpty()) return slot;
    return nullptr;
}

bool InventoryManager::IsFullInventory() { return GetItemCount() >= GetAllSlotCount(); }

int InventoryManager::GetItemCount() { return static_cast<int>(GetItemDataList().size()); }

// Negative when more entries were loaded than there are cells: 30 entries in 28 cells give -2.
// AutoSell uses the sign in its room calculation.
int InventoryManager::GetEmptySlotCount() { return GetAllSlotCount() - GetItemCount(); }

int InventoryManager::GetTotalRowCount() const {
    UserData* user = Player();
    // Built on the player's stored count, while GetAllSlotCount uses expendedRowCount; the two
    // must rise together or the purchase limit and the capacity drift apart.
    return (user ? user->GetExpandedInventoryRowCount() : 0) + DEFAULT_ROW_COUNT;
}

int InventoryManager::GetItemCount(const ItemInfo& searchItem) {
    int total = 0;
    for (const Ptr& entry : GetItemDataList())
        if (entry && SameKind(*entry, searchItem)) total += entry->count;
    return total;
}

int InventoryManager::GetItemCount(eItemID itemID) {
    int total = 0;
    for (const Ptr& entry : GetItemDataList())
        if (entry && entry->itemID == itemID) total += entry->count;
    return total;
}

InventoryManager::ItemList InventoryManager::GetLockItemList(bool searchLockOn) {
    ItemList out;
    for (const Ptr& entry : GetItemDataList())
        if (entry && entry->itemLock == searchLockOn) out.push_back(entry);
    return out;
}

// ------------------------------------------------------------------------------------------- order

void InventoryManager::Sort() {
    const auto option = DataManager::Instance()->GetItemSortOption();
    const bool desc = option[static_cast<int>(eItemSortOption::OrderByDesc)];
    // The first option set in the range wins. With none set, the list keeps its order and is just
    // dealt out to the cells again.
    int key = -1;
    for (int k = static_cast<int>(eItemSortOption::OptionItemType); k <= static_cast<int>(eItemSortOption::OptionItemLock); ++k) {
        if (option[k]) {
            key = k;
            break;
        }
    }
    if (key < 0) {
        ShowItemSlot();
        return;
    }
    const auto quality = [](const ItemInfo& i) { return static_cast<int>(i.itemQuality); };
    // Each comparer answers a < 0 / 0 / > 0 on its own key, then the common ties.
    const auto byKey = [&](const ItemInfo& a, const ItemInfo& b) -> int {
        switch (static_cast<eItemSortOption>(key)) {
            case eItemSortOption::OptionItemType: {
                const int la = a.GetItemTypeLevel(), lb = b.GetItemTypeLevel();
                // Type level runs opposite to the other keys: with desc set, levels 1 and 3 give 1
                // - 3 = -2, so the lower level comes first. The tie on quality ignores desc and
                // puts the higher value first.
                if (la != lb) return desc ? la - lb : lb - la;
                return quality(b) - quality(a);
            }
            case eItemSortOption::OptionItemQuality:
                if (quality(a) != quality(b)) return desc ? quality(b) - quality(a) : quality(a) - quality(b);
                return a.GetItemTypeLevel() - b.GetItemTypeLevel();
            case eItemSortOption::OptionItemReinforceLevel:
                if (a.reinforceLevel != b.reinforceLevel)
                    return desc ? b.reinforceLevel - a.reinforceLevel : a.reinforceLevel - b.reinforceLevel;
                return quality(b) - quality(a);
            default:
                // Reached only when the locks differ, so exactly one side equals desc: locked
                // entries lead with desc set, unlocked ones without it.
                if (a.itemLock != b.itemLock) return (a.itemLock == desc) ? -1 : 1;
                return quality(b) - quality(a);
        }
    };
    ItemList& list = GetItemDataList();
    std::sort(list.begin(), list.end(), [&](const Ptr& pa, const Ptr& pb) {
        // Null entries go last, and two nulls compare as equal. std::sort needs a strict ordering,
        // so equal entries must answer false in both directions.
        if (!pa || !pb) return static_cast<bool>(pa) && !pb;
        const ItemInfo& a = *pa;
        const ItemInfo& b = *pb;
        if (int c = byKey(a, b); c != 0) return c < 0;
        if (a.itemID != b.itemID) return static_cast<int>(a.itemID) < static_cast<int>(b.itemID);
        return a.count > b.count;
    });
    ShowItemSlot();
}

void InventoryManager::ShowItemSlot() {
    for (const auto& ref : slotList) {
        InventorySlot* slot = ref.get();
        Item* cell = slot ? slot->item.get() : nullptr;
        if (!cell || cell->IsEmpty()) continue;
        // The record's link is cleared only if it still points to this cell, so a link to another
        // cell survives. This is done before SetEmpty, while the cell still names its record.
        if (cell->itemInfo && cell->itemInfo->itemSlot.get() == cell) cell->itemInfo->itemSlot.reset();
        cell->SetEmpty(true);
    }
    ItemList& list = GetItemDataList();
    size_t next = 0;
    for (const auto& ref : slotList) {
        if (next >= list.size()) break;
        // The index advances only for a live slot, so a dead one is skipped without losing an
        // entry. Entries left over when the cells run out get none.
        if (InventorySlot* slot = ref.get()) slot->SetItem(list[next++]);
    }
}

// ------------------------------------------------------------------------------------------- rows

void InventoryManager::DoExpand() {
    UserData* user = Player();
    if (!user || !CanExpand()) return;
    // Only asks; the row is added in OnResult, which receives the answer because this object is
    // passed as the box's owner.
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::NeedAssetQuestion, eAssetType::Jewel,
                                        static_cast<int64_t>(user->GetAmountForExpandInventorySlot()),
                                        Locale::Text("인벤토리 슬롯 확장"), Locale::Text("인벤토리 슬롯을 확장할까요?"),
                                        Locale::Text("취소"), Locale::Text("슬롯 확장"));
}

void InventoryManager::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::NeedAssetQuestion || result != eMessageBoxResult::Confirm) return;
    if (!CanExpand()) return;  // a second question answered after the last row was bought
    AddRow();
    // The second half of the purchase: AddRow raised the capacity, and this raises the stored
    // count that CanExpand reads and Init replays at the next start.
    if (UserData* user = Player()) user->IncreaseInventoryRowCount();
    InventoryUI::CheckExpandButton();
}

// ------------------------------------------------------------------------------------------- cells

bool InventoryManager::SameKind(const ItemInfo& a, const ItemInfo& b) {
    // Decides stacking and unit counts, so the reinforce level is ignored there; consuming by
    // description uses the stricter SameEntry.
    return a.itemID == b.itemID && a.itemQuality == b.itemQuality;
}

bool InventoryManager::SameEntry(const ItemInfo& a, const ItemInfo& b) {
    return SameKind(a, b) && a.reinforceLevel == b.reinforceLevel;
}

Item* InventoryManager::CellOf(const Ptr& entry) { return entry ? entry->itemSlot.get() : nullptr; }

void InventoryManager::AppendCell(CellList& list, const Ptr& entry) {
    // An entry without a cell is left out, so the selections can be shorter than the matching part
    // of the bag.
    if (Item* cell = CellOf(entry)) list.emplace_back(cell);
}
