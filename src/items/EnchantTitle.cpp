/*
 * Turns an enchant id into its localised title by scanning a small table. The rows hold
 * untranslated Korean keys, and each call looks their translations up through Locale::Text, so no
 * finished title is stored.
 */
#include "items/EnchantTitle.h"

#include <string_view>

#include "core/Format.h"
#include "core/Locale.h"
#include "items/ItemVocabulary.h"

namespace {

struct EnchantRow {
    eEnchantID id;
    std::string_view effect;  // Korean source texts
    std::string_view weapon;
};
constexpr EnchantRow kEnchants[] = {
    {eEnchantID::Splash, Locale::Key("스플래쉬"), Locale::Key("검")},
    {eEnchantID::Frozen, Locale::Key("빙결"), Locale::Key("지팡이")},
    {eEnchantID::Piercing, Locale::Key("피어싱"), Locale::Key("활")},
};

}  // namespace

std::string EnchantTitle::Get(int enchantID, bool needShort) {
    for (const EnchantRow& row : kEnchants) {
        if (static_cast<int>(row.id) != enchantID) continue;
        const std::string effect = Locale::Text(row.effect);
        // The weapon word plays no part here: for Piercing, 피어싱 is used and 활 appears just in the
        // long form.
        if (needShort) return Format::Str("{0}-{1}", Locale::Text("마법 부여"), effect);
        return Format::Str("{0}({1}) {2}-{3}", Locale::Text("무기"), Locale::Text(row.weapon), Locale::Text("마법 부여"),
                           effect);
    }
    return "";
}
