#pragma once
// Localisation: every player text is written as its Korean source text and passed through Locale::Text,
// which returns it in the player's language from the table "Text/LocaleData" (19 languages per entry,
// keyed by a 32-bit hash of the Korean text). A text the table lacks comes back empty, and the miss is
// remembered for the rest of the game-clock day in the key-value store under "Text{day}{key}".
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "core/eSupportLanguage.h"

namespace pugi {
class xml_document;
}

class Locale : public Singleton<Locale> {
public:
    static constexpr size_t LANGUAGE_COUNT = static_cast<size_t>(eSupportLanguage::Max);
    using Texts = std::array<std::string, LANGUAGE_COUNT>;  // by eSupportLanguage; line breaks as "/r/n"
    using Table = std::unordered_map<int32_t, Texts>;

    // Loads the table once and removes the miss keys of earlier days. Called at start, after GameOption.
    static void Init();
    // The table resource's entries in place of dict's; false with one log line when it is missing or not XML.
    static bool LoadLocaleData(Table& dict);
    static bool LoadLocaleDataFromText(std::string_view xml, Table& dict);

    static std::string Text(std::string_view key);  // the lookup every caller uses
    // Marks a source text kept in a table and looked up later through Text: the table generator
    // collects it like a Text call's (Locale::Text(row.key) on a variable is invisible to it).
    static constexpr std::string_view Key(std::string_view key) { return key; }
    std::string GetText(std::string_view text);

    static eSupportLanguage GetCurrentSupportLanguage();  // read again at every lookup
    static std::string GetCurrentSupportLanguageFlag();   // "KR", "BR" ...; "EN" otherwise
    static bool GetXMLDoc(std::string_view path, pugi::xml_document& doc);

    // The table's key of a source text: UTF-16 units, CR LF counted as "/r/n", the walk stops at U+0000.
    static int32_t GetHashCode(std::string_view text);

    // Maintenance (the build's table generator, never during play): the table text with every entry of
    // `table` and, after them, a new entry for each distinct text that `sourceText` passes to Locale::Text
    // whose key the table lacks, its Korean child holding the text and the other 18 empty. `added`
    // receives the new texts in order of first appearance.
    static std::string MakeXML(std::string_view sourceText, const Table& table,
                               std::vector<std::string>* added = nullptr);
    // The text of each Locale::Text or Locale::Key call on one constant string literal, in order of
    // appearance (escapes resolved).
    static std::vector<std::string> CollectSourceTexts(std::string_view sourceText);

    // Maintenance run by `localedata --update-hash-code` / `--update-locale-data`, each reading the table
    // file "LocaleData.xml" of the text resources' folder and writing one file beside it.
    // Re-keys every entry by the hash of its Korean child (after a change of the hash): "ResultUpdate.xml".
    static bool UpdateHashCode(const std::string& textFolder, std::string* error = nullptr);
    // Merges the texts of updateLanguage from its merge source ("LocaleDataJp.xml" ...) into the table, each
    // entry keyed by its Korean text's hash: "LocaleDataUpdate.xml". Nothing happens (true, no file) while
    // updateLanguage is Korean. `log` receives the dropped children of the merge source.
    static bool UpdateLocaleData(const std::string& textFolder, std::string* error = nullptr,
                                 std::vector<std::string>* log = nullptr);
    // The same on texts: the new document, or none (with a reason) when a text is not XML.
    static std::optional<std::string> UpdateHashCodeText(std::string_view tableXml, std::string* error = nullptr);
    static std::optional<std::string> UpdateLocaleDataText(std::string_view tableXml, std::string_view mergeXml,
                                                           eSupportLanguage language, std::string* error = nullptr,
                                                           std::vector<std::string>* log = nullptr);
    // The merge source's resource path of a language ("Text/LocaleDataJp"); empty for Korean.
    static std::string_view MergeSourcePath(eSupportLanguage language);
    // A table key: a signed 32-bit decimal, blanks around it and a leading sign allowed; 0 when not one.
    static int32_t ParseKey(std::string_view s);

    static inline Table dictLocale;                                     // filled by Init, read-only after
    static inline eSupportLanguage updateLanguage = eSupportLanguage::Korean;  // the maintenance merge's
    std::string key;  // the day-stamped miss key of the last lookup

private:
    friend class Singleton<Locale>;
    Locale() = default;

    const std::string& MissDay();  // "yyyy-MM-dd 00:00:00" of the game clock
    void RememberMiss(int32_t hash);

    // Whether "Text{day}{key}" holds 1, read from the store once per text and day and kept here.
    std::unordered_map<int32_t, bool> missState_;
    std::string missDay_;
    std::string nowDatePart_;  // the part of the last Now() text that names its day
};
