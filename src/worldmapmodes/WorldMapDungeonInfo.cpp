#include "worldmapmodes/WorldMapDungeonInfo.h"

#include "core/UtilTime.h"

void WorldMapDungeonInfo::SetCleared() {
    ++clearedCount;
    lastClearedTime = Util::Now();
}
