#pragma once

#include "battle/GameManager.h"

// The game driver, as the unit's source files ask for it: defined once, as they compile in groups.
inline GameManager* Game() { return GameManager::Instance(); }
