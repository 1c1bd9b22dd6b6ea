/*
 * Manages the storage: its item list, the grid of cells that shows it, and the buying of rows. The
 * list in the player data is the truth, and slotList mirrors it by pointer. New items go to the
 * first empty cell and the end of the list, and sorting rebuilds the cells in list order. Init
 * must run before items are added, since it sizes the grid and takes over the loaded items. Buying
 * a row is a question in DoExpand answered in OnResult.
 */
#include "player/StorageManager.h"

#include <algorithm>

#include "core/Locale.h"
#include "items/AutoEquip.h"
#include "items/ItemData.h"
#include "itemui/StorageUI.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"

namespace {

// The reinforce level is left out on purpose of this test: stacking and counting use it as it is,
// while consuming compares the level too.
bool SameKind(const ItemInfo& a, const ItemInfo& b) { return a.itemID == b.itemID && a.itemQuality == b.itemQuality; }

bool SameKindAndLevel(const ItemInfo& a, const ItemInfo& b) {
    return SameKind(a, b) && a.reinforceLevel == b.reinforceLevel;
}

int Quality(const ItemInfo& i) { return static_cast<int>(i.itemQuality); }

}  // namespace

// Without player state a member list stands in, so callers can use the reference without a null
// check.
std::vector<ItemInfo::Ptr>& StorageManager::GetItemDataList() {
    UserData* data = DataManager::Instance()->userData.get();
    return data ? data->userStorageData.itemList : fallback_;
}

// ---- building

void StorageManager::Init() {
    slotList.assign(DEFAULT_ROW_COUNT * DEFAULT_COL_COUNT, nullptr);
    expendedRowCount = 0;
    UserData* data = DataManager::Instance()->userData.get();
    if (!data) return;
    for (int i = 0; i < data->GetExpandedStorageRowCount(); ++i) AddRow();
    // Taken over once: the live list is what is saved from now on.
    std::vector<ItemInfo::Ptr> saved = std::move(data->userStorageData.initItemList);
    data->userStorageData.initItemList.clear();
    for (const ItemInfo::Ptr& item : saved) {
        // What the saved rows cannot hold stays in the list (unshown) rather than being dropped.
        if (item && AddItem(item) > 0) GetItemDataList().push_back(item);
    }
    // Also refills the cells from the list, so the order in which the items were added does not
    // matter.
    Sort();
}

void StorageManager::AddRow() {
    slotList.insert(slotList.end(), DEFAULT_COL_COUNT, nullptr);
    ++expendedRowCount;
    // Scrolling starts with the third added row.
    if (expendedRowCount > 2) scrollEnabled = true;
}

// Reads the bought rows from the player data, not from expendedRowCount.
int StorageManager::GetTotalRowCount() const {
    UserData* data = DataManager::Instance()->userData.get();
    return (data ? data->GetExpandedStorageRowCount() : 0) + DEFAULT_ROW_COUNT;
}

// ---- adding

int StorageManager::AddItem(const ItemInfo::Ptr& newItem) {
    // Returns the count that found no place, 0 when all of it did. The caller's object is changed
    // on the way and may itself end up in the list, so it should not be reused as a separate item.
    if (!newItem) return 0;
    if (newItem->canStack) {
        const int max = newItem->GetMaxStackCount();
        if (ItemInfo::Ptr stack = GetStackableItem(*newItem)) {
            // Added in 64 bits, as two int counts could overflow before being compared with the
            // limit.
            const int64_t sum = static_cast<int64_t>(stack->count) + newItem->count;
            if (sum < max) {
                stack->SetItemCount(static_cast<int>(sum));
                return 0;
            }
            // With a limit of 100, a stack of 90 and 30 new ones, the sum is 120: the stack
            // becomes 100 and the remaining 20 go round again. A sum of exactly 100 also comes
            // here and leaves 0.
            stack->SetItemCount(max);
            newItem->SetItemCount(static_cast<int>(sum - max));
            return newItem->count > 0 ? AddItem(newItem) : 0;
        }
        // No open stack was found, so full stacks are split off as copies. With a limit of 100,
        // 250 becomes a copy of 100 and then another, and the last 50 are placed as newItem
        // itself. Without max > 0, a limit of 0 would fill the storage with empty copies.
        if (newItem->count > max && max > 0) {
            ItemInfo::Ptr full = newItem->ShallowCopy(false);
            full->SetItemCount(max);
            if (!AddNewItem(full)) return newItem->count;  // nothing placed: the whole item is the rest
            newItem->SetItemCount(newItem->count - max);
            if (newItem->count > max) return AddItem(newItem);
        }
    }
    return AddNewItem(newItem) ? 0 : newItem->count;
}

// Works on a copy, so the caller's item keeps its count.
int StorageManager::AddItem(const ItemInfo& item, int count) {
    ItemInfo::Ptr copy = item.ShallowCopy(false);
    copy->SetItemCount(count);
    return AddItem(copy);
}

bool StorageManager::AddNewItem(const ItemInfo::Ptr& item) {
    const int cell = GetEmptySlot();
    if (cell < 0 || !item) return false;
    slotList[cell] = item;
    GetItemDataList().push_back(item);
    StorageUI::ShowItemSlot();
    return true;
}

// Yields the lowest free cell, which need not be the last one, as removals leave gaps until the
// next sort.
int StorageManager::GetEmptySlot() {
    if (IsFullInventory()) return -1;
    for (size_t i = 0; i < slotList.size(); ++i)
        if (!slotList[i]) return static_cast<int>(i);
    return -1;
}

// ---- removing and consuming

void StorageManager::RemoveItem(const ItemInfo::Ptr& item) {
    if (!item) return;
    // Compares pointers, so equal items in other cells stay.
    for (ItemInfo::Ptr& shown : slotList)
        if (shown == item) shown.reset();
    item->equipped = false;
    auto& list = GetItemDataList();
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
    StorageUI::ShowItemSlot();
}

// Takes one unit from the last matching entry, searching from the end of the list. Nothing happens
// when none matches.
void StorageManager::ConsumeItem(const ItemInfo& sourceItem) {
    auto& list = GetItemDataList();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!*it || !SameKindAndLevel(**it, sourceItem)) continue;
        // A pointer of its own is needed: RemoveItem takes a reference and shifts the list, which
        // would change the element it is comparing with.
        ItemInfo::Ptr entry = *it;
        if (entry->count <= 1)
            RemoveItem(entry);
        else
            entry->SetItemCount(entry->count - 1);
        // Leaving at once is required, because RemoveItem has invalidated the iterators.
        return;
    }
}

// Searches again for each unit, so a count can span stacks: with entries of 5 and then 2, taking 3
// removes the 2 and leaves 4. Units that find no match are dropped without notice, so check the
// stock beforehand.
void StorageManager::ConsumeItem(const ItemInfo& item, int count) {
    for (int i = 0; i < count; ++i) ConsumeItem(item);
}

// The catalogue item serves as the pattern, so only entries of its quality and reinforce level are
// consumed.
void StorageManager::ConsumeItem(eItemID itemID, int count) {
    if (ItemInfo::Ptr tmpl = ItemData::Instance()->GetItem(itemID)) ConsumeItem(*tmpl, count);
}

// Takes a unit from this very object, found by pointer; an equal item elsewhere in the list is not
// touched.
void StorageManager::ConsumeSameItem(const ItemInfo::Ptr& sourceItem) {
    auto& list = GetItemDataList();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (*it != sourceItem || !sourceItem) continue;
        if (sourceItem->count <= 1)
            RemoveItem(sourceItem);
        else
            sourceItem->SetItemCount(sourceItem->count - 1);
        return;
    }
}

void StorageManager::ConsumeSameItem(const ItemInfo::Ptr& item, int count) {
    for (int i = 0; i < count; ++i) ConsumeSameItem(item);
}

// ---- queries

int StorageManager::GetItemCount() { return static_cast<int>(GetItemDataList().size()); }

// Counts all reinforce levels together, whereas ConsumeItem needs the level to match, so this sum
// can exceed what it would take.
int64_t StorageManager::GetItemCount(const ItemInfo& searchItem) {
    int64_t sum = 0;
    for (const ItemInfo::Ptr& e : GetItemDataList())
        if (e && SameKind(*e, searchItem)) sum += e->count;
    return sum;
}

int64_t StorageManager::GetItemCount(eItemID itemID) {
    int64_t sum = 0;
    for (const ItemInfo::Ptr& e : GetItemDataList())
        if (e && e->itemID == itemID) sum += e->count;
    return sum;
}

ItemInfo::Ptr StorageManager::GetStackableItem(const ItemInfo& newItem) {
    for (const ItemInfo::Ptr& e : GetItemDataList())
        if (e && e->canStack && SameKind(*e, newItem) && e->CanAddToStack()) return e;
    return nullptr;
}

ItemInfo::Ptr StorageManager::GetStackAbleItem(const ItemInfo& toAddItem) {
    for (const ItemInfo::Ptr& e : GetItemDataList())
        if (e && SameKind(*e, toAddItem) && e->count != e->GetMaxStackCount()) return e;
    return nullptr;
}

ItemInfo::Ptr StorageManager::GetRune() {
    for (const ItemInfo::Ptr& e : GetItemDataList())
        if (e && e->itemType == eItemType::Rune) return e;
    return nullptr;
}

ItemInfo::Ptr StorageManager::GetItem(const ItemInfo& searchItem) {
    for (const ItemInfo::Ptr& e : GetItemDataList())
        if (e && SameKindAndLevel(*e, searchItem)) return e;
    return nullptr;
}

ItemInfo::Ptr StorageManager::GetEquipmentItem(eItemQuality itemQuality, eEquipmentType equipmentType, int reinforceLevel) {
    for (const ItemInfo::Ptr& e : GetItemDataList())
        if (e && e->itemType == eItemType::Equipment && e->itemQuality == itemQuality &&
            e->equipmentType == equipmentType && e->reinforceLevel == reinforceLevel)
            return e;
    return nullptr;
}

std::vector<ItemInfo::Ptr> StorageManager::GetPotionItemList(const std::vector<ItemInfo::Ptr>& excludeItemList, bool) {
    std::vector<ItemInfo::Ptr> list;
    for (const ItemInfo::Ptr& e : GetItemDataList()) {
        if (!e || e->itemType != eItemType::Consumeable || e->consumeType != eConsumeType::Portion) continue;
        // An excluded item also rules out the one named by its upperItemID, not just its own id.
        const bool excluded = std::any_of(excludeItemList.begin(), excludeItemList.end(), [&](const ItemInfo::Ptr& x) {
            return x && (e->itemID == x->itemID || e->itemID == x->upperItemID);
        });
        if (!excluded) list.push_back(e);
    }
    // Highest item id first; entries with the same id keep their list order.
    std::stable_sort(list.begin(), list.end(), [](const ItemInfo::Ptr& a, const ItemInfo::Ptr& b) {
        return static_cast<int>(a->itemID) > static_cast<int>(b->itemID);
    });
    return list;
}

std::vector<ItemInfo::Ptr> StorageManager::GetSellItemList() {
    const auto flags = DataManager::Instance()->GetStorageItemSellOption();
    std::vector<ItemInfo::Ptr> list;
    auto& items = GetItemDataList();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const ItemInfo::Ptr& e = *it;
        if (!e) continue;
        // Each kind flag can only rule items out. An item of none of the four kinds passes here
        // and is judged by quality alone.
        if ((e->IsLumber() && !flags[0]) || (e->IsFlower() && !flags[1]) || (e->IsOre() && !flags[2]) ||
            (e->IsPortion() && !flags[3]))
            continue;
        const int q = Quality(*e);
        // Quality 0 to 3 maps to flags 4 to 7, so quality 2 reads flags[6]. The range test keeps
        // the index inside the array.
        if (q < 0 || q > 3 || !flags[4 + q]) continue;
        list.push_back(e);
    }
    return list;
}

bool StorageManager::ExistAutoEquipItem(UserCharacterInfo& character) {
    return AutoEquip::Exists(GetItemDataList(), character);
}

std::vector<SelectItemInfo> StorageManager::GetEquipAbleItemInfoList(UserCharacterInfo& character) {
    return AutoEquip::BestPerSlot(GetItemDataList(), character);
}

// ---- order

void StorageManager::Sort() {
    const auto flags = DataManager::Instance()->GetItemSortOption();
    const bool descending = flags[0];
    auto& list = GetItemDataList();
    // The comparisons below dereference both pointers, so null entries have to go first.
    std::erase(list, nullptr);
    auto tail = [](const ItemInfo& a, const ItemInfo& b) {  // item id rising, then count falling
        if (a.itemID != b.itemID) return static_cast<int>(a.itemID) < static_cast<int>(b.itemID);
        return a.count > b.count;
    };
    // Type wins when both flags are set. With neither, the list keeps its order and only the cells
    // are refilled.
    if (flags[2]) {
        std::stable_sort(list.begin(), list.end(), [&](const ItemInfo::Ptr& a, const ItemInfo::Ptr& b) {
            const int ta = a->GetItemTypeLevel(), tb = b->GetItemTypeLevel();
            // With the direction flag on, lower type levels come first: level 1 stands before
            // level 3. Quality below it is highest first in either direction.
            if (ta != tb) return descending ? ta < tb : ta > tb;
            if (Quality(*a) != Quality(*b)) return Quality(*a) > Quality(*b);
            return tail(*a, *b);
        });
    } else if (flags[3]) {
        std::stable_sort(list.begin(), list.end(), [&](const ItemInfo::Ptr& a, const ItemInfo::Ptr& b) {
            // Here the direction flag turns the quality order, and type level always rises.
            if (Quality(*a) != Quality(*b)) return descending ? Quality(*a) > Quality(*b) : Quality(*a) < Quality(*b);
            const int ta = a->GetItemTypeLevel(), tb = b->GetItemTypeLevel();
            if (ta != tb) return ta < tb;
            return tail(*a, *b);
        });
    }
    ShowItemSlot();
}

// Cell i shows list entry i, which closes gaps. Items beyond the last cell stay in the list
// unshown.
void StorageManager::ShowItemSlot() {
    std::fill(slotList.begin(), slotList.end(), nullptr);
    auto& list = GetItemDataList();
    for (size_t i = 0; i < list.size() && i < slotList.size(); ++i) slotList[i] = list[i];
    StorageUI::ShowItemSlot();
}

// Only asks the question; the row is added in OnResult once it is confirmed.
void StorageManager::DoExpand() {
    UserData* data = DataManager::Instance()->userData.get();
    if (!data || !CanExpand()) return;
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::NeedAssetQuestion, eAssetType::Jewel,
                                        data->GetAmountForExpandStorageSlot(), Locale::Text("창고 슬롯 확장"),
                                        Locale::Text("창고 슬롯을 확장할까요?"), Locale::Text("취소"),
                                        Locale::Text("슬롯 확장"));
}

void StorageManager::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::NeedAssetQuestion || result != eMessageBoxResult::Confirm) return;
    UserData* data = DataManager::Instance()->userData.get();
    if (!data || !CanExpand()) return;  // a second question answered after the last row was bought
    AddRow();
    // Has to go with AddRow: that one adds the cells for this run, this one raises the count that
    // GetTotalRowCount and the next Init read. The button check follows so that it sees the new
    // count.
    data->IncreaseStorageRowCount();
    StorageUI::CheckExpandButton();
}
