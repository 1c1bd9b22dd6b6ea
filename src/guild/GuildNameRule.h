#pragma once
// The printed-width rule of guild names and introductions, shared by the windows that take them (creation,
// search) and by the local game server, which accepts exactly what these windows let through. Widths are
// the UI toolkit's, measured at the fields' font size with label codes printed as typed.
#include <string_view>

namespace GuildNameRule {

constexpr int FONT_SIZE = 16;              // the name, search and introduction fields
constexpr float MIN_NAME_WIDTH = 20;       // both limits pass
constexpr float MAX_NAME_WIDTH = 114;
constexpr float MIN_WELCOME_WIDTH = 20;
constexpr float MAX_WELCOME_WIDTH = 300;

float PrintedWidth(std::string_view text);  // as the fields' labels print it
bool NameFits(std::string_view name);       // within the name limits
bool WelcomeFits(std::string_view welcome); // within the introduction limits

}  // namespace GuildNameRule
