/*
 * Writes the live bag list as save text, handing Write a per-thread cache that outlives each call,
 * and reads saved items into the separate initItemList.
 */
#include "player/UserInventoryData.h"

#include "codec/JsonKept.h"
#include "player/ItemListSave.h"

std::string UserInventoryData::ToJson() {
    thread_local std::vector<codec::KeptJsonText> kept;  // the bag changes by a few items between saves
    return ItemListSave::Write(itemList, true, &kept);
}

bool UserInventoryData::SetData(std::string_view data, std::string* error) {
    if (data.empty()) return true;
    const ItemListSave::ReadRules rules{.resetCopy = true, .skipEmpty = true, .catalogueQuality = true};
    return ItemListSave::Read(data, rules, initItemList, error);
}
