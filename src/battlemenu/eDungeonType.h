#pragma once
// The battle-menu dungeons; PersonalRaid is the raid's dungeon record.
#include "codec/Enum.h"

#define E_DUNGEON_TYPE_LIST(X) X(Swamp, 0) X(DragonLair, 1) X(Hell, 2) X(PersonalRaid, 3)
CODEC_ENUM(eDungeonType, int, E_DUNGEON_TYPE_LIST)
