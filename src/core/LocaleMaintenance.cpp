// Building the table from our own sources (the generator in tools/localedata runs this at build time).
#include <algorithm>
#include <unordered_set>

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
