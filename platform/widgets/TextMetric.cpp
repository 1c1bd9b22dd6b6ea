#include "widgets/TextMetric.h"

#include <algorithm>
#include <limits>

namespace widgets {

namespace {
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool AllHex(std::string_view s) { return std::all_of(s.begin(), s.end(), IsHex); }

// One UTF-8 character at `pos`: its code point and byte length (a broken byte reads as U+FFFD).
char32_t Decode(std::string_view s, size_t pos, size_t* len) {
    unsigned char c = static_cast<unsigned char>(s[pos]);
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || pos + static_cast<size_t>(n) > s.size()) {
        *len = 1;
        return 0xFFFD;
    }
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int i = 1; i < n; ++i) {
        unsigned char cc = static_cast<unsigned char>(s[pos + static_cast<size_t>(i)]);
        if ((cc & 0xC0) != 0x80) {
            *len = 1;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    *len = static_cast<size_t>(n);
    return cp;
}

// Kana, ideographs, CJK punctuation and full-width forms.
bool IsCjk(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF); }

struct Glyph {
    char32_t c;
    size_t start;  // first byte, including the inline codes just before the character
    size_t end;    // one past the character
    float width;   // in pixels at the style's size
};

// Walks the text: each printed character with the byte range it owns, line breaks as '\n' glyphs.
template <class Fn>
void ForEachGlyph(std::string_view text, const TextStyle& style, Fn fn) {
    int small = 0;
    size_t pending = 0;  // start of the codes that belong to the next character
    for (size_t i = 0; i < text.size();) {
        if (style.encoding && text[i] == '[') {
            size_t n = TextMetric::ParseSymbol(text, i);
            if (n) {
                std::string_view code = text.substr(i, n);
                if (code == "[sub]" || code == "[sup]") ++small;
                if ((code == "[/sub]" || code == "[/sup]") && small > 0) --small;
                i += n;
                continue;
            }
        }
        size_t len = 1;
        char32_t c = Decode(text, i, &len);
        if (c == '\r') {
            i += len;
            continue;
        }
        float w = c == '\n' ? 0 : TextMetric::Advance(c) * static_cast<float>(style.fontSize) * (small ? 0.75f : 1.0f);
        fn(Glyph{c, pending, i + len, w});
        i += len;
        pending = i;
    }
}

}  // namespace

size_t TextMetric::ParseSymbol(std::string_view text, size_t pos) {
    if (pos >= text.size() || text[pos] != '[') return 0;
    size_t close = text.find(']', pos + 1);
    if (close == std::string_view::npos) return 0;
    std::string_view inner = text.substr(pos + 1, close - pos - 1);
    static constexpr std::string_view kFixed[] = {"-", "b", "/b", "i", "/i", "u", "/u", "s", "/s", "c", "/c",
                                                  "sub", "/sub", "sup", "/sup", "/url"};
    for (std::string_view f : kFixed)
        if (inner == f) return close - pos + 1;
    if ((inner.size() == 2 || inner.size() == 6 || inner.size() == 8) && AllHex(inner)) return close - pos + 1;
    if (inner.size() > 4 && inner.substr(0, 4) == "url=") return close - pos + 1;
    return 0;
}

std::string TextMetric::StripCodes(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        size_t n = text[i] == '[' ? ParseSymbol(text, i) : 0;
        if (n) {
            i += n;
        } else {
            out += text[i++];
        }
    }
    return out;
}

float TextMetric::Advance(char32_t c) {
    if (c == ' ') return 0.25f;
    if (c >= '0' && c <= '9') return 0.55f;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F)) return 0.5f;
    if (c >= 0x21 && c <= 0x7E) return 0.35f;
    if (c < 0x20) return 0;
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF)) return 1.0f;
    if (IsCjk(c)) return 1.0f;
    return 0.6f;
}

std::vector<std::string> TextMetric::Wrap(std::string_view text, const TextStyle& style, float maxWidth, int maxLines) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    // Labels change their texts every frame: the glyph list keeps its room from one text to the next.
    thread_local std::vector<Glyph> glyphs;
    glyphs.clear();
    ForEachGlyph(text, style, [&](const Glyph& g) { glyphs.push_back(g); });
    auto emit = [&](size_t b, size_t e) { lines.emplace_back(text.substr(b, e - b)); };

    size_t lineStart = 0;
    size_t lineByte = 0;   // first byte of the current line
    float lineSum = 0;     // widths of glyphs lineStart..i-1, added in order as MeasureLines adds them
    size_t i = 0;
    while (i < glyphs.size()) {
        const Glyph& g = glyphs[i];
        if (g.c == '\n') {
            emit(lineByte, g.end - 1);
            lineStart = ++i;
            lineByte = g.end;
            lineSum = 0;
            continue;
        }
        float sum = lineSum + g.width;
        if (i > lineStart && sum + static_cast<float>(style.spacingX) * static_cast<float>(i - lineStart) > maxWidth) {
            // Break at the last space of the line, else before a CJK character or here.
            size_t space = 0;
            for (size_t k = i; k > lineStart; --k)
                if (glyphs[k].c == ' ') {
                    space = k;
                    break;
                }
            if (space) {
                emit(lineByte, glyphs[space].end - 1);  // the space goes, codes before it stay
                i = space + 1;
            } else {
                emit(lineByte, g.start);
            }
            while (i < glyphs.size() && glyphs[i].c == ' ') ++i;  // no blank at the start of a line
            lineStart = i;
            lineByte = i < glyphs.size() ? glyphs[i].start : text.size();
            lineSum = 0;
            continue;
        }
        lineSum = sum;
        ++i;
    }
    emit(std::min(lineByte, text.size()), text.size());  // the last line keeps trailing codes
    if (maxLines > 0 && static_cast<int>(lines.size()) > maxLines) lines.resize(static_cast<size_t>(maxLines));
    return lines;
}

namespace {
// The height of `count` lines (at least one).
float LinesHeight(size_t count, const TextStyle& style) {
    float n = static_cast<float>(count);
    return n * static_cast<float>(style.fontSize) + (n - 1) * static_cast<float>(style.spacingY);
}

// The advances in order, then the gaps between them: the printed width of a line, and the width Wrap
// compares with the room left at its last character.
float LineWidth(float sum, size_t count, const TextStyle& style) {
    return sum + static_cast<float>(style.spacingX) * static_cast<float>(count - 1);
}
}  // namespace

engine::Vector2 TextMetric::MeasureLines(const std::vector<std::string>& lines, const TextStyle& style) {
    if (lines.empty()) return {0, 0};
    float width = 0;
    for (const std::string& line : lines) {
        float sum = 0;
        size_t count = 0;
        ForEachGlyph(line, style, [&](const Glyph& x) {
            sum += x.width;
            ++count;
        });
        if (count > 0) width = std::max(width, LineWidth(sum, count, style));
    }
    return {width, LinesHeight(lines.size(), style)};
}

bool TextMetric::MeasureUnbroken(std::string_view text, const TextStyle& style, float maxWidth, engine::Vector2& size) {
    if (text.empty()) {
        size = {0, 0};
        return true;
    }
    float sum = 0;
    size_t count = 0;
    bool lineBreak = false;
    ForEachGlyph(text, style, [&](const Glyph& x) {
        lineBreak = lineBreak || x.c == '\n';
        sum += x.width;
        ++count;
    });
    if (lineBreak) return false;
    const float width = count > 0 ? LineWidth(sum, count, style) : 0.0f;
    // Wrap breaks where the width so far passes the room. Advances are never negative, so without negative
    // spacing the width so far only grows: a line whose whole width fits never broke. One character never breaks.
    if (count > 1 && !(style.spacingX >= 0 && width <= maxWidth)) return false;
    size = {std::max(0.0f, width), LinesHeight(1, style)};
    return true;
}

engine::Vector2 TextMetric::Measure(std::string_view text, const TextStyle& style) {
    return MeasureLines(Wrap(text, style, std::numeric_limits<float>::infinity()), style);
}

int TextMetric::CountGlyphs(std::string_view text, bool encoding) {
    int n = 0;
    TextStyle style;
    style.encoding = encoding;
    ForEachGlyph(text, style, [&](const Glyph&) { ++n; });
    return n;
}

std::string TextMetric::VisiblePrefix(std::string_view text, int glyphs, bool encoding) {
    if (glyphs <= 0) return {};
    TextStyle style;
    style.encoding = encoding;
    size_t end = 0;
    int n = 0;
    ForEachGlyph(text, style, [&](const Glyph& g) {
        if (n++ < glyphs) end = g.end;
    });
    return n <= glyphs ? std::string(text) : std::string(text.substr(0, end));
}

}  // namespace widgets
