#include "core/Locale.h"

#include <pugixml.hpp>

#include <cstring>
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

}  // namespace

bool Locale::LoadLocaleDataFromText(std::string_view xml, Table& dict) {
    pugi::xml_document doc;
    std::string error;
    if (!codec::LoadXml(xml, doc, &error)) {
        engine::Debug::LogError("Locale: " + std::string(kTablePath) + " is not XML: " + error);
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
        int32_t k = ParseKey(node.attribute("name").value());
        if (k == 0) continue;  // the language children and other non-entries
        auto [entry, inserted] = dict.try_emplace(k);
        if (!inserted) {
            engine::Debug::Log("OverlapKey:" + std::to_string(k));
            continue;
        }
        Texts& texts = entry->second;
        size_t i = 0;
        for (pugi::xml_node child : node.children()) {
            if (i >= LANGUAGE_COUNT) break;
            texts[i++] = InnerText(child);
        }
    }
    return true;
}

bool Locale::LoadLocaleData(Table& dict) {
    std::optional<std::string> text = engine::Resources::LoadText(kTablePath);
    if (!text) {
        engine::Debug::LogError("Locale: the table " + std::string(kTablePath) + " is missing; every text reads empty");
        return false;
    }
    return LoadLocaleDataFromText(*text, dict);
}

void Locale::Init() {
    dictLocale.clear();
    LoadLocaleData(dictLocale);
    Locale* self = Instance();
    self->missState_.clear();
    self->missDay_.clear();
    self->nowDatePart_.clear();
    RemoveOldMissKeys(self->MissDay());
}

std::string Locale::Text(std::string_view key) { return Instance()->GetText(key); }

const std::string& Locale::MissDay() {
    std::string now = Util::Now();
    // The text up to its first blank names the day; the clock's seconds change, that part seldom does.
    std::string_view datePart = std::string_view(now).substr(0, now.find(' '));
    if (missDay_.empty() || datePart != nowDatePart_) {
        std::string day = Util::NowOnTime(0);
        if (day != missDay_) missState_.clear();  // a new day: yesterday's misses no longer apply
        missDay_ = std::move(day);
        nowDatePart_ = std::string(datePart);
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

std::string Locale::GetText(std::string_view text) {
    int32_t hash = GetHashCode(text);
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
