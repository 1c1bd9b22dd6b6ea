#pragma once
// The player's two rune sets. Only the active set (the saved record's activeRuneSlot: 0 set 1, any other
// value set 2) shows in the rune slots and adds its stats to the heroes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "items/ItemInfo.h"

class UserData;

class UserRuneInventoryData {
public:
    std::vector<ItemInfo::Ptr> initItemList;  // the active set as read from the player's own save
    std::vector<ItemInfo::Ptr> itemList;      // set 1
    std::vector<ItemInfo::Ptr> itemList2;     // set 2
    UserData* userData = nullptr;

    UserRuneInventoryData() = default;
    explicit UserRuneInventoryData(UserData* owner) : userData(owner) {}

    bool IsSecondSetActive() const;
    std::vector<ItemInfo::Ptr>& GetItemList() { return IsSecondSetActive() ? itemList2 : itemList; }
    const std::vector<ItemInfo::Ptr>& GetItemList() const { return IsSecondSetActive() ? itemList2 : itemList; }
    std::vector<ItemInfo::Ptr>& GetItemList(bool getInitList) { return getInitList ? initItemList : GetItemList(); }

    int64_t GetStatLongValue(eStatType statType) const;
    float GetStatFloatValue(eStatType statType) const;

    std::string ToJson();  // "[set 1]_[set 2]"
    // isMine: the player's own save read in full (the active set goes to initItemList); otherwise another
    // player's profile. A text whose sets are not arrays of item records changes nothing and answers
    // false with the reason in *error; "" changes nothing.
    bool SetData(std::string_view data, bool isMine, std::string* error = nullptr);
};
