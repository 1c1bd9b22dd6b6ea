#pragma once
#include "items/ItemInfo.h"

// One auto-equip proposal: the entry and whether the player keeps it selected.
struct SelectItemInfo {
    ItemInfo::Ptr item;
    bool selected = true;
};
