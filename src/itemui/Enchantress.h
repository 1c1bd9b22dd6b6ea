#pragma once
// The enchant window. Only what the item texts need of it so far: the title of an enchant.
#include <string>

class Enchantress {
public:
    // Short: "마법 부여-<effect>"; long: "무기(<weapon word>) 마법 부여-<effect>"; empty for ids outside 1..3.
    static std::string GetTitle(int enchantID, bool needShort);
};
