#pragma once
// Localisation: every player text is written as its Korean source text and passed through Locale::Text,
// which returns it in the player's language from the table "Text/LocaleData" (19 languages per entry,
// keyed by a 32-bit hash of the Korean text). A text the table lacks comes back empty, and the miss is
// remembered for the rest of the game-clock day in the key-value store.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/eSupportLanguage.h"

namespace pugi {
class xml_document;
}

class Locale {
public:
    using Texts = std::array<std::string, static_cast<size_t>(eSupportLanguage::Max)>;
    using Table = std::unordered_map<int32_t, Texts>;

    static Locale* Instance();

    static void Init();  // loads the table once; drops miss keys of earlier days
    static bool LoadLocaleData(Table& dict);  // false (one log line) when the resource is missing or bad
    static bool LoadLocaleDataFromText(std::string_view xml, Table& dict);

    static std::string Text(std::string_view key);  // the lookup every caller uses
    std::string GetText(std::string_view text);

    static eSupportLanguage GetCurrentSupportLanguage();
    static std::string GetCurrentSupportLanguageFlag();  // "KR", "BR" ...; "EN" otherwise
    static bool GetXMLDoc(std::string_view path, pugi::xml_document& doc);

    // The table's key of a source text: CR LF counts as "/r/n", the walk stops at U+0000.
    static int32_t GetHashCode(std::string_view text);

    static Table dictLocale;                 // filled by Init, read-only afterwards
    static eSupportLanguage updateLanguage;  // the maintenance merge's language
    std::string key;                         // the day-stamped miss key of the last lookup
};
