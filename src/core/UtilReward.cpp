/*
 * Hands rewards to the player and sends them by mail. Util::AddItem sorts an entry by its type:
 * items go to the storage or the inventory, timed boosts to BuffManager, and the remaining stored
 * kinds to UpdateAsset. For items the entry also carries the answer: when AddItemEntry returns
 * false after placing part of them, asset.amount holds the units still without a place. The Make
 * functions build such entries, and the SendMail overloads all end in the one that takes a list.
 */
#include "core/UtilReward.h"

#include <algorithm>
#include <climits>
#include <type_traits>

#include "combat/BuffManager.h"
#include "engine/Random.h"
#include "items/InventoryManager.h"
#include "itemui/Item.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/StorageManager.h"
#include "player/UserData.h"
#include "social/MailInfo.h"
#include "ui/Toast.h"

namespace {

constexpr float FULL_TOAST_TIME = 2.3f;

int ClampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

// Limited before and after the multiplication: the first keeps the product within 64 bits, the
// second turns 1,000,000 hours, or 3.6 billion seconds, into the int maximum.
int HoursToSeconds(int64_t hours) { return ClampToInt(static_cast<int64_t>(ClampToInt(hours)) * 3600); }

void ShowFullToast(bool storage) {
    Toast::Show(eToastType::CenterMessage, storage ? eToastMessage::FullStorage : eToastMessage::FullInventory,
                FULL_TOAST_TIME);
}

// The stackable path: the stacks with room first, then new cells. False with the rest in asset.amount.
template <class Manager>
bool AddStackable(Manager& manager, const ItemInfo::Ptr& item, AssetInfoClass& asset, bool storage) {
    // The manager is asked again after each filled stack, so the loop relies on it no longer
    // offering a stack that is full.
    for (ItemInfo::Ptr stack = manager.GetStackAbleItem(*item); stack; stack = manager.GetStackAbleItem(*item)) {
        const int max = stack->GetMaxStackCount();
        const int64_t sum = static_cast<int64_t>(item->count) + stack->count;
        // An exact fit takes the path below: with a maximum of 100 and 90 in the stack, 10 units
        // fill it and leave 0, which returns true; 25 units leave 15 for the next stack.
        if (sum < max) {
            stack->SetItemCount(static_cast<int32_t>(sum));
            if (Item* cell = stack->itemSlot.get()) cell->UpdateInfo();
            item->SetItemCount(0);
            asset.amount = 0;
            return true;
        }
        const int took = max - stack->count;
        stack->SetItemCount(max);
        item->SetItemCount(item->count - took);
        asset.amount = item->count;
        if (Item* cell = stack->itemSlot.get()) cell->UpdateInfo();
        if (item->count <= 0) return true;
    }
    // Units merged into stacks above stay there; asset.amount already holds only the rest.
    if (manager.IsFullInventory()) {
        ShowFullToast(storage);
        return false;
    }
    // The two managers report differently: the inventory returns success and the unplaced units
    // are read from item->count, while the storage returns their number.
    if constexpr (std::is_same_v<Manager, InventoryManager>) {
        if (manager.AddItem(item)) return true;
        asset.amount = item->count;  // the units that found no cell
    } else {
        const int rest = manager.AddItem(item);
        if (rest <= 0) return true;
        asset.amount = rest;
    }
    ShowFullToast(storage);
    return false;
}

bool AddItemEntry(AssetInfoClass& asset) {
    // Amounts above the int range are cut to its maximum, and zero or negative ones are refused
    // before anything is looked up.
    const int units = ClampToInt(asset.amount);
    if (units <= 0) return false;
    ItemInfo::Ptr tmpl = ItemData::Instance()->GetItem(asset.itemID, asset.itemQuility);
    if (!tmpl) return false;
    // Works on a copy, so that count, level and seeds are not written into the shared template.
    ItemInfo::Ptr item = tmpl->ShallowCopy(true);
    item->SetItemCount(units);
    const bool storage = ItemData::IsWorldMapItem(*item);

    if (item->canStack) {
        if (storage) return AddStackable(*StorageManager::Instance(), item, asset, true);
        return AddStackable(*InventoryManager::Instance(), item, asset, false);
    }

    // Every unit of a non-stackable item needs a cell of its own; nothing goes in unless all fit.
    const int room = storage ? StorageManager::Instance()->GetEmptySlotCount() : InventoryManager::Instance()->GetEmptySlotCount();
    // The check comes before any change, so on this path asset.amount still holds the full
    // request.
    if (room < units) {
        ShowFullToast(storage);
        return false;
    }
    item->itemQuality = asset.itemQuility;
    item->SetReinforceLevel(asset.reinforce);
    item->randomSeed = asset.randomSeed;
    item->randomSeed2 = asset.randomSeed2;
    item->itemSpecialAbility = asset.itemSpecialAbility;
    // Called once the quality, level, seeds and ability from the entry are in place, and again
    // below when a raid item receives new values.
    item->SetData();
    // A raid item counts as not yet rolled when both seeds are 0 or it has no special ability; one
    // nonzero seed together with an ability keeps the values it came with.
    if (item->IsRaidItem() && ((item->randomSeed == 0 && item->randomSeed2 == 0) ||
                               item->itemSpecialAbility == eItemSpecialAbility::None)) {
        ItemData::Instance()->SetRaidItemRandomValue(*item);
        item->SetData();
        if (engine::Random::Range(0, 3) == 0) DataManager::Instance()->ForceSaveData(true, false, true);
    }
    int rest = 0;
    for (int i = 0; i < units; ++i)
        rest += storage ? StorageManager::Instance()->AddItem(*item, 1) : InventoryManager::Instance()->AddItem(*item, 1);
    if (rest == 0) return true;
    // Units placed before this point stay with the player, so the entry shrinks to the remainder;
    // a caller that passes it on does not hand out the placed ones twice.
    asset.amount = rest;
    return false;
}

}  // namespace

namespace Util {

AssetInfoClass MakeReward(eAssetType type, int64_t amount) {
    AssetInfoClass a;
    a.assetType = type;
    a.amount = amount;
    return a;
}

// Items need both the id and the quality, since AddItemEntry finds the template by that pair.
AssetInfoClass MakeItemReward(eItemID itemID, eItemQuality quality, int64_t count) {
    AssetInfoClass a = MakeReward(eAssetType::Item, count);
    a.itemID = itemID;
    a.itemQuility = quality;
    return a;
}

// Returns false without user data, before any manager is touched. For the boost types the amount
// is a number of hours.
bool AddItem(AssetInfoClass& asset) {
    DataManager* data = DataManager::Instance();
    if (!data->userData) return false;
    switch (asset.assetType) {
        case eAssetType::Item: return AddItemEntry(asset);
        case eAssetType::Speed:
            BuffManager::Instance()->AddBuff(eBuffMenuType::Speed, HoursToSeconds(asset.amount), false);
            return true;
        case eAssetType::Speed3X:
            BuffManager::Instance()->AddBuff(eBuffMenuType::Speed, HoursToSeconds(asset.amount), true);
            // Uses the same buff type as Speed; only the last argument tells the two apart.
            return true;
        case eAssetType::GoldBuff:
            BuffManager::Instance()->AddBuff(eBuffMenuType::StageGold2x, HoursToSeconds(asset.amount), false);
            return true;
        default: break;
    }
    const int kind = static_cast<int>(asset.assetType);
    // The type is used as a number here, so values outside the stored kinds are turned away before
    // UpdateAsset sees them.
    if (kind < 0 || kind >= ASSET_STORED_KIND_COUNT) return false;  // no place in the player's state
    data->UpdateAsset(asset.assetType, asset.amount);
    return true;
}

void SendMail(const std::string& title, std::vector<AssetInfoClass> assetList) {
    UserData* user = DataManager::Instance()->userData.get();
    // Without user data the mail is dropped and the caller is not told.
    if (!user) return;
    MailInfo mail;
    mail.title = title;
    mail.assetList = std::move(assetList);
    user->AddMail(std::move(mail), 7);
}

void SendMail(const std::string& title, const AssetInfoClass& asset) { SendMail(title, std::vector<AssetInfoClass>{asset}); }

// Writes the item as an entry with its count, reinforcement level and both seeds, which the id and
// quality alone could not give back.
void SendMail(const std::string& title, const ItemInfo& item) {
    AssetInfoClass entry;
    entry.assetType = eAssetType::Item;
    entry.itemID = item.itemID;
    entry.itemQuility = item.itemQuality;
    entry.reinforce = item.reinforceLevel;
    entry.randomSeed = item.randomSeed;
    entry.randomSeed2 = item.randomSeed2;
    entry.amount = item.count;
    SendMail(title, entry);
}

}  // namespace Util
