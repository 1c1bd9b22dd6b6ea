#include "widgets/Label.h"

#include <cmath>
#include <limits>

namespace widgets {

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    ProcessText();
}
void Label::SetFontSize(int size) {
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
    maxLines_ = lines < 0 ? 0 : lines;
    ProcessText();
}
void Label::SetSupportEncoding(bool encoding) {
    encoding_ = encoding;
    ProcessText();
}

TextStyle Label::Style(int size) const { return TextStyle{size, spacingX_, spacingY_, encoding_}; }

void Label::ProcessText() {
    const float inf = std::numeric_limits<float>::infinity();
    const float w = static_cast<float>(width()), h = static_cast<float>(height());
    finalFontSize_ = fontSize_;
    switch (overflow_) {
        case Overflow::ResizeFreely: {
            lines_ = TextMetric::Wrap(text_, Style(fontSize_), inf, maxLines_);
            printed_ = TextMetric::MeasureLines(lines_, Style(fontSize_));
            SetDimensionsQuietly(static_cast<int>(std::ceil(printed_.x)), static_cast<int>(std::ceil(printed_.y)));
            break;
        }
        case Overflow::ResizeHeight: {
            lines_ = TextMetric::Wrap(text_, Style(fontSize_), w, maxLines_);
            printed_ = TextMetric::MeasureLines(lines_, Style(fontSize_));
            SetDimensionsQuietly(width(), static_cast<int>(std::ceil(printed_.y)));
            break;
        }
        case Overflow::ClampContent: {
            int fit = static_cast<int>(std::floor((h + static_cast<float>(spacingY_)) / static_cast<float>(fontSize_ + spacingY_)));
            if (fit < 0) fit = 0;
            int limit = maxLines_ > 0 ? std::min(maxLines_, fit) : fit;
            lines_ = limit > 0 ? TextMetric::Wrap(text_, Style(fontSize_), w, limit) : std::vector<std::string>{};
            printed_ = TextMetric::MeasureLines(lines_, Style(fontSize_));
            break;
        }
        case Overflow::ShrinkContent: {
            for (int size = fontSize_; size >= 1; --size) {
                finalFontSize_ = size;
                lines_ = TextMetric::Wrap(text_, Style(size), w);
                printed_ = TextMetric::MeasureLines(lines_, Style(size));
                bool linesOk = maxLines_ == 0 || static_cast<int>(lines_.size()) <= maxLines_;
                if (linesOk && printed_.y <= h && printed_.x <= w) break;
            }
            if (maxLines_ > 0 && static_cast<int>(lines_.size()) > maxLines_) {
                lines_.resize(static_cast<size_t>(maxLines_));
                printed_ = TextMetric::MeasureLines(lines_, Style(finalFontSize_));
            }
            break;
        }
    }
}

std::string Label::processedText() const {
    std::string out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i) out += '\n';
        out += lines_[i];
    }
    return out;
}

std::string Label::visibleText() const {
    return visible_ < 0 ? text_ : TextMetric::VisiblePrefix(text_, visible_, encoding_);
}

int Label::glyphCount() const { return TextMetric::CountGlyphs(text_, encoding_); }

}  // namespace widgets
