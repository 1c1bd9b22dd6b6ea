#include "player/UserInventoryData.h"

#include "player/ItemListSave.h"

std::string UserInventoryData::ToJson() { return ItemListSave::Write(itemList, true); }

bool UserInventoryData::SetData(std::string_view data, std::string* error) {
    if (data.empty()) return true;
    const ItemListSave::ReadRules rules{.resetCopy = true, .skipEmpty = true, .catalogueQuality = true};
    return ItemListSave::Read(data, rules, initItemList, error);
}
