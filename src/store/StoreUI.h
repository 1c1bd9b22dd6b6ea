#pragma once
// The store screen. Only what the main screen overlay and the main menu ask of it so far: the rows of its
// free offers and its new badge.
#include <map>

#include "store/StoreItem.h"
#include "store/eStoreItemID.h"

class StoreUI {
public:
    static inline std::map<eStoreItemID, engine::Ref<StoreItem>> freeStoreItems;  // built when the free list is shown
    static inline bool showNew = false;

    static void Init() {}
    // The row of a free offer; null while the free list has not been built in this run.
    static StoreItem* GetFreeStoreItem(eStoreItemID storeItemID) {
        auto found = freeStoreItems.find(storeItemID);
        return found == freeStoreItems.end() ? nullptr : found->second.get();
    }
    static void SetShowNew() { showNew = true; }
};
