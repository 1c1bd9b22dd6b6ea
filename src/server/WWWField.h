#pragma once
#include <string>

// One form field before encoding: its value as given, and whether it is packed on the way.
struct WWWField {
    std::string key;
    std::string value;
    bool pack = true;
    bool operator==(const WWWField&) const = default;
};
