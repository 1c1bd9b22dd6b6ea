#pragma once
// The main menu's tabs in button order; Max marks that no tab has been chosen yet.
#include "codec/Enum.h"

#define E_MAIN_MANU_LIST(X) \
    X(WorldMap, 0) X(Hero, 1) X(Quest, 2) X(Inventory, 3) X(Artifact, 4) X(PvP, 5) X(Store, 6) X(Max, 7)
CODEC_ENUM(eMainManu, int, E_MAIN_MANU_LIST)
