#pragma once
// The store's save part. Until it is modelled, the part carries its saved
// text unchanged, so a save keeps what the last load brought; the offer list is what the main menu reads.
#include <string>
#include <vector>

#include "core/PassThroughDataPart.h"
#include "store/StoreInfo.h"

class StoreData : public PassThroughDataPart {
public:
    std::vector<StoreInfo> itemList;  // the catalogue's offers, in order

    // The offers of one tab, in catalogue order.
    std::vector<StoreInfo> GetItemList(eStoreType storeType) const {
        std::vector<StoreInfo> list;
        for (const StoreInfo& item : itemList)
            if (item.storeType == storeType) list.push_back(item);
        return list;
    }

};
