#pragma once
// The time a text names, read again only when the text changes: the periodic checks hold a stored time
// text up against the clock's text many times over while neither moves. The blank texts, which read the
// phone's clock, are read anew every time.
#include <string>
#include <string_view>

#include "core/UtilTime.h"

class TimeTextMemo {
public:
    // Util::DateTimeParse(text); a text that is not a time throws as there, and nothing is kept.
    Util::DateTime Read(std::string_view text) {
        if (held_ && text == text_) return time_;
        const Util::DateTime time = Util::DateTimeParse(text);
        if (text.empty() || text == " ") return time;
        text_.assign(text);
        time_ = time;
        held_ = true;
        return time;
    }

private:
    std::string text_;
    Util::DateTime time_{};
    bool held_ = false;
};
