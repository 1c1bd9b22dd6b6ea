#include "player/UserCharacterInfo.h"

eUnitPosition UserCharacterInfo::GetPosition(int formationIndex) const {
    switch (formationIndex) {
        case 0: return allPosition;
        case 1: return stagePosition;
        case 2: return pvpPosition;
        case 3: return islandPosition;
        default: return eUnitPosition::None;
    }
}
