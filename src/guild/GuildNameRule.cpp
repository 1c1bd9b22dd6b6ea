/*
 * Measures a text at the fields' font size and compares the width with fixed limits.
 */
#include "guild/GuildNameRule.h"

#include "widgets/TextMetric.h"

namespace GuildNameRule {

float PrintedWidth(std::string_view text) {
    widgets::TextStyle style;
    style.fontSize = FONT_SIZE;
    style.encoding = false;
    return widgets::TextMetric::Measure(text, style).x;
}

bool NameFits(std::string_view name) {
    const float w = PrintedWidth(name);
    // A name measuring exactly 20 or 114 passes, one of 114.5 does not.
    return w >= MIN_NAME_WIDTH && w <= MAX_NAME_WIDTH;
}

bool WelcomeFits(std::string_view welcome) {
    const float w = PrintedWidth(welcome);
    return w >= MIN_WELCOME_WIDTH && w <= MAX_WELCOME_WIDTH;
}

}  // namespace GuildNameRule
