#pragma once
// Edition facts the store consults.
#include <string>

class AppInfo {
public:
    static inline bool PURCHASED_VERSION = true;  // the paid edition
    // The phone store's application id of the running edition: the paid edition's when the app identifier
    // is the paid edition's package id, the other one otherwise (both deployment settings).
    static std::string GetAppleID();
    static std::string GetInAppVersion() { return ""; }  // prefix of the in-app product ids
};
