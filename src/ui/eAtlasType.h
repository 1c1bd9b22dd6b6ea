#pragma once
// The icon atlases the overlay hands out by kind.
#include "codec/Json.h"

#define E_ATLAS_TYPE_LIST(X) X(None, 0) X(UIIcon, 1) X(ShopIcon, 2) X(SpellIcon1, 3) X(SpellIcon2, 4) X(Island, 5) X(ItemIcon, 6)
CODEC_ENUM(eAtlasType, int, E_ATLAS_TYPE_LIST)
