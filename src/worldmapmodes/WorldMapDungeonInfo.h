#pragma once
// One of the thirteen world-map dungeons: its guard of three monsters, its reward rows and equipment
// exchange rows (built in code from its level), and what the save keeps of it (the wire base: wins, the
// last win, the next exchange). A win closes it for a day, less the artifact bonus; reset tickets reopen it.
// The first exchange opens 14 days after the first win, each later one 14 or 30 days after the last.
#include <cstdint>
#include <string>
#include <vector>

#include "combat/eUnitID.h"
#include "engine/Math.h"
#include "server/SaveRecords.h"
#include "worldmapmodes/WorldMapDungeonItemConvertInfo.h"
#include "worldmapmodes/WorldMapDungeonRewardInfo.h"

class WorldMapDungeonInfo : public WorldMapDungeonInfoClass {
public:
    static constexpr int64_t RESET_TIME = 86400;  // seconds a win closes the dungeon for

    eUnitID representationUnit{};  // the map figure and the name in event texts: the first of unitList
    std::vector<eUnitID> unitList;  // the enemy team in spawn order
    int level = 1;                  // 1..13, the index in the dungeon list plus one
    engine::Vector3 pos;            // on the world map, written by the walk grid
    std::vector<WorldMapDungeonRewardInfo> worldMapDungeonRewardList;  // three items, the jewel, last the dust
    engine::Vector2 remainTimeUIOffsetPos;  // extra offset of the wait marker over the map figure
    std::vector<WorldMapDungeonItemConvertInfo> worldMapDungeonConvertItemList;

    WorldMapDungeonInfo() = default;  // an empty record
    explicit WorldMapDungeonInfo(int level);  // from the dungeon table

    void SetPos(engine::Vector3 p) { pos = p; }
    // A won battle: one win more, now, and the first exchange scheduled.
    void SetCleared();
    bool IsCleared() const { return clearedCount > 0; }
    bool CanEnter() const { return GetRemainSec() <= 0; }
    // Seconds before the dungeon may be fought again (negative once the wait has passed).
    int64_t GetRemainSec() const;
    // The wait with an artifact value v: a day less ceil(v × 100) minutes (single precision), less the time
    // since the win.
    static int64_t GetRemainSec(float artifactValue, int64_t secondsSinceWin);
    int GetNeedTicketAmountForReset() const;  // 1, 2 from level 5, 3 from 9, 4 from 13
    void DoReset() { lastClearedTime.clear(); }
    std::string GetRemainTime() const;       // one or two units
    std::string GetRemainTimeShort() const;  // the largest unit
    float GetRemainProgress() const;         // 1 open, near 0 just after a win

    // ---- equipment exchange
    void CheckCanConvert();  // once won and none scheduled: the first exchange 14 days from now
    bool CanConvert() const;
    std::string GetRemainTimeForConvert() const;  // "-" when none is scheduled or its time has come
    void DoConvert();  // after an exchange: the next one 14 days on (main server 1) or 30
};
