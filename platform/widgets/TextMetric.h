#pragma once
// How label texts are read and measured.
//
// Inline codes (read when encoding is on; a bracket that is none of these is printed as it stands):
//   [RRGGBB] or [RRGGBBAA] starts a colour, [-] ends it;  [AA] sets the alpha;  [b] [/b] bold;
//   [i] [/i] italic;  [u] [/u] underline;  [s] [/s] strike;  [sub] [/sub] and [sup] [/sup] small text;
//   [c] [/c] ignore the colour;  [url=...] [/url] a link.
//
// The font metric is our own, the same for every font and style, so printed sizes are deterministic.
// Each character advances by a share of the font size:
//   space 0.25 · digits 0-9 0.55 · Latin letters (A-Z, a-z, U+00C0..U+024F) 0.5 · other printable ASCII 0.35
//   Hangul (U+1100..U+11FF, U+3130..U+318F, U+AC00..U+D7AF) 1.0
//   CJK (U+2E80..U+9FFF, U+F900..U+FAFF, full-width forms U+FF00..U+FFEF) 1.0 · anything else 0.6
// Characters inside [sub] or [sup] count at 0.75 of that. Letter spacing (spacingX) is added between the
// characters of a line, not after the last. A line is the font size high; lines are spacingY apart.
// "\n" breaks a line, "\r" takes no room, inline codes take no room.
//
// Wrapping breaks at the last space that fits (the space is dropped); a line without a space (a long word,
// or CJK and Hangul text without blanks) breaks between characters.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace widgets {

struct TextStyle {
    int fontSize = 16;
    int spacingX = 0;
    int spacingY = 0;
    bool encoding = true;  // read inline codes
};

class TextMetric {
public:
    // Byte length of the inline code that starts at `pos`, or 0 when there is none.
    static size_t ParseSymbol(std::string_view text, size_t pos);
    static std::string StripCodes(std::string_view text);

    static float Advance(char32_t c);  // share of the font size, as above
    // Width and height of the text as printed, lines broken at "\n" only.
    static engine::Vector2 Measure(std::string_view text, const TextStyle& style);
    // The text's lines (inline codes kept) wrapped to `maxWidth`; at most `maxLines` when above 0.
    static std::vector<std::string> Wrap(std::string_view text, const TextStyle& style, float maxWidth, int maxLines = 0);
    static engine::Vector2 MeasureLines(const std::vector<std::string>& lines, const TextStyle& style);
    // The printed size of a text that Wrap at `maxWidth` leaves whole as one line (or as no line when it is
    // empty), found in one walk: the size MeasureLines gives that line. False when the text has a line break
    // or may be broken; then Wrap it.
    static bool MeasureUnbroken(std::string_view text, const TextStyle& style, float maxWidth, engine::Vector2& size);

    // Printed characters, line breaks included (what a typewriter reveals one by one).
    static int CountGlyphs(std::string_view text, bool encoding);
    // The text up to and including its first `glyphs` printed characters, with the codes before them.
    static std::string VisiblePrefix(std::string_view text, int glyphs, bool encoding);
};

}  // namespace widgets
