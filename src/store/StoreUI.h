#pragma once
// The store screen. Only what the main screen overlay, the main menu, the save and the shortage notice ask
// of it so far: the rows of its free offers, its new badge, the list of purchases to restore, which every
// save carries, and the tab shown.
#include <map>
#include <optional>
#include <string>

#include "engine/Settings.h"
#include "server/StoreRecords.h"
#include "server/eStoreItemID.h"
#include "store/StoreItem.h"

class StoreUI {
public:
    static inline std::map<eStoreItemID, engine::Ref<StoreItem>> freeStoreItems;  // built when the free list is shown
    static inline bool showNew = false;
    static inline std::optional<RestorePurchaseClass> restorePurchase;
    static inline int currentTab = -1;  // 0..3 the store lists, 4 the real-money goods

    static void Init() {}
    // The row of a free offer; null while the free list has not been built in this run.
    static StoreItem* GetFreeStoreItem(eStoreItemID storeItemID) {
        auto found = freeStoreItems.find(storeItemID);
        return found == freeStoreItems.end() ? nullptr : found->second.get();
    }
    static void SetShowNew() { showNew = true; }
    // The record's JSON for the save; an empty record is made when there is none.
    static std::string GetRestorePurchaseJSON() {
        if (!restorePurchase) restorePurchase.emplace();
        return restorePurchase->ToJson();
    }
    static void ClearRestorePurchase() {
        if (restorePurchase) restorePurchase->restorePurchaseList.clear();
    }
    static void ShowTab(int index) {
        currentTab = index;
        engine::Settings::SetInt("StoreTabIndex", index);
    }
};
