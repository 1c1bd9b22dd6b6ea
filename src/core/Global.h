#pragma once
// App-wide values: the running client's version, the newest version the server reported and the app
// identifier sent by several requests; the store pages and the support address.
#include <string>

#include "server/Version.h"

class Global {
public:
    static inline Version CLIENT_VERSION{3, 6, 8};  // this build
    static inline Version LATEST_VERSION{1, 0, 0};  // replaced by each heartbeat reply's serverVersion
    static inline std::string PACKAGE;               // the app identifier; empty until set from the configuration
    static inline std::string APP_STORE_URL;         // this app's store page (configuration)
    static inline std::string NEW_APP_URL;           // the current edition's store page (configuration)
    static inline std::string SUPPORT_EMAIL;         // shown in the account-block notice (configuration)

    // Platform-store product names of the paid goods (the store id is the in-app prefix and the name).
    static constexpr const char* LITE_DAILY_JEWEL_PACKAGE = "litedailyjewelpackage";
    static constexpr const char* DAILY_JEWEL_PACKAGE = "dailyjewelpackage";
    static constexpr const char* STARTER_PACKAGE1 = "starterpackage1";
    static constexpr const char* STARTER_PACKAGE2 = "starterpackage2";
    static constexpr const char* BLESSING_JEWEL_PACKAGE = "blessingjewel1";
    static constexpr const char* JEWEL1 = "jewel1";
    static constexpr const char* JEWEL2 = "jewel2";
    static constexpr const char* JEWEL3 = "jewel3";
    static constexpr const char* JEWEL4 = "jewel4";
    static constexpr const char* JEWEL5 = "jewel5";
    static constexpr const char* JEWEL6 = "jewel6";
    static constexpr const char* SPEED1 = "speed1";
    static constexpr const char* SPEED2 = "speed2";
    static constexpr const char* RANDOMBOX1 = "randomboxsweapon30";
    static constexpr const char* RANDOMBOX2 = "randomboxsarmor30";
    static constexpr const char* RANDOMBOX3 = "randomboxsaccessory30";
    static constexpr const char* REINFORCE_TICKET = "reinforceticket";
    static constexpr const char* ISLAND_SHIELD = "islandshield";
    static constexpr const char* ISLAND_TICKET = "resourceislandticket";
    static constexpr const char* ISLAND_CANCEL_TICKET = "islandparticipantcancelticket";
    static constexpr const char* RETURN_TICKET = "returnticket";
    static constexpr const char* SPECIAL_ITEM_A = "specialitema";
    static constexpr const char* SPECIAL_ITEM_B = "specialitemb";
    static constexpr const char* SPECIAL_ITEM_C = "specialitemc";
    static constexpr const char* MONTHLY_PACKAGE = "monthlypackage";
    static constexpr const char* RANDOM_MATERIAL_B = "randommaterialb";
    static constexpr const char* RANDOM_MATERIAL_C = "randommaterialc";
    static constexpr const char* RANDOM_SCROLL = "randomscroll";

    static eVersionCompareResultType CompareVersion() { return CLIENT_VERSION.CompareVersion(LATEST_VERSION); }
};
