#include "itemui/Enchantress.h"

#include "core/Format.h"
#include "core/Locale.h"

std::string Enchantress::GetTitle(int enchantID, bool needShort) {
    std::string effect, weapon;
    switch (enchantID) {
        case 1: effect = Locale::Text("스플래쉬"), weapon = Locale::Text("검"); break;
        case 2: effect = Locale::Text("빙결"), weapon = Locale::Text("지팡이"); break;
        case 3: effect = Locale::Text("피어싱"), weapon = Locale::Text("활"); break;
        default: return "";
    }
    if (needShort) return Format::Str("{0}-{1}", Locale::Text("마법 부여"), effect);
    return Format::Str("{0}({1}) {2}-{3}", Locale::Text("무기"), weapon, Locale::Text("마법 부여"), effect);
}
