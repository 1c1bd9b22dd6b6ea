#include "battlemenu/DungeonInfo.h"

eUnitID DungeonInfo::GetBoss() const {
    switch (dungeonType) {
        case eDungeonType::Swamp: return eUnitID::SeaserpentBoss;
        case eDungeonType::DragonLair: return eUnitID::DragonBoss;
        case eDungeonType::Hell:
        case eDungeonType::PersonalRaid: return eUnitID::Flameheart;
        default: return eUnitID::Waterserpent;
    }
}
