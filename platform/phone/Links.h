#pragma once
// Opening addresses outside the game (store pages, web pages, mail links). Nothing is launched here:
// every address is recorded so that tests and the headless run can read what the game opened.
#include <string>
#include <vector>

namespace phone {

class Links {
public:
    static void Open(const std::string& url);
    static const std::vector<std::string>& Opened();  // oldest first
    static void Reset();
};

}  // namespace phone
