#pragma once
// A text widget. The text may carry inline codes (see TextMetric.h); its printed size is measured with the
// metric described there. How the text meets the widget's rectangle is the overflow method:
//   ShrinkContent  wraps to the width and takes smaller font sizes until the text fits the height;
//   ClampContent   wraps to the width and drops the lines that do not fit the height;
//   ResizeFreely   breaks only at "\n", and the widget takes the printed size;
//   ResizeHeight   wraps to the width, and the widget's height follows the text.
// Headless: nothing is drawn; the looks (font, style, colours, gradient, effect) are kept as set.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "widgets/Font.h"
#include "widgets/TextMetric.h"
#include "widgets/Widget.h"

namespace widgets {

class Label : public Widget {
public:
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    enum class Effect { None, Shadow, Outline, Outline8 };
    enum class Alignment { Automatic, Left, Center, Right, Justified };

    // ---- text and what decides its size
    const std::string& text() const { return text_; }
    void SetText(std::string_view text);  // the same text again costs a comparison, no copy
    // Moves on whenever the text changes, and no two labels' texts share one: a caller that wrote a text and
    // finds the same label at the same version later finds its text still there.
    uint64_t textVersion() const { return textVersion_; }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    int spacingX() const { return spacingX_; }  // letter spacing
    void SetSpacingX(int spacing);
    int spacingY() const { return spacingY_; }  // line spacing
    void SetSpacingY(int spacing);
    Overflow overflowMethod() const { return overflow_; }
    void SetOverflowMethod(Overflow overflow);
    int maxLineCount() const { return maxLines_; }  // 0: no limit
    void SetMaxLineCount(int lines);
    bool supportEncoding() const { return encoding_; }  // read inline codes
    void SetSupportEncoding(bool encoding);

    // ---- results
    engine::Vector2 printedSize() const { return printed_; }
    int finalFontSize() const { return finalFontSize_; }  // after shrinking
    const std::vector<std::string>& processedLines() const { return lines_; }
    std::string processedText() const;  // the lines joined by "\n"

    // ---- looks, kept as set
    Font* font = nullptr;
    FontStyle fontStyle = FontStyle::Normal;
    bool applyGradient = false;
    engine::Color gradientTop = engine::Color::white();
    engine::Color gradientBottom{0.7f, 0.7f, 0.7f, 1};
    Effect effectStyle = Effect::None;
    engine::Color effectColor = engine::Color::black();
    Alignment alignment = Alignment::Automatic;

    // ---- partial display (the typewriter effect drives this)
    int visibleCharacters() const { return visible_; }  // -1: all
    void SetVisibleCharacters(int count) { visible_ = count; }
    std::string visibleText() const;
    int glyphCount() const;  // printed characters of the text, line breaks included

    void ProcessText();  // measures again (setters already do)

protected:
    void OnDimensionsChanged() override { ProcessText(); }

private:
    TextStyle Style(int size) const;
    // The text as the one line it wraps to at maxWidth, when it is one (see TextMetric::MeasureUnbroken).
    bool TakeUnbroken(const TextStyle& style, float maxWidth);

    static inline uint64_t lastTextVersion_ = 0;
    std::string text_;
    uint64_t textVersion_ = ++lastTextVersion_;
    int fontSize_ = 16;
    int spacingX_ = 0;
    int spacingY_ = 0;
    Overflow overflow_ = Overflow::ShrinkContent;
    int maxLines_ = 0;
    bool encoding_ = true;
    int visible_ = -1;
    engine::Vector2 printed_{};
    int finalFontSize_ = 16;
    std::vector<std::string> lines_;
};

}  // namespace widgets
