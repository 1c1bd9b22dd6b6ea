#pragma once
// Edition facts the store consults.
#include <string>

class AppInfo {
public:
    static inline bool PURCHASED_VERSION = true;  // the paid edition
    static std::string GetInAppVersion() { return ""; }  // prefix of the in-app product ids
};
