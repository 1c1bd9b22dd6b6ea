#pragma once
// The battle menu's own tabs.
#include "codec/Enum.h"

#define E_PVP_MENU_LIST(X) X(Dungeon, 0) X(PvP, 1) X(Raid, 2) X(GuildBattle, 3)
CODEC_ENUM(ePvPMenu, int, E_PVP_MENU_LIST)
