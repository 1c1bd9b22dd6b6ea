#pragma once
// One hero of the player's roster. Only what the player state reads so far: the saved record and the
// formation positions.
#include "server/SaveRecords.h"

class UserCharacterInfo : public UserCharacterInfoClass {
public:
    // The position in formation 0 (all), 1 (stage), 2 (PvP) or 3 (island); None for any other index.
    eUnitPosition GetPosition(int formationIndex) const;
};
