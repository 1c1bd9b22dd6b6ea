#pragma once

#include <cmath>

#include "player/DataManager.h"

// Small rules the item sources share: defined once, as they compile in groups.
inline bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }
inline int MainServer() { return DataManager::settedMainServer; }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
