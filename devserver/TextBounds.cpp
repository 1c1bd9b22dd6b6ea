#include "TextBounds.h"

#include "core/UtilText.h"

namespace devserver {

bool DeviceIdFits(std::string_view deviceID) { return deviceID.size() <= MAX_DEVICE_ID_LENGTH; }

bool GamesPlayerIdFits(std::string_view gid) { return gid.size() <= MAX_GAMES_PLAYER_ID_LENGTH; }

bool NicknameFits(std::string_view nickname) {
    // Every UTF-16 unit counts at least 0.2 and takes at most 3 bytes: a longer text is wider.
    constexpr size_t kMostBytes = MAX_NICKNAME_WIDTH * 5 * 3;
    return nickname.size() <= kMostBytes && Util::GetTextSize(nickname) <= MAX_NICKNAME_WIDTH;
}

}  // namespace devserver
