#pragma once
// Bounds of the texts a request may make the server keep and hand on to every player. A text beyond its
// bound is refused (400) and nothing stored changes.
#include <cstddef>
#include <string_view>

namespace devserver {

// The device identifier the client makes is 32 hex digits.
constexpr size_t MAX_DEVICE_ID_LENGTH = 32;
// A games-service player id: the stand-in's are 21 characters, the platform services' shorter than this.
constexpr size_t MAX_GAMES_PLAYER_ID_LENGTH = 64;
// The nickname windows refuse a nickname printed wider than this; the server measures it by the rough
// printed width of names (Util::GetTextSize), which no font the windows use makes wider.
constexpr int MAX_NICKNAME_WIDTH = 114;

bool DeviceIdFits(std::string_view deviceID);
bool GamesPlayerIdFits(std::string_view gid);
bool NicknameFits(std::string_view nickname);

}  // namespace devserver
