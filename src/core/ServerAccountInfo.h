#pragma once
// One account slot as the start screen shows it, or the entry that stands for creating a new account.
#include <string>

struct ServerAccountInfo {
    bool isNew = false;  // the new-account entry
    int server = 0;      // 0 normal server, 1 beginner server
    int slot = 0;        // 0 for the new-account entry
    std::string nickname;
    std::string createTime;  // a time text; empty for the new-account entry
};
