#pragma once
// Util: per-player keys of the key-value store, main-server names and merges, fixed configuration answers.
#include <string>
#include <string_view>

#include "items/eItemID.h"
#include "items/eItemQuality.h"

namespace Util {

std::string GetServerKey();  // "Server{MainServer}{user id}", the prefix of per-player keys
std::string GetSlotKey();    // "Slot{MainServer}{user id}"
std::string GetNicknameKey(int mainServer);  // "MainServer{mainServer}{user id}_Nickname"
void SaveAccountNickname(std::string_view nickname);  // under the stored main server's nickname key
bool IsUseSimpleItemSellSettings();  // the int under server key + "ItemSellFilterSetting" is 0 or absent
bool IsExcludeItem(eItemID itemID, eItemQuality itemQuality);  // on the data manager's exclude list

std::string GetMainServerName(int server);  // localised; "" for numbers without a name
std::string GetJustServerName(int server);  // normal (0) or beginner server
std::string GetServerName(int server);      // the beginner server with the time it has left
int GetMovedServer(int mainServer);         // 2..15 -> 1, 16..19 -> 20, others themselves
bool IsNeedToMoveServer(int mainServer);    // 2..19
bool CanCreateNewAccount(int mainServer);
bool IsToastDataInfo(int n);

// Rewarded-ads ids from the deployment settings: with test, the ad network's sample ids; otherwise those
// of the running edition.
std::string GetADMobAppID(bool test);
std::string GetADMobUnitID(bool test);
std::string GetTestDeviceIDForADMob();

}  // namespace Util
