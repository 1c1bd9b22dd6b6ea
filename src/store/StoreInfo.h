#pragma once
// One store offer. Only what the main menu reads of it so far: which offer, on which tab.
#include "server/eStoreItemID.h"
#include "store/eStoreType.h"

struct StoreInfo {
    eStoreItemID storeItemID{};
    eStoreType storeType = eStoreType::FreeShop;
};
