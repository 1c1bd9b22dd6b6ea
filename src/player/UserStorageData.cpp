/*
 * Writes the live item list as JSON text and reads saved text into the separate initItemList,
 * leaving itemList alone.
 */
#include "player/UserStorageData.h"

#include "player/ItemListSave.h"

std::string UserStorageData::ToJson() { return ItemListSave::Write(itemList, false); }

bool UserStorageData::SetData(std::string_view data, std::string* error) {
    if (data.empty()) return true;
    const ItemListSave::ReadRules rules{.skipEmpty = true, .clearReinforce = true};
    return ItemListSave::Read(data, rules, initItemList, error);
}
