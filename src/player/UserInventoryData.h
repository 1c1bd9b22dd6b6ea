#pragma once
// The bag's data part: the live list the bag grid works on, and the items read from the save that the
// grid takes over once when it is built.
#include <string>
#include <string_view>
#include <vector>

#include "items/ItemInfo.h"

class UserInventoryData {
public:
    std::vector<ItemInfo::Ptr> initItemList;  // rebuilt from the save; the grid adds them once
    std::vector<ItemInfo::Ptr> itemList;      // the live list; this is what is saved

    std::vector<ItemInfo::Ptr>& GetItemList() { return itemList; }

    // "[{"i1":{...}},...]"; each item's compact arrays are zeroed again after writing.
    std::string ToJson();
    // Rebuilds the saved items into initItemList. A text that is not an array of item records changes
    // nothing and answers false with the reason in *error; "" changes nothing.
    bool SetData(std::string_view data, std::string* error = nullptr);
};
