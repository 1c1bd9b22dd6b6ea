#pragma once
// What the purchase confirmation is buying.
#include "codec/Enum.h"

#define E_GAME_MARKET_TYPE_LIST(X) X(Normal, 0) X(Special, 1)
CODEC_ENUM(eGameMarketType, int, E_GAME_MARKET_TYPE_LIST)
