/*
 * Decides which offers a shop tab shows and in what order, and keeps one record per offer id. A
 * tab request takes a snapshot of server, group and player progress with Current, turns it into
 * ids with TabIds and looks up the shared records by position. Loading copies the saved counters
 * over those records, clears some of them when the half month has changed, then reworks prices and
 * amounts from the result.
 */
#include "store/StoreData.h"

#include "codec/Json.h"
#include "core/UtilTime.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "store/StoreRules.h"

using ID = eStoreItemID;

namespace StoreRules {

Conditions Current() {
    Conditions c;
    c.mainServer = DataManager::settedMainServer;
    c.group = DataManager::GetServerGroup();
    c.anewVersion = DataManager::IsAnewVersion();
    // Without a player the stage and both ticket caps keep the defaults of Conditions; with one,
    // the stage is raised to at least 1.
    if (const UserData* user = DataManager::Instance()->userData.get()) {
        c.stage = std::max(1, user->GetClearedRealMaxStageLevel(eStageMode::Forest));
        c.maxDungeonTicketCount = user->userSaveData.maxDungeonTicketCount;
        c.maxPvPTicketCount = user->userSaveData.maxPvPTicketCount;
    }
    return c;
}

std::vector<eStoreItemID> TabIds(eStoreType tab, const Conditions& c) {
    auto ids = [](std::initializer_list<int> list) {
        std::vector<eStoreItemID> out;
        for (int i : list) out.push_back(static_cast<eStoreItemID>(i));
        return out;
    };
    switch (tab) {
        case eStoreType::FreeShop: return ids({0, 40, 65, 68, 1, 46, 2, 3, 4, 5});
        case eStoreType::GoldShop: return ids({7, 8, 9, 10, 11});
        case eStoreType::HonorShop: {
            std::vector<eStoreItemID> out = ids({12, 44});
            // The two cap offers drop out of the tab once the player's own maximum passes 6,
            // whatever their purchase count says.
            if (c.maxDungeonTicketCount <= 6) out.push_back(ID::IncreaseMaxCountForDungeonTicket);
            if (c.maxPvPTicketCount <= 6) out.push_back(ID::IncreaseMaxCountForPvPTicket);
            for (eStoreItemID id : ids({47, 16, 17, 18, 19})) out.push_back(id);
            return out;
        }
        case eStoreType::JewelShop: return ids({69, 70, 20, 67, 72, 45, 71, 48, 21, 22, 23, 24, 25, 26, 27, 28});
        case eStoreType::CashShop: {
            std::vector<eStoreItemID> out;
            auto add = [&](ID id) { out.push_back(id); };
            const int s = c.mainServer;
            const bool original = s < 99;
            const bool newContent = s == 1 || s == 20;
            if (original) {
                // The first test wins: server 29 or 30 in a group up to 4 would get both packages,
                // otherwise the monthly one alone.
                if (c.group <= 4 || s == 28) {
                    add(ID::MonthlyPackage);
                    add(ID::LiteDailyJewelPackage);
                } else if (s == 29 || s == 30) {
                    add(ID::MonthlyPackage);
                }
            }
            if (s != 29 && s != 30) add(ID::DailyJewelPackage);
            add(ID::StarterPackage1);
            if (newContent) {
                add(ID::StarterPackage2);
                add(ID::BlessingJewelPackage);
                if (c.stage >= 10001) add(ID::ReinforcedBlessingJewelPackage);
            } else if (s == 28 || s == 29 || s == 30) {
                add(ID::StarterPackage2);
            }
            add(ID::Speed3x2);
            add(ID::CashGoldBuff);
            // Group 1 gets the two S boxes at any stage; elsewhere they need stage 3001, a server
            // up to 26 and anewVersion off.
            if (c.group == 1) {
                add(ID::RandomBoxSWeapon30);
                add(ID::RandomBoxSArmor30);
                if (c.stage >= 3001) add(ID::RandomMaterialBoxC);
            } else if (!c.anewVersion && c.stage >= 3001 && s <= 26) {
                add(ID::RandomBoxSWeapon30);
                add(ID::RandomBoxSArmor30);
            }
            if (c.group <= 4 && c.stage >= 5001) add(ID::RandomScrollBox);
            for (eStoreItemID id : ids({54, 55, 34, 35, 36, 37, 38, 39})) out.push_back(id);
            return out;
        }
    }
    return {};
}

}  // namespace StoreRules

StoreData::StoreData() {
    // Ids without a catalogue row get a record too, so position and id stay equal for GetStoreInfo
    // and for the saved array.
    itemList.reserve(static_cast<size_t>(ID::Max));
    for (int i = 0; i < static_cast<int>(ID::Max); ++i) itemList.push_back(std::make_unique<StoreInfo>(static_cast<ID>(i)));
}

std::vector<StoreInfo*> StoreData::GetItemList(eStoreType storeType) const {
    std::vector<StoreInfo*> list;
    const int tab = static_cast<int>(storeType);
    if (tab >= 0 && tab <= static_cast<int>(eStoreType::CashShop)) {
        for (eStoreItemID id : StoreRules::TabIds(storeType, StoreRules::Current()))
            if (StoreInfo* info = GetStoreInfo(id)) list.push_back(info);
        return list;
    }
    for (const auto& item : itemList)
        if (item->storeType == storeType) list.push_back(item.get());
    return list;
}

StoreInfo* StoreData::GetStoreInfo(eStoreItemID storeItemID) const {
    const int i = static_cast<int>(storeItemID);
    if (i < 0 || i >= static_cast<int>(itemList.size())) return nullptr;
    return itemList[static_cast<size_t>(i)].get();
}

void StoreData::UpdateStoreData() {
    for (const auto& item : itemList) item->UpdateInfo();
}

std::string StoreData::ToJson() const {
    std::vector<StoreInfoClass> saved;
    saved.reserve(itemList.size());
    // The cast to the base keeps the saved counters and dates alone; UpdateInfo works the other
    // members out again after a load.
    for (const auto& item : itemList) saved.push_back(static_cast<const StoreInfoClass&>(*item));
    return codec::ToJsonText(saved);
}

bool StoreData::SetData(const std::string& data) {
    if (data.empty()) return true;
    std::vector<StoreInfoClass> saved;
    if (!codec::FromJsonText(data, saved, nullptr)) return false;
    // A shorter save leaves the remaining records as they are, and surplus entries are ignored.
    for (size_t i = 0; i < saved.size() && i < itemList.size(); ++i) static_cast<StoreInfoClass&>(*itemList[i]) = saved[i];
    const int resetDay = ResetDayOf(Util::GetNowDay());
    // The reset follows the copy, or the saved counts would come back over the cleared ones. Day
    // 14 gives 1 and day 15 gives 15; a stored value that differs triggers the reset and is
    // replaced. Without an owner the step is skipped.
    if (owner && owner->userSaveData.storeResetDay != resetDay) {
        owner->userSaveData.storeResetDay = resetDay;
        for (const auto& item : itemList) item->ResetEvent();
    }
    // Comes last because some prices and amounts depend on purchaseCount.
    UpdateStoreData();
    return true;
}
