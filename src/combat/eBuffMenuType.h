#pragma once
// The boosts of the battle screen's boost bar.
#include "codec/Enum.h"

#define E_BUFF_MENU_TYPE_LIST(X) X(Pause, 0) X(Speed, 1) X(AutoLevelUp, 2) X(AutoExtract, 3) X(StageGold2x, 4)
CODEC_ENUM(eBuffMenuType, int, E_BUFF_MENU_TYPE_LIST)
