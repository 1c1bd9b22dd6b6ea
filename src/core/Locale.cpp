#include "core/Locale.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "codec/Xml.h"
#include "core/UtilText.h"
#include "core/UtilTime.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Settings.h"

namespace {

constexpr const char* kTablePath = "Text/LocaleData";
// Every miss key written is listed here, so that Init can remove those of earlier days.
constexpr const char* kMissCountKey = "LocaleMissCount";
constexpr const char* kMissEntryKey = "LocaleMiss";

std::string MissEntryKey(int i) { return kMissEntryKey + std::to_string(i); }

void AppendText(pugi::xml_node node, std::string& out) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out += child.value();
        } else if (child.type() == pugi::node_element) {
            AppendText(child, out);
        }
    }
}

// The node's full text content with every line break written as "/r/n".
std::string InnerText(pugi::xml_node node) {
    if (node.type() == pugi::node_element) {
        pugi::xml_node only = node.first_child();
        if (!only) return {};
        if (!only.next_sibling() && only.type() == pugi::node_pcdata) {
            const char* value = only.value();
            if (!std::strchr(value, '\n')) return value;
        }
    }
    std::string raw;
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
        raw = node.value();
    } else {
        AppendText(node, raw);
    }
    std::string out;
    out.reserve(raw.size());
    for (char c : raw) {
        if (c == '\n') {
            out += "/r/n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string WithLineBreaks(const std::string& text) {
    size_t at = text.find("/r/n");
    if (at == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    for (; at != std::string::npos; at = text.find("/r/n", from)) {
        out.append(text, from, at - from);
        out += '\n';
        from = at + 4;
    }
    out.append(text, from, std::string::npos);
    return out;
}

// Removes the listed miss keys of days before today and keeps the rest listed.
void RemoveOldMissKeys(const std::string& today) {
    int count = engine::Settings::GetInt(kMissCountKey, 0);
    if (count <= 0) return;
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        std::string entry = MissEntryKey(i);
        std::string missKey = engine::Settings::GetString(entry);
        // "Text" + "yyyy-MM-dd 00:00:00" + key
        bool old = missKey.size() < 4 + 19 || missKey.compare(4, 19, today) < 0;
        if (old) {
            if (!missKey.empty()) engine::Settings::DeleteKey(missKey);
        } else {
            if (kept != i) engine::Settings::SetString(MissEntryKey(kept), missKey);
            ++kept;
        }
    }
    for (int i = kept; i < count; ++i) engine::Settings::DeleteKey(MissEntryKey(i));
    engine::Settings::SetInt(kMissCountKey, kept);
}

// The table's own generated layout, read straight from the text: a <resources> root holding entries
// <string name="key"> whose children are <string name="language">text</string> or <string name="language"/>,
// with blanks between the elements. `entry(key)` opens an entry, `text(i, raw)` gives its i-th child's text
// as it stands in the file (DecodeText makes it the XML reader's). False for any other text (a declaration,
// a comment, an escape other than the five named ones, other names, attributes or nesting, a key that is
// not one): the general reader then reads that text, so both give the same table.
//
// What the reader must know of a character, one table lookup per character of the 1.4 MB text.
enum TableCharMark : uint8_t {
    kMarkBlank = 1,      // ' ', '\t', '\n', '\r'
    kMarkValueStop = 2,  // what ends an attribute value or makes it one the plain reader leaves: '"' < & \t \n \r \0
    kMarkTextStop = 4,   // what ends a child's text or needs a closer look there: '<', '&' and '\0'
};
constexpr std::array<uint8_t, 256> MakeTableCharMarks() {
    std::array<uint8_t, 256> marks{};
    for (unsigned char c : {' ', '\t', '\n', '\r'}) marks[c] |= kMarkBlank;
    for (unsigned char c : {'"', '<', '&', '\t', '\n', '\r', '\0'}) marks[c] |= kMarkValueStop;
    for (unsigned char c : {'<', '&', '\0'}) marks[c] |= kMarkTextStop;
    return marks;
}
constexpr std::array<uint8_t, 256> kTableCharMarks = MakeTableCharMarks();
uint8_t TableMarkOf(char c) { return kTableCharMarks[static_cast<unsigned char>(c)]; }

// Whether ParseKey could read a number from `s`: its first character past the blanks starts one.
bool MayBeNumber(std::string_view s) {
    for (char c : s)
        if (!(TableMarkOf(c) & kMarkBlank)) return c == '+' || c == '-' || (c >= '0' && c <= '9');
    return false;
}

constexpr std::pair<std::string_view, char> kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};

// The length of the named escape `text` starts with; 0 for any other.
size_t EntityLength(std::string_view text) {
    for (const auto& [name, c] : kEntities)
        if (text.substr(0, name.size()) == name) return name.size();
    return 0;
}

char EntityChar(std::string_view name) {
    for (const auto& [entity, c] : kEntities)
        if (entity == name) return c;
    return '&';
}

class PlainTable {
public:
    explicit PlainTable(std::string_view xml) : p_(xml.data()), end_(xml.data() + xml.size()) {}

    template <class Entry, class Text>
    bool Read(Entry entry, Text text) {
        Blanks();
        if (!Take("<resources>")) return false;
        for (;;) {
            Blanks();
            if (Take("</resources>")) {
                Blanks();
                return p_ == end_;
            }
            std::string_view name;
            if (!Take("<string name=\"") || !Value(name)) return false;
            const int32_t key = Locale::ParseKey(name);
            if (key == 0) return false;
            entry(key);
            if (Take("/>")) continue;
            if (!Take(">")) return false;
            size_t emptyFrom = 0;           // the first child of the run of empty ones that ends the entry
            const char* emptyRun = p_;      // where that run starts
            for (size_t i = 0;; ++i) {
                if (i == tailFrom_ && SameAsTail()) {
                    for (size_t k = 0; k < tailCount_; ++k) text(i + k, std::string_view());
                    i += tailCount_ - 1;
                    continue;
                }
                if (SameAsEmptyChild(i)) {
                    text(i, std::string_view());
                    continue;
                }
                const char* child = p_;  // with the blanks before it
                Blanks();
                if (Take("</string>")) {
                    // Every child from emptyFrom on was empty; the children before it were read with their
                    // bytes, so the run is the whole of the entry's end.
                    tailFrom_ = emptyFrom;
                    tailCount_ = i - emptyFrom;
                    tail_ = tailCount_ == 0 ? std::string_view()
                                            : std::string_view(emptyRun, static_cast<size_t>(child - emptyRun));
                    break;
                }
                if (!Take("<string name=\"") || !ChildName(i, name)) return false;
                std::string_view raw;
                if (!Take("/>")) {
                    if (!Take(">") || !Content(raw) || !Take("</string>")) return false;
                }
                if (i < emptyChildren_.size())
                    emptyChildren_[i] = raw.empty() ? std::string_view(child, static_cast<size_t>(p_ - child)) : std::string_view();
                if (!raw.empty()) emptyFrom = i + 1, emptyRun = p_;
                text(i, raw);
            }
        }
    }

private:
    const char* p_;
    const char* end_;
    // Each entry names its children as the one before did: the name the i-th child had last, already
    // found to be a plain value and no key, is taken again when the same characters and quote follow.
    std::array<std::string_view, 32> lastNames_{};
    // Most children hold no text and are, byte for byte, the element the entry before had at their place
    // (`<string name="Thai"></string>`): the whole element as it was read there, the blanks before it
    // included, when it held no text.
    // The same bytes read the same, so such a child is passed over in one comparison.
    std::array<std::string_view, 32> emptyChildren_{};

    // The entry before ended in a run of tailCount_ empty children from its child tailFrom_ on (`tail_`, the
    // blanks before each included): the same bytes at the same child are the same run of empty children.
    size_t tailFrom_ = SIZE_MAX;
    size_t tailCount_ = 0;
    std::string_view tail_;

    bool SameAsTail() {
        if (tail_.empty() || static_cast<size_t>(end_ - p_) < tail_.size() || std::memcmp(p_, tail_.data(), tail_.size()) != 0)
            return false;
        p_ += tail_.size();
        return true;
    }

    bool SameAsEmptyChild(size_t i) {
        if (i >= emptyChildren_.size()) return false;
        const std::string_view seen = emptyChildren_[i];
        if (seen.empty() || static_cast<size_t>(end_ - p_) < seen.size() || std::memcmp(p_, seen.data(), seen.size()) != 0)
            return false;
        p_ += seen.size();
        return true;
    }

    // A child's name (its value after `name="`), which must not be a key.
    bool ChildName(size_t i, std::string_view& name) {
        if (i < lastNames_.size()) {
            const std::string_view last = lastNames_[i];
            if (!last.empty() && static_cast<size_t>(end_ - p_) > last.size() && p_[last.size()] == '"' &&
                std::string_view(p_, last.size()) == last) {
                name = last;
                p_ += last.size() + 1;
                return true;
            }
        }
        if (!Value(name) || (MayBeNumber(name) && Locale::ParseKey(name) != 0)) return false;
        if (i < lastNames_.size()) lastNames_[i] = name;
        return true;
    }

    bool Take(std::string_view word) {
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }
    void Blanks() {
        while (p_ != end_ && (TableMarkOf(*p_) & kMarkBlank)) ++p_;
    }
    // An attribute value up to its closing quote, with nothing in it the general reader would change.
    bool Value(std::string_view& out) {
        const char* start = p_;
        while (p_ != end_ && !(TableMarkOf(*p_) & kMarkValueStop)) ++p_;
        if (p_ == end_ || *p_ != '"') return false;
        out = std::string_view(start, static_cast<size_t>(p_ - start));
        ++p_;
        return true;
    }
    // A child's text up to the next tag; blanks alone count as no text, as the general reader drops them.
    bool Content(std::string_view& out) {
        const char* start = p_;
        bool blank = true;
        while (p_ != end_) {  // most children are empty: a search call per child cost more than this walk
            const uint8_t mark = TableMarkOf(*p_);
            if (mark & kMarkTextStop) {
                if (*p_ == '<') break;
                if (*p_ == '\0') return false;
                const size_t length = EntityLength(std::string_view(p_, static_cast<size_t>(end_ - p_)));
                if (length == 0) return false;
                p_ += length;
                blank = false;
                continue;
            }
            ++p_;
            if (!(mark & kMarkBlank)) {
                blank = false;
                // Past a character that is not a blank only the stops matter.
                while (p_ != end_ && !(TableMarkOf(*p_) & kMarkTextStop)) ++p_;
            }
        }
        out = blank ? std::string_view() : std::string_view(start, static_cast<size_t>(p_ - start));
        return true;
    }
};

// A child's text as the XML reader and InnerText give it: the five named escapes resolved, every line end
// (CR LF, CR or LF) written as "/r/n".
void DecodeText(std::string& out, std::string_view raw) {
    // One pass over the text for the three (a set search tests each character against the set by a call).
    if (std::none_of(raw.begin(), raw.end(), [](char c) { return c == '\r' || c == '\n' || c == '&'; })) {
        out.assign(raw);
        return;
    }
    out.clear();
    out.reserve(raw.size() + 8);
    for (size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\r' || c == '\n') {
            out += "/r/n";
            if (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
        } else if (c == '&') {
            const size_t length = EntityLength(raw.substr(i));
            out += EntityChar(raw.substr(i, length));
            i += length - 1;
        } else {
            out += c;
        }
    }
}

// The plain layout into dict, as the general reader would fill it; false (dict untouched) for any other text.
// The lines to log go to `notes`, in order.
bool ReadPlainTable(std::string_view xml, Locale::Table& dict, std::vector<engine::LogLine>& notes) {
    struct Text {
        size_t entry, child;
        std::string_view raw;
    };
    std::vector<int32_t> keys;
    std::vector<Text> texts;  // the children with text; most of a table's are empty
    keys.reserve(xml.size() / 512);
    if (!PlainTable(xml).Read([&](int32_t key) { keys.push_back(key); },
                              [&](size_t child, std::string_view raw) {
                                  if (!raw.empty() && child < Locale::LANGUAGE_COUNT) texts.push_back({keys.size() - 1, child, raw});
                              }))
        return false;
    std::vector<Locale::Texts*> entries(keys.size());
    dict.reserve(dict.size() + keys.size());
    for (size_t e = 0; e < keys.size(); ++e) {
        auto [entry, inserted] = dict.try_emplace(keys[e]);
        if (inserted) {
            entries[e] = &entry->second;
        } else {
            notes.push_back({engine::LogLevel::Log, "OverlapKey:" + std::to_string(keys[e])});
        }
    }
    for (const Text& t : texts)
        if (entries[t.entry]) DecodeText((*entries[t.entry])[t.child], t.raw);
    return true;
}

// The table text into dict, the lines to log into `notes`; false (dict untouched) when it is not XML.
bool ReadTable(std::string_view xml, Locale::Table& dict, std::vector<engine::LogLine>& notes) {
    // The generated table is read straight from its text (a tree of 34,000 elements costs a fifth of the
    // launch); any other layout goes through the XML reader.
    if (ReadPlainTable(xml, dict, notes)) return true;
    pugi::xml_document doc;
    std::string error;
    if (!codec::LoadXml(xml, doc, &error)) {
        notes.push_back({engine::LogLevel::Error, "Locale: " + std::string(kTablePath) + " is not XML: " + error});
        return false;
    }
    // Depth first over the elements alone, as a tree walk would visit them; the text nodes are read by
    // InnerText only.
    std::vector<pugi::xml_node> pending;
    for (pugi::xml_node top = doc.last_child(); top; top = top.previous_sibling())
        if (top.type() == pugi::node_element) pending.push_back(top);
    while (!pending.empty()) {
        pugi::xml_node node = pending.back();
        pending.pop_back();
        for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling())
            if (child.type() == pugi::node_element) pending.push_back(child);
        if (std::string_view(node.name()) != "string") continue;
        int32_t k = Locale::ParseKey(node.attribute("name").value());
        if (k == 0) continue;  // the language children and other non-entries
        auto [entry, inserted] = dict.try_emplace(k);
        if (!inserted) {
            notes.push_back({engine::LogLevel::Log, "OverlapKey:" + std::to_string(k)});
            continue;
        }
        Locale::Texts& texts = entry->second;
        size_t i = 0;
        for (pugi::xml_node child : node.children()) {
            if (i >= Locale::LANGUAGE_COUNT) break;
            texts[i++] = InnerText(child);
        }
    }
    return true;
}

void LogAll(const std::vector<engine::LogLine>& notes) {
    for (const engine::LogLine& note : notes) {
        if (note.level == engine::LogLevel::Error) {
            engine::Debug::LogError(note.text);
        } else {
            engine::Debug::Log(note.text);
        }
    }
}

// The table file as it was read last in this process: its bytes, the lines its reading logged, whether it
// read and, once the same bytes have come twice, the table they gave. The tests and benchmarks launch many
// times in one process; a single launch keeps the bytes only (no copy of the table).
struct LastRead {
    bool known = false;
    engine::TextBytes text;
    std::vector<engine::LogLine> notes;
    bool ok = false;
    std::optional<Locale::Table> table;
};

LastRead& Last() {
    static LastRead last;
    return last;
}

}  // namespace

bool Locale::LoadLocaleDataFromText(std::string_view xml, Table& dict) {
    std::vector<engine::LogLine> notes;
    const bool ok = ReadTable(xml, dict, notes);
    LogAll(notes);
    return ok;
}

bool Locale::LoadLocaleData(Table& dict) {
    std::optional<engine::TextBytes> text = engine::Resources::LoadBytes(kTablePath);
    if (!text) {
        dict.clear();
        engine::Debug::LogError("Locale: the table " + std::string(kTablePath) + " is missing; every text reads empty");
        return false;
    }
    LastRead& last = Last();
    const bool same = last.known && last.text.view() == text->view();
    if (same && last.table) {
        // dict most often still holds the table of the launch before: the compare costs a sixth of the copy.
        if (dict != *last.table) dict = *last.table;
        LogAll(last.notes);
        return last.ok;
    }
    dict.clear();
    std::vector<engine::LogLine> notes;
    last.ok = ReadTable(text->view(), dict, notes);
    LogAll(notes);
    if (same) {
        last.table = dict;
    } else {
        last.known = true;
        last.text = std::move(*text);
        last.table.reset();
    }
    last.notes = std::move(notes);
    return last.ok;
}

void Locale::Init() {
    LoadLocaleData(dictLocale);
    Locale* self = Instance();
    self->missState_.clear();
    self->missDay_.clear();
    self->nowDatePart_.clear();
    RemoveOldMissKeys(self->MissDay());
}

std::string Locale::Text(std::string_view key) { return Instance()->GetText(key); }

const std::string& Locale::MissDay() {
    const std::string& now = Util::NowText();
    // The text up to its first blank names the day; the clock's seconds change, that part seldom does.
    std::string_view datePart = std::string_view(now).substr(0, now.find(' '));
    if (missDay_.empty() || datePart != nowDatePart_) {
        nowDatePart_ = std::string(datePart);  // kept before the clock is read again, which may rewrite `now`
        std::string day = Util::NowOnTime(0);
        if (day != missDay_) missState_.clear();  // a new day: yesterday's misses no longer apply
        missDay_ = std::move(day);
    }
    return missDay_;
}

void Locale::RememberMiss(int32_t hash) {
    engine::Settings::SetInt(key, 1);
    int count = engine::Settings::GetInt(kMissCountKey, 0);
    if (count < 0) count = 0;
    engine::Settings::SetString(MissEntryKey(count), key);
    engine::Settings::SetInt(kMissCountKey, count + 1);
    missState_[hash] = true;
}

namespace {

// The table key of a text, remembered for the texts asked most recently: the callers ask for the same few
// source texts every frame (a hero's name the table lacks, a row's caption), and the hash converts each
// to UTF-16 first. A slot holds the last text that fell in it. Lookups run on the main thread.
int32_t RememberedHashOf(std::string_view text) {
    struct KnownHash {
        bool set = false;
        int32_t hash = 0;
        std::string text;
    };
    static std::array<KnownHash, 512> known;  // a launch asks for some 400 texts
    KnownHash& slot = known[std::hash<std::string_view>{}(text) % known.size()];
    if (!slot.set || slot.text != text) {
        slot.hash = Locale::GetHashCode(text);
        slot.text = text;
        slot.set = true;
    }
    return slot.hash;
}

}  // namespace

std::string Locale::GetText(std::string_view text) {
    int32_t hash = RememberedHashOf(text);
    if (hash == 0) return {};
    const std::string& day = MissDay();
    key.clear();
    key += "Text";
    key += day;
    key += std::to_string(hash);

    auto state = missState_.find(hash);
    bool missed;
    if (state == missState_.end()) {
        missed = engine::Settings::GetInt(key, 0) == 1;
        missState_.emplace(hash, missed);
    } else {
        missed = state->second;
    }
    if (missed) return {};

    auto entry = dictLocale.find(hash);
    if (entry == dictLocale.end()) {
        RememberMiss(hash);
        return {};
    }
    const Texts& texts = entry->second;
    size_t language = static_cast<size_t>(GetCurrentSupportLanguage());
    const std::string& chosen = language < LANGUAGE_COUNT && !texts[language].empty() ? texts[language] : texts[0];
    return WithLineBreaks(chosen);
}

bool Locale::GetXMLDoc(std::string_view path, pugi::xml_document& doc) {
    std::optional<std::string> text = engine::Resources::LoadText(std::string(path));
    if (!text) return false;
    return codec::LoadXml(*text, doc);
}

std::string Locale::GetCurrentSupportLanguageFlag() {
    static const char* const flags[LANGUAGE_COUNT] = {"EN", "KR", "JP", "CN", "DE", "RU", "BR", "PL", "ES", "FR",
                                                      "IT", "IN", "TH", "DK", "SE", "NO", "NL", "VN", "TR"};
    int language = static_cast<int>(GetCurrentSupportLanguage());
    return language >= 1 && language <= 18 ? flags[language] : "EN";
}
