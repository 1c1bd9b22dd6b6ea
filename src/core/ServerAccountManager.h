#pragma once
// The account slots of the connected main server. For now only what the server names read of it.
#include <string>

class ServerAccountManager {
public:
    // Creation time of the default account (a time text, "" when unknown); the beginner server's name
    // counts its 30 days from it.
    static inline std::string createTimeForDefaultAccount;
};
