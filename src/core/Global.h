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

    static eVersionCompareResultType CompareVersion() { return CLIENT_VERSION.CompareVersion(LATEST_VERSION); }
};
