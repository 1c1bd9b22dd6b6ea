#pragma once
// Decoration themes of the battle background pictures; a background index doubles as its theme.
#include "codec/Enum.h"

#define E_BG_THEME_LIST(X) \
    X(None, 0) X(Forest1, 1) X(Forest2, 2) X(Desert, 3) X(Swamp, 4) X(Winter1, 5) X(RockArea, 6) X(Winter2, 7) X(Island, 8)
CODEC_ENUM(eBGTheme, int, E_BG_THEME_LIST)
