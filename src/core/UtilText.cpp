/*
 * Checks typed texts for kinds of characters, estimates printed widths, converts between UTF-8 and
 * UTF-16 and turns markup into plain text. ToPlainText drives the private helpers in a fixed
 * order: white space is flattened, head, script and style blocks go, layout tags become tabs and
 * returns, the remaining tags and character references go, and the breaks are tidied. The order
 * matters, since tabs and returns can stand for layout only after the source's own have gone. The
 * helpers scan by bytes and keep no state between calls.
 */
#include "core/UtilText.h"

#include "codec/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Util {
namespace {

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Case-insensitive match of an ASCII word at s[i].
bool MatchWord(std::string_view s, size_t i, std::string_view word) {
    // Only the text is lowered, so the word must be given in lower case. The length test keeps s[i
    // + k] inside the text.
    if (i + word.size() > s.size()) return false;
    for (size_t k = 0; k < word.size(); ++k)
        if (Lower(s[i + k]) != word[k]) return false;
    return true;
}

size_t SkipSpaces(std::string_view s, size_t i) {
    while (i < s.size() && s[i] == ' ') ++i;
    return i;
}

// Replaces every tag "<( )*name([^>])*>" (withAttributes) or "<( )*name( )*>" by `with`.
std::string ReplaceOpenTag(std::string_view s, std::string_view name, bool withAttributes, std::string_view with) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            size_t p = SkipSpaces(s, i + 1);
            // The name needs no boundary after it: with attributes, "p" also takes a "pre" tag;
            // without them just blanks may follow, so "li" leaves a "link" tag alone.
            if (MatchWord(s, p, name)) {
                p += name.size();
                if (withAttributes) {
                    while (p < s.size() && s[p] != '>') ++p;
                } else {
                    p = SkipSpaces(s, p);
                }
                if (p < s.size() && s[p] == '>') {
                    out += with;
                    i = p + 1;
                    continue;
                }
            }
        }
        out += s[i++];
    }
    return out;
}

// Replaces every "<( )*(/)( )*name( )*>" by `with`.
std::string ReplaceCloseTag(std::string_view s, std::string_view name, std::string_view with) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            size_t p = SkipSpaces(s, i + 1);
            if (p < s.size() && s[p] == '/') {
                p = SkipSpaces(s, p + 1);
                if (MatchWord(s, p, name)) {
                    p = SkipSpaces(s, p + name.size());
                    if (p < s.size() && s[p] == '>') {
                        out += with;
                        i = p + 1;
                        continue;
                    }
                }
            }
        }
        out += s[i++];
    }
    return out;
}

size_t FindNoCase(std::string_view s, std::string_view word, size_t from) {
    for (size_t i = from; i + word.size() <= s.size(); ++i)
        if (MatchWord(s, i, word)) return i;
    return std::string_view::npos;
}

// Removes "(<name>).*(</name>)": from the first opening mark to the last closing mark after it.
// Nothing here holds a line feed, so "." spans the whole text.
std::string RemoveBlock(std::string s, std::string_view open, std::string_view close) {
    size_t from = 0;
    while (true) {
        size_t start = FindNoCase(s, open, from);
        if (start == std::string::npos) return s;
        size_t last = std::string::npos;
        // Keeps looking to the end, so two blocks and what lies between them go in one cut: with O
        // and C as the marks, "OaCbOcCd" leaves "d".
        for (size_t p = FindNoCase(s, close, start + open.size()); p != std::string::npos;
             p = FindNoCase(s, close, p + 1))
            last = p;
        if (last == std::string::npos) return s;
        s.erase(start, last + close.size() - start);
        from = start;
    }
}

std::string ReplaceAllNoCase(std::string_view s, std::string_view word, std::string_view with) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        if (MatchWord(s, i, word)) {
            out += with;
            i += word.size();
        } else {
            out += s[i++];
        }
    }
    return out;
}


// Removes every "&(.{2,6});" where "." is any character but a line feed, counted in UTF-16 units.
std::string RemoveCharacterReferences(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '&') {
            // the longest 2..6 characters followed by ";" (greedy, as the pattern reads)
            size_t semicolon = std::string_view::npos;
            // A four-byte sequence is two UTF-16 units, so it can carry the count from 5 to 7,
            // past the limit. The lower bound of 2 leaves a lone "&a;" in place.
            int units = 0;
            size_t p = i + 1;
            while (p < s.size() && units < 6 && s[p] != '\n') {
                size_t len = std::min(Utf8SequenceLength(static_cast<unsigned char>(s[p])), s.size() - p);
                units += len == 4 ? 2 : 1;
                p += len;
                if (units >= 2 && units <= 6 && p < s.size() && s[p] == ';') semicolon = p;
            }
            // The last fitting semicolon wins: in "&amp;x;y" the one after 5 units replaces the
            // one after 3, and "y" is left.
            if (semicolon != std::string_view::npos) {
                i = semicolon + 1;
                continue;
            }
        }
        out += s[i++];
    }
    return out;
}

// Replaces every run matched by  first (middle)+ last  by `with`, scanning left to right.
std::string CollapseBetween(std::string_view s, char first, char middle, char last, std::string_view with) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == first) {
            size_t p = i + 1;
            while (p < s.size() && s[p] == middle) ++p;
            // At least one middle character is needed. The closing character is consumed, so it
            // cannot open the next match: "\r \r \r" gives "\r\r \r".
            if (p > i + 1 && p < s.size() && s[p] == last) {
                out += with;
                i = p + 1;
                continue;
            }
        }
        out += s[i++];
    }
    return out;
}

// "\r(\t)+" becomes "\r\t".
std::string CollapseTabsAfterReturn(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        out += s[i];
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\t') {
            out += '\t';
            i += 2;
            while (i < s.size() && s[i] == '\t') ++i;
            continue;
        }
        ++i;
    }
    return out;
}

// Every run of exactly n characters c (left to right, no overlap) becomes `with`.
std::string ReplaceRuns(std::string_view s, char c, size_t n, std::string_view with) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == c) {
            size_t run = 0;
            while (i + run < s.size() && s[i + run] == c) ++run;
            size_t groups = run / n;
            for (size_t g = 0; g < groups; ++g) out += with;
            out.append(run % n, c);
            i += run;
            continue;
        }
        out += s[i++];
    }
    return out;
}

size_t LongestRun(std::string_view s, char c) {
    size_t best = 0, run = 0;
    for (char x : s) {
        run = x == c ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

}  // namespace

std::u16string ToUtf16(std::string_view s) {
    std::u16string out;
    // Enough room for every input: one to three bytes yield one unit, four bytes yield two, and an
    // invalid byte yields one.
    out.reserve(s.size());
    ForEachUtf16Unit(s, [&out](char16_t unit) { out += unit; });
    return out;
}

std::string FromUtf16(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            // For the pair D83D DE00 this is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The ++i
            // takes the low half, so the loop does not meet it again.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[++i] - 0xDC00);
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) { codec::AppendUtf8(out, cp); }

// Testing single bytes is enough: the bytes of a multi-byte UTF-8 character are 0x80 or higher and
// cannot look like a letter. Empty text gives false.
bool CheckEnglish(std::string_view letter) {
    return std::any_of(letter.begin(), letter.end(), [](char c) { return IsAsciiLetter(static_cast<unsigned char>(c)); });
}

bool CheckNumber(std::string_view letter) {
    return std::any_of(letter.begin(), letter.end(), [](char c) { return IsAsciiDigit(static_cast<unsigned char>(c)); });
}

bool CheckEnglishNumber(std::string_view letter) { return CheckEnglish(letter) || CheckNumber(letter); }

bool CheckingSpecialText(std::string_view txt) {
    static constexpr std::string_view special = "~!@#$%^&*()=+|\\/:;?\"<>'";
    return txt.find_first_of(special) != std::string_view::npos;
}

int GetTextSize(std::string_view letter) {
    float size = 0;
    // Counted by unit, so a character outside the 16-bit range is two units and adds 4. "Ab 1"
    // sums to 1 + 1 + 0.2 + 1 = 3.2 and is rounded up to 4.
    for (char16_t unit : ToUtf16(letter)) {
        if (IsAsciiLetter(unit) || IsAsciiDigit(unit)) {
            size += 1.0f;
        } else if (unit == u' ' || unit == u'.' || unit == u',') {
            size += 0.2f;
        } else {
            size += 2.0f;
        }
    }
    return static_cast<int>(std::ceil(size));
}

std::string ToPlainText(std::string_view source) {
    // 1, 2: breaks and tabs out, runs of blanks to one
    std::string s;
    s.reserve(source.size());
    for (char c : source) {
        if (c == '\t') continue;
        if (c == '\r' || c == '\n') c = ' ';
        // s.back() is the last character kept, so blanks merge across a dropped tab as well, and a
        // return with its line feed leaves one blank.
        if (c == ' ' && !s.empty() && s.back() == ' ') continue;
        s += c;
    }
    // 3..5: head, script and style blocks out
    static const struct {
        std::string_view name, open, close;
    } blocks[] = {{"head", "<head>", "</head>"}, {"script", "<script>", "</script>"}, {"style", "<style>", "</style>"}};
    for (const auto& [block, open, close] : blocks) {
        // Brings the spellings of the tags to the exact marks RemoveBlock looks for. The blocks
        // must go before step 8, which would drop the tags but keep the script or style text
        // between them.
        s = ReplaceOpenTag(s, block, true, open);
        s = ReplaceCloseTag(s, block, close);
        s = RemoveBlock(std::move(s), open, close);
    }
    // 6, 7: layout tags to tabs and breaks
    s = ReplaceOpenTag(s, "td", true, "\t");
    // These replacements must run before step 8 strips the tags. Only opening tags make breaks;
    // closing ones match none of these patterns and vanish in step 8, so a paragraph gets two
    // returns in front of its text and none after it.
    s = ReplaceOpenTag(s, "br", false, "\r");
    s = ReplaceOpenTag(s, "li", false, "\r");
    s = ReplaceOpenTag(s, "div", true, "\r\r");
    s = ReplaceOpenTag(s, "tr", true, "\r\r");
    s = ReplaceOpenTag(s, "p", true, "\r\r");
    // 8: every other tag out
    {
        std::string out;
        out.reserve(s.size());
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '<') {
                size_t close = s.find('>', i + 1);
                if (close == std::string::npos) {  // no tag can close from here on
                    out.append(s, i, std::string::npos);
                    break;
                }
                i = close;
                continue;
            }
            out += s[i];
        }
        s = std::move(out);
    }
    // 9, 10: character references
    static const std::pair<std::string_view, std::string_view> references[] = {
        {"&bull;", " * "}, {"&lsaquo;", "<"}, {"&rsaquo;", ">"}, {"&trade;", "(tm)"}, {"&frasl;", "/"},
        {"&lt;", "<"},     {"&gt;", ">"},     {"&copy;", "(c)"}, {"&reg;", "(r)"},
    };
    // Runs after step 8, so a "<" or ">" written as a reference stays in the result as text, and
    // before the general removal, which would take "&lt;" away (two characters, then the
    // semicolon).
    for (const auto& [from, to] : references) s = ReplaceAllNoCase(s, from, to);
    // What the table does not name is dropped, not decoded: "a&amp;b" becomes "ab".
    s = RemoveCharacterReferences(s);
    // 11
    std::replace(s.begin(), s.end(), '\n', '\r');
    // 12: tidy the breaks
    s = CollapseBetween(s, '\r', ' ', '\r', "\r\r");
    s = CollapseBetween(s, '\t', ' ', '\t', "\t\t");
    // Blanks must go before the tabs between returns can match: "\r \t \r" becomes "\r \t\r" here,
    // "\r\t\r" in the next call and "\r\r" in the one after.
    s = CollapseBetween(s, '\t', ' ', '\r', "\t\r");
    s = CollapseBetween(s, '\r', ' ', '\t', "\r\t");
    s = CollapseBetween(s, '\r', '\t', '\r', "\r\r");
    s = CollapseTabsAfterReturn(s);
    // 13: long runs of breaks and tabs. Runs never grow, so once both patterns are longer than the
    // longest runs left, the remaining passes change nothing and are skipped.
    for (size_t k = 0; k < s.size(); ++k) {
        if (3 + k > LongestRun(s, '\r') && 5 + k > LongestRun(s, '\t')) break;
        // Each pass asks for a longer run. Seven returns make two groups of 3 and one left over,
        // so 2 * 2 + 1 = 5; with n = 4 they become 2 + 1 = 3, and n = 5 finds nothing more.
        s = ReplaceRuns(s, '\r', 3 + k, "\r\r");
        s = ReplaceRuns(s, '\t', 5 + k, "\t\t\t\t");
    }
    return s;
}

}  // namespace Util
