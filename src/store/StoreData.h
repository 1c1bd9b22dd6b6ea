#pragma once
// The store catalogue: the 75 offers in id order (position = id), a data part of the player's state saved
// as "_storeData". Tabs are new lists that share the records; the list itself is never reordered.
#include <memory>
#include <string>
#include <vector>

#include "server/iWWWResult.h"
#include "store/StoreInfo.h"

class UserData;

class StoreData : public iWWWResult {
public:
    std::vector<std::unique_ptr<StoreInfo>> itemList;  // by eStoreItemID
    UserData* owner = nullptr;                          // whose reset day the load checks

    StoreData();
    StoreData(const StoreData&) = delete;
    StoreData& operator=(const StoreData&) = delete;

    // The records a tab shows, in display order (limits not applied: the window skips what cannot be bought).
    std::vector<StoreInfo*> GetItemList(eStoreType storeType) const;
    StoreInfo* GetStoreInfo(eStoreItemID storeItemID) const;
    void UpdateStoreData();  // every record's rules again, in id order

    std::string ToJson() const;
    // Restores the counters by position, then the half-month reset and a full refresh. An empty text changes
    // nothing; one that is not an array of offer records gives false and changes nothing.
    bool SetData(const std::string& data);
    // The reset day of today's half month: 1 before the 15th, else 15.
    static int ResetDayOf(int dayOfMonth) { return dayOfMonth < 15 ? 1 : 15; }

    void OnResult(eServerAPIType, eServerResult, const std::any&) override {}
};
