#pragma once
// App-wide values: the running client's version, the newest version the server reported and the app
// identifier sent by several requests.
#include <string>

#include "server/Version.h"

class Global {
public:
    static inline Version CLIENT_VERSION{3, 6, 8};  // this build
    static inline Version LATEST_VERSION{1, 0, 0};  // replaced by each heartbeat reply's serverVersion
    static inline std::string PACKAGE;               // the app identifier; empty until set from the configuration

    static eVersionCompareResultType CompareVersion() { return CLIENT_VERSION.CompareVersion(LATEST_VERSION); }
};
