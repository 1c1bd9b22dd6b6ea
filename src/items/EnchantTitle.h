#pragma once
// The titles of the three enchants of magic scrolls, as item names show them (and the enchant window,
// once it is built, lists them).
#include <string>

class EnchantTitle {
public:
    // Short: "마법 부여-<effect>"; long: "무기(<weapon word>) 마법 부여-<effect>"; empty for ids outside 1..3.
    static std::string Get(int enchantID, bool needShort);
};
