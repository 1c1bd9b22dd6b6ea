#pragma once
// The sell settings' flags: which kinds may be sold, and which qualities (per kind, or one simple set).
#include "codec/Enum.h"

#define E_ITEM_SELL_OPTION_LIST(X) X(Rune, 0) X(Jewel, 1) X(Weapon, 2) X(Armor, 3) X(Accessory, 4) X(Material, 5)
CODEC_ENUM(eItemSellOption, int, E_ITEM_SELL_OPTION_LIST)

#define E_ITEM_SELL_QUALITY_OPTION_LIST(X) X(QualityC, 0) X(QualityB, 1) X(QualityA, 2) X(QualityS, 3)
CODEC_ENUM(eItemSellQualityOption, int, E_ITEM_SELL_QUALITY_OPTION_LIST)
