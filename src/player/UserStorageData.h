#pragma once
// The storage's data part (the warehouse of world-map goods): the live list the storage grid works on,
// and the items read from the save that the grid takes over once when it is built.
#include <string>
#include <string_view>
#include <vector>

#include "items/ItemInfo.h"

class UserStorageData {
public:
    std::vector<ItemInfo::Ptr> initItemList;  // rebuilt from the save; the grid adds them once
    std::vector<ItemInfo::Ptr> itemList;      // the live list; this is what is saved

    std::vector<ItemInfo::Ptr>& GetItemList() { return itemList; }

    std::string ToJson();  // "[{"i1":{...}},...]"; the compact arrays stay filled
    // Rebuilds the saved items (at reinforce level 0) into initItemList. A text that is not an array of
    // item records changes nothing and answers false with the reason in *error; "" changes nothing.
    bool SetData(std::string_view data, std::string* error = nullptr);
};
