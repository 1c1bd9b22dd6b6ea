/*
 * Builds the settings keys that keep local values apart by main server and user, and reads or
 * writes through them; one lookup in the exclusion list stands beside them. The main server comes
 * from the settings and the user from DataManager on every call, so a key changes as soon as
 * either does.
 */
#include "core/Format.h"
#include "core/UtilKeys.h"
#include "engine/Settings.h"
#include "player/DataManager.h"

namespace Util {
namespace {

int StoredMainServer() { return engine::Settings::GetInt("MainServer", 0); }

}  // namespace

std::string GetServerKey() { return Format::Str("Server{0}{1}", StoredMainServer(), DataManager::GetUserID()); }
std::string GetSlotKey() { return Format::Str("Slot{0}{1}", StoredMainServer(), DataManager::GetUserID()); }

// Takes the server as an argument, so a nickname key can be built for a server other than the
// stored one.
std::string GetNicknameKey(int mainServer) {
    return Format::Str("MainServer{0}{1}_Nickname", mainServer, DataManager::GetUserID());
}

void SaveAccountNickname(std::string_view nickname) {
    engine::Settings::SetString(GetNicknameKey(StoredMainServer()), nickname);
}

bool IsExcludeItem(eItemID itemID, eItemQuality itemQuality) {
    for (const ExcludeItemInfo& info : DataManager::Instance()->excludeItemList)
        if (info.itemID == itemID && info.itemQuality == itemQuality) return true;
    return false;
}

// An unset value reads as 0, which makes the simple settings the default.
bool IsUseSimpleItemSellSettings() { return engine::Settings::GetInt(GetServerKey() + "ItemSellFilterSetting", 0) == 0; }

}  // namespace Util
