#pragma once
// A battle-menu dungeon. Only what the dungeon battle's spawn asks of it so far: its type and its boss.
#include "battlemenu/eDungeonType.h"
#include "combat/eUnitID.h"

class DungeonInfo {
public:
    eDungeonType dungeonType = eDungeonType::Swamp;

    // Swamp: SeaserpentBoss; DragonLair: DragonBoss; Hell and PersonalRaid: Flameheart; else Waterserpent.
    eUnitID GetBoss() const;
};
