/*
 * Setters store a value and call ProcessText, which rebuilds the wrapped lines, the printed size
 * and the final font size according to the overflow method. The source text is kept apart from the
 * lines, so each pass starts from the full text.
 */
#include "widgets/Label.h"

#include <cmath>
#include <limits>

namespace widgets {

void Label::SetText(std::string_view text) {
    // The same text again costs no layout and leaves the text version as it is.
    if (text == text_) return;
    text_.assign(text);
    textVersion_ = ++lastTextVersion_;
    ProcessText();
}
void Label::SetFontSize(int size) {
    // Sizes below 1 are raised to 1, where the shrinking loop also ends.
    fontSize_ = size < 1 ? 1 : size;
    ProcessText();
}
void Label::SetSpacingX(int spacing) {
    spacingX_ = spacing;
    ProcessText();
}
void Label::SetSpacingY(int spacing) {
    spacingY_ = spacing;
    ProcessText();
}
void Label::SetOverflowMethod(Overflow overflow) {
    overflow_ = overflow;
    ProcessText();
}
void Label::SetMaxLineCount(int lines) {
    // Negative counts become 0, which means no limit.
    maxLines_ = lines < 0 ? 0 : lines;
    ProcessText();
}
void Label::SetSupportEncoding(bool encoding) {
    encoding_ = encoding;
    ProcessText();
}

TextStyle Label::Style(int size) const { return TextStyle{size, spacingX_, spacingY_, encoding_}; }

// Takes the text as one line if TextMetric can measure it unbroken within maxWidth. On false,
// lines_ and printed_ are untouched and the caller has to wrap.
bool Label::TakeUnbroken(const TextStyle& style, float maxWidth) {
    engine::Vector2 size;
    if (!TextMetric::MeasureUnbroken(text_, style, maxWidth, size)) return false;
    if (text_.empty()) {
        // Empty text gives no lines at all, not one empty line.
        lines_.clear();
    } else {
        lines_.resize(1);
        lines_[0].assign(text_);
    }
    printed_ = size;
    return true;
}

void Label::ProcessText() {
    const float inf = std::numeric_limits<float>::infinity();
    const float w = static_cast<float>(width()), h = static_cast<float>(height());
    finalFontSize_ = fontSize_;
    // Most texts are one short line: measured in one walk, with the lines and size wrapping gives them.
    switch (overflow_) {
        case Overflow::ResizeFreely: {
            if (!TakeUnbroken(Style(fontSize_), inf)) {
                lines_ = TextMetric::Wrap(text_, Style(fontSize_), inf, maxLines_);
                printed_ = TextMetric::MeasureLines(lines_, Style(fontSize_));
            }
            // Rounded up, so a fractional printed size doesn't exceed the label's own.
            SetDimensionsQuietly(static_cast<int>(std::ceil(printed_.x)), static_cast<int>(std::ceil(printed_.y)));
            break;
        }
        case Overflow::ResizeHeight: {
            if (!TakeUnbroken(Style(fontSize_), w)) {
                lines_ = TextMetric::Wrap(text_, Style(fontSize_), w, maxLines_);
                printed_ = TextMetric::MeasureLines(lines_, Style(fontSize_));
            }
            SetDimensionsQuietly(width(), static_cast<int>(std::ceil(printed_.y)));
            break;
        }
        case Overflow::ClampContent: {
            // The last line needs no spacing after it, hence the added spacingY_. Height 50, font
            // size 20 and spacing 4 give 54 / 24 = 2.25, so 2 lines: they take 44, a third would
            // need 68.
            int fit = static_cast<int>(std::floor((h + static_cast<float>(spacingY_)) / static_cast<float>(fontSize_ + spacingY_)));
            if (fit < 0) fit = 0;
            int limit = maxLines_ > 0 ? std::min(maxLines_, fit) : fit;
            // With no room for a line, even a short text is dropped and lines_ ends up empty.
            if (limit > 0 && TakeUnbroken(Style(fontSize_), w)) break;
            lines_ = limit > 0 ? TextMetric::Wrap(text_, Style(fontSize_), w, limit) : std::vector<std::string>{};
            printed_ = TextMetric::MeasureLines(lines_, Style(fontSize_));
            break;
        }
        case Overflow::ShrinkContent: {
            // The first size is kept when the text fits whole at it.
            if (TakeUnbroken(Style(fontSize_), w) && printed_.y <= h && printed_.x <= w) break;
            // Wraps afresh at each smaller size, since breaks move as glyphs shrink, and stops at
            // the first that fits. If none does, the result for size 1 remains.
            for (int size = fontSize_; size >= 1; --size) {
                finalFontSize_ = size;
                lines_ = TextMetric::Wrap(text_, Style(size), w);
                printed_ = TextMetric::MeasureLines(lines_, Style(size));
                bool linesOk = maxLines_ == 0 || static_cast<int>(lines_.size()) <= maxLines_;
                if (linesOk && printed_.y <= h && printed_.x <= w) break;
            }
            // True only when no size fitted: the surplus lines are cut and the rest measured
            // again, so printed_ matches what is kept.
            if (maxLines_ > 0 && static_cast<int>(lines_.size()) > maxLines_) {
                lines_.resize(static_cast<size_t>(maxLines_));
                printed_ = TextMetric::MeasureLines(lines_, Style(finalFontSize_));
            }
            break;
        }
    }
}

// Joins the lines as wrapped and cut by the last ProcessText, with no newline after the last one.
std::string Label::processedText() const {
    std::string out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i) out += '\n';
        out += lines_[i];
    }
    return out;
}

std::string Label::visibleText() const {
    // A negative visible_ shows the whole text; the prefix is taken from the source text, not from
    // the wrapped lines.
    return visible_ < 0 ? text_ : TextMetric::VisiblePrefix(text_, visible_, encoding_);
}

// Counts the source text, so lines cut by the overflow method are still included.
int Label::glyphCount() const { return TextMetric::CountGlyphs(text_, encoding_); }

}  // namespace widgets
