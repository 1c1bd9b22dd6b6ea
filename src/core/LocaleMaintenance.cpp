// Building the table from our own sources (the generator in tools/localedata runs this at build time),
// and the two maintenance runs on an existing table (the same tool's flags).
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "codec/Xml.h"
#include "core/Locale.h"

namespace {

constexpr std::string_view kCall = "Locale::Text(";
constexpr std::string_view kKeyCall = "Locale::Key(";  // a table's text, looked up later

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

size_t SkipSpace(std::string_view s, size_t i) {
    while (i < s.size() && IsSpace(s[i])) ++i;
    return i;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the ordinary string literal that opens at s[i] (a '"'); npos when it does not close on its line.
size_t ReadLiteral(std::string_view s, size_t i, std::string& out) {
    for (++i; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') return i + 1;
        if (c == '\n') return std::string_view::npos;
        if (c != '\\' || i + 1 >= s.size()) {
            out += c;
            continue;
        }
        char e = s[++i];
        switch (e) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case '0': out += '\0'; break;
            case 'a': out += '\a'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'v': out += '\v'; break;
            case 'x': {
                int v = 0, digits = 0;
                while (i + 1 < s.size() && HexValue(s[i + 1]) >= 0 && digits < 2) v = v * 16 + HexValue(s[++i]), ++digits;
                out += static_cast<char>(v);
                break;
            }
            default: out += e; break;  // \\ \" \' \?
        }
    }
    return std::string_view::npos;
}

// Reads the adjacent literals that open at s[i] (a '"'), joined, and the space after them; npos when s[i]
// opens none or one does not close on its line.
size_t ReadLiterals(std::string_view s, size_t i, std::string& out) {
    if (i >= s.size() || s[i] != '"') return std::string_view::npos;
    while (i < s.size() && s[i] == '"') {
        i = ReadLiteral(s, i, out);
        if (i == std::string_view::npos) return i;
        i = SkipSpace(s, i);
    }
    return i;
}

// The '?' of a call argument that starts at s[i], outside any bracket or literal; npos when the argument
// (up to its closing ')' or a ',' or ';') has none.
size_t FindChoice(std::string_view s, size_t i) {
    int depth = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            const char quote = c;
            for (++i; i < s.size() && s[i] != quote && s[i] != '\n'; ++i)
                if (s[i] == '\\') ++i;
            if (i >= s.size() || s[i] != quote) return std::string_view::npos;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (depth-- == 0) return std::string_view::npos;
        } else if (depth == 0 && (c == ',' || c == ';')) {
            return std::string_view::npos;
        } else if (depth == 0 && c == '?') {
            return i;
        }
    }
    return std::string_view::npos;
}

void AppendEscaped(std::string& out, std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '\r':
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
                out += "/r/n";
                break;
            case '\n': out += "/r/n"; break;
            default: out += c; break;
        }
    }
}

void AppendEntry(std::string& out, int32_t key, const Locale::Texts& texts) {
    out += "\t<string name=\"" + std::to_string(key) + "\">\r\n";
    for (size_t i = 0; i < Locale::LANGUAGE_COUNT; ++i) {
        std::string_view name = codec::EnumName(static_cast<eSupportLanguage>(i));
        out += "\t\t<string name=\"";
        out += name;
        out += "\">";
        AppendEscaped(out, texts[i]);
        out += "</string>\r\n";
    }
    out += "\t</string>\r\n";
}

void AppendFullText(pugi::xml_node node, std::string& out) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) out += child.value();
        else if (child.type() == pugi::node_element) AppendFullText(child, out);
    }
}

std::string FullText(pugi::xml_node node) {
    std::string out;
    AppendFullText(node, out);
    return out;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Every element "string" whose name is a non-zero key, in document order (nested ones included).
template <class Visit>
void ForEachEntry(pugi::xml_document& doc, Visit visit) {
    struct Walker : pugi::xml_tree_walker {
        Visit& visit;
        explicit Walker(Visit& v) : visit(v) {}
        bool for_each(pugi::xml_node& node) override {
            if (node.type() != pugi::node_element || std::string_view(node.name()) != "string") return true;
            if (const int32_t key = Locale::ParseKey(node.attribute("name").value()); key != 0) visit(node, key);
            return true;
        }
    } walker(visit);
    doc.traverse(walker);
}

bool Parse(std::string_view xml, pugi::xml_document& doc, std::string_view what, std::string* error) {
    std::string reason;
    if (codec::LoadXml(xml, doc, &reason)) return true;
    if (error) *error = std::string(what) + " is not XML: " + reason;
    return false;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes beside the target and moves into place, so that a failed run leaves no half-written result.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes, std::string* error) {
    const std::filesystem::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << bytes;
        out.close();
        if (!out) {
            if (error) *error = "cannot write " + tmp.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec && error) *error = "cannot write " + path.string() + ": " + ec.message();
    return !ec;
}

constexpr const char* kTableFile = "LocaleData.xml";

}  // namespace

std::vector<std::string> Locale::CollectSourceTexts(std::string_view source) {
    std::vector<std::string> texts;
    auto next = [&](size_t from) {
        return std::min(source.find(kCall, from), source.find(kKeyCall, from));
    };
    for (size_t at = next(0); at != std::string_view::npos; at = next(at + 1)) {
        const size_t callLength = source.compare(at, kCall.size(), kCall) == 0 ? kCall.size() : kKeyCall.size();
        const size_t i = SkipSpace(source, at + callLength);
        if (i >= source.size()) continue;
        std::string text;
        if (source[i] == '"') {
            const size_t end = ReadLiterals(source, i, text);
            if (end < source.size() && source[end] == ')') texts.push_back(std::move(text));
            continue;
        }
        // A choice between two constant texts, cond ? "a" : "b", puts both in the table.
        std::string other;
        const size_t choice = FindChoice(source, i);
        if (choice == std::string_view::npos) continue;
        size_t end = ReadLiterals(source, SkipSpace(source, choice + 1), text);
        if (end >= source.size() || source[end] != ':') continue;
        end = ReadLiterals(source, SkipSpace(source, end + 1), other);
        if (end >= source.size() || source[end] != ')') continue;
        texts.push_back(std::move(text));
        texts.push_back(std::move(other));
    }
    return texts;
}

std::string Locale::MakeXML(std::string_view sourceText, const Table& table, std::vector<std::string>* added) {
    std::string out = "<resources>\r\n";
    std::vector<int32_t> keys;
    keys.reserve(table.size());
    for (const auto& [k, texts] : table) keys.push_back(k);
    std::sort(keys.begin(), keys.end());  // the same file on every machine
    for (int32_t k : keys) AppendEntry(out, k, table.at(k));

    std::unordered_set<int32_t> written(keys.begin(), keys.end());
    for (std::string& text : CollectSourceTexts(sourceText)) {
        int32_t k = GetHashCode(text);
        if (k == 0 || !written.insert(k).second) continue;
        Texts texts;
        texts[static_cast<size_t>(eSupportLanguage::Korean)] = text;
        AppendEntry(out, k, texts);
        if (added) added->push_back(std::move(text));
    }
    out += "</resources>\r\n";
    return out;
}

std::string_view Locale::MergeSourcePath(eSupportLanguage language) {
    static constexpr std::string_view paths[LANGUAGE_COUNT] = {
        "Text/LocaleDataEn", "",  "Text/LocaleDataJp", "Text/LocaleDataCn", "Text/LocaleDataDe",
        "Text/LocaleDataRu", "Text/LocaleDataBr", "Text/LocaleDataPl", "Text/LocaleDataSp", "Text/LocaleDataFr",
        "Text/LocaleDataIt", "Text/LocaleDataIn", "Text/LocaleDataTh", "Text/LocaleDataDk", "Text/LocaleDataSe",
        "Text/LocaleDataNo", "Text/LocaleDataNl", "Text/LocaleDataVn", "Text/LocaleDataTr"};
    const auto i = static_cast<size_t>(language);
    return i < LANGUAGE_COUNT ? paths[i] : std::string_view();
}

std::optional<std::string> Locale::UpdateHashCodeText(std::string_view tableXml, std::string* error) {
    pugi::xml_document doc;
    if (!Parse(tableXml, doc, kTableFile, error)) return std::nullopt;
    for (pugi::xml_node entry : doc.document_element().children("string")) {
        pugi::xml_attribute oldKey = entry.first_attribute();
        pugi::xml_node korean;  // the second language child
        int position = 0;
        for (pugi::xml_node child : entry.children())
            if (child.type() == pugi::node_element && ++position == 2) korean = child;
        if (!oldKey || !korean) continue;  // not an entry of the table's layout
        oldKey.set_value(std::to_string(GetHashCode(ReplaceAll(FullText(korean), "\n", "/r/n"))).c_str());
    }
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

std::optional<std::string> Locale::UpdateLocaleDataText(std::string_view tableXml, std::string_view mergeXml,
                                                        eSupportLanguage language, std::string* error,
                                                        std::vector<std::string>* log) {
    const auto slot = static_cast<size_t>(language);
    if (slot >= LANGUAGE_COUNT) {
        if (error) *error = "no such language";
        return std::nullopt;
    }
    pugi::xml_document merge, table;
    if (!Parse(mergeXml, merge, MergeSourcePath(language), error)) return std::nullopt;
    if (!Parse(tableXml, table, kTableFile, error)) return std::nullopt;

    Table translated;  // by the merge source's own keys; the first of two equal keys stays
    ForEachEntry(merge, [&](pugi::xml_node entry, int32_t key) {
        auto [at, inserted] = translated.try_emplace(key);
        size_t i = 0;
        for (pugi::xml_node child : entry.children()) {
            if (i >= LANGUAGE_COUNT) {
                if (log) log->push_back("Over Array Text:" + FullText(child));
                continue;
            }
            const std::string text = FullText(child);
            if (inserted) at->second[i] = text;
            ++i;
        }
    });

    std::string out = "<resources>\r\n";
    ForEachEntry(table, [&](pugi::xml_node entry, int32_t) {
        Texts texts;
        size_t i = 0;
        for (pugi::xml_node child : entry.children()) {
            if (i >= LANGUAGE_COUNT) break;
            texts[i++] = ReplaceAll(FullText(child), "\\r\\n", "/r/n");
        }
        const int32_t key = GetHashCode(texts[static_cast<size_t>(eSupportLanguage::Korean)]);
        if (auto found = translated.find(key); found != translated.end() && !found->second[slot].empty())
            texts[slot] = found->second[slot];
        AppendEntry(out, key, texts);
    });
    out += "</resources>\r\n";
    return out;
}

bool Locale::UpdateHashCode(const std::string& textFolder, std::string* error) {
    const std::filesystem::path folder(textFolder);
    std::optional<std::string> table = ReadFile(folder / kTableFile, error);
    if (!table) return false;
    std::optional<std::string> result = UpdateHashCodeText(*table, error);
    return result && WriteFile(folder / "ResultUpdate.xml", *result, error);
}

bool Locale::UpdateLocaleData(const std::string& textFolder, std::string* error, std::vector<std::string>* log) {
    if (updateLanguage == eSupportLanguage::Korean) return true;  // the table's own language: nothing to merge
    const std::string_view source = MergeSourcePath(updateLanguage);
    if (source.empty()) {
        if (error) *error = "no merge source for that language";
        return false;
    }
    const std::filesystem::path folder(textFolder);
    std::optional<std::string> table = ReadFile(folder / kTableFile, error);
    if (!table) return false;
    // The resource "Text/LocaleDataJp" is the file "LocaleDataJp.xml" of the same folder.
    std::optional<std::string> merge =
        ReadFile(folder / (std::string(source.substr(source.rfind('/') + 1)) + ".xml"), error);
    if (!merge) return false;
    std::optional<std::string> result = UpdateLocaleDataText(*table, *merge, updateLanguage, error, log);
    return result && WriteFile(folder / "LocaleDataUpdate.xml", *result, error);
}
