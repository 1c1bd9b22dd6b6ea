// The data manager's per-player local settings: the item filter and sort options and the exclude list.
#include <algorithm>

#include "codec/Json.h"
#include "core/ExtensionMethods.h"
#include "core/UtilKeys.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "player/DataManager.h"

namespace {

// The server key is read anew on each call, so a setting is held apart for each server key:
// "ItemSortOption" is stored under GetServerKey() + "ItemSortOption".
std::string Prefixed(const char* name) { return Util::GetServerKey() + name; }

// Entry i belongs to flag i of the item sell option. Raising ITEM_SELL_OPTION_COUNT without adding
// names here would leave null pointers for Prefixed to append.
const char* const kQualityKeys[DataManager::ITEM_SELL_OPTION_COUNT] = {
    "itemSellQualityOption0", "itemSellQualityOption1", "itemSellQualityOption2",
    "itemSellQualityOption3", "itemSellQualityOption4", "itemSellQualityOption5"};

// Flag texts: one "1," or "0," per flag. An absent, empty or short stored text counts as absent: the
// default is stored and returned.
std::string FlagText(const std::array<bool, 6>& f) { return ExtensionMethods::ToItemSortOption(f); }
// The array's length alone picks the text form. The sort and the item sell options both hold 6
// flags and so share one.
std::string FlagText(const std::array<bool, 4>& f) { return ExtensionMethods::ToItemSellQualityOption(f); }
std::string FlagText(const std::array<bool, 8>& f) { return ExtensionMethods::ToStorageItemSellOption(f); }
void ParseFlags(std::string_view t, std::array<bool, 6>& f) { f = ExtensionMethods::ToItemSortOption(t); }
void ParseFlags(std::string_view t, std::array<bool, 4>& f) { f = ExtensionMethods::ToItemSellQualityOption(t); }
void ParseFlags(std::string_view t, std::array<bool, 8>& f) { f = ExtensionMethods::ToStorageItemSellOption(t); }

// Counts commas before parsing. For N = 4, "1,0,0,0," has 4 commas and 4 + 1 >= 4 passes, while
// "1,0" gives 2 and falls back to the defaults. The + 1 admits a text without its final comma.
template <size_t N>
std::array<bool, N> ReadFlags(const std::string& key, const std::array<bool, N>& defaults) {
    const std::string text = engine::Settings::GetString(key, "");
    if (!text.empty() && static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1 >= N) {
        std::array<bool, N> flags{};
        ParseFlags(text, flags);
        return flags;
    }
    if (!text.empty()) engine::Debug::LogError(key + ": the stored option text cannot be read; the default is used");
    // Storing the default replaces a text that was too short, so the error is not logged again at
    // the next read. The getters below can therefore write settings.
    engine::Settings::SetString(key, FlagText(defaults));
    return defaults;
}

template <size_t N>
void WriteFlags(const std::string& key, const std::array<bool, N>& flags) {
    engine::Settings::SetString(key, FlagText(flags));
}

}  // namespace

// Expects excludeItemList to be empty on entry, because the loading path appends to it. Has to run
// before the option getters, or they would return flags kept from an earlier prefab version.
void DataManager::InitPrefabOption() {
    if (engine::Settings::GetInt(Prefixed("SaveOption7"), 0) != CURRENT_PREFAB_VERSION) {
        engine::Settings::DeleteKey(Prefixed("ItemSellOption"));
        for (const char* key : kQualityKeys) engine::Settings::DeleteKey(Prefixed(key));
        engine::Settings::DeleteKey(Prefixed("ItemSortOption"));
        engine::Settings::DeleteKey(Prefixed("StorageItemSellOption"));
        engine::Settings::SetInt(Prefixed("SaveOption7"), CURRENT_PREFAB_VERSION);
    }
    engine::Settings::SetInt(Prefixed("GetJewelItem"), 0);
    if (!engine::Settings::HasKey(Prefixed("DailyQuestAlram"))) engine::Settings::SetInt(Prefixed("DailyQuestAlram"), 1);

    // The marker is separate from the list's text, so a list stored as empty is not seeded again.
    // Its spelling is part of the stored key: changing it would overwrite existing lists with the
    // three defaults.
    if (!engine::Settings::HasKey(Prefixed("InitExcludeItemLIst"))) {
        excludeItemList = {{eItemID::DustOfSoul, eItemQuality::B},
                           {eItemID::BlessingJewel, eItemQuality::A},
                           {eItemID::ReinforcedBlessingJewel, eItemQuality::S}};
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const ExcludeItemInfo& info : excludeItemList) list.push_back(codec::ToJson(info));
        engine::Settings::SetString(Prefixed("ExcludeItemList"), list.dump());
        engine::Settings::SetInt(Prefixed("InitExcludeItemLIst"), 1);
        // The list in memory already holds the defaults; going on would append them a second time.
        return;
    }
    const std::string text = engine::Settings::GetString(Prefixed("ExcludeItemList"), "");
    if (text.empty()) return;
    // With exceptions turned off, a malformed text yields a discarded value, which is not an array
    // and so ends in the check below.
    const nlohmann::ordered_json list = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!list.is_array()) {
        engine::Debug::LogError("ExcludeItemList: the stored text is not a JSON array; ignored");
        return;
    }
    for (const auto& entry : list) {
        ExcludeItemInfo info;
        std::string error;
        if (codec::FromJson(entry, info, &error)) {
            excludeItemList.push_back(info);
        } else {
            engine::Debug::LogError("ExcludeItemList: an entry was skipped: " + error);
        }
    }
}

// StorageManager::Sort reads flag 0 as the direction, flag 2 as sorting by type level and flag 3
// as sorting by quality. The default is by type with the direction flag on.
std::array<bool, DataManager::ITEM_SORT_OPTION_COUNT> DataManager::GetItemSortOption() {
    return ReadFlags<ITEM_SORT_OPTION_COUNT>(Prefixed("ItemSortOption"), {true, false, true, false, false, false});
}

std::array<bool, DataManager::ITEM_SELL_OPTION_COUNT> DataManager::GetItemSellOption() {
    return ReadFlags<ITEM_SELL_OPTION_COUNT>(Prefixed("ItemSellOption"), {false, false, true, true, false, false});
}

std::array<std::array<bool, DataManager::ITEM_SELL_QUALITY_OPTION_COUNT>, DataManager::ITEM_SELL_OPTION_COUNT>
DataManager::GetItemSellQualityOption() {
    std::array<std::array<bool, ITEM_SELL_QUALITY_OPTION_COUNT>, ITEM_SELL_OPTION_COUNT> result{};
    // Each row has its own key, so one unreadable row falls back to its default without touching
    // the others.
    for (int i = 0; i < ITEM_SELL_OPTION_COUNT; ++i) {
        result[i] = ReadFlags<ITEM_SELL_QUALITY_OPTION_COUNT>(Prefixed(kQualityKeys[i]), {true, false, false, false});
    }
    return result;
}

std::array<bool, DataManager::ITEM_SELL_QUALITY_OPTION_COUNT> DataManager::GetItemSellSimpleQualityOption() {
    return ReadFlags<ITEM_SELL_QUALITY_OPTION_COUNT>(Prefixed("itemSellSimpleQualityOption"),
                                                     {true, false, false, false});
}

// StorageManager::GetSellItemList reads flags 0 to 3 as lumber, flower, ore and portion, and flags
// 4 to 7 as quality 0 to 3. The default thus admits lumber but not the other three kinds, and only
// quality 0.
std::array<bool, DataManager::STORAGE_ITEM_SELL_OPTION_COUNT> DataManager::GetStorageItemSellOption() {
    return ReadFlags<STORAGE_ITEM_SELL_OPTION_COUNT>(Prefixed("StorageItemSellOption"),
                                                     {true, false, false, false, true, false, false, false});
}

void DataManager::SaveItemSortOption(const std::array<bool, ITEM_SORT_OPTION_COUNT>& flags) {
    WriteFlags(Prefixed("ItemSortOption"), flags);
}
void DataManager::SaveItemSellOption(const std::array<bool, ITEM_SELL_OPTION_COUNT>& flags) {
    WriteFlags(Prefixed("ItemSellOption"), flags);
}
void DataManager::SaveItemSellQualityOption(
    const std::array<std::array<bool, ITEM_SELL_QUALITY_OPTION_COUNT>, ITEM_SELL_OPTION_COUNT>& flags) {
    for (int i = 0; i < ITEM_SELL_OPTION_COUNT; ++i) WriteFlags(Prefixed(kQualityKeys[i]), flags[i]);
}
void DataManager::SaveItemSellSimpleQualityOption(const std::array<bool, ITEM_SELL_QUALITY_OPTION_COUNT>& flags) {
    WriteFlags(Prefixed("itemSellSimpleQualityOption"), flags);
}
void DataManager::SaveStorageItemSellOption(const std::array<bool, STORAGE_ITEM_SELL_OPTION_COUNT>& flags) {
    WriteFlags(Prefixed("StorageItemSellOption"), flags);
}

