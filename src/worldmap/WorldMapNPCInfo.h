#pragma once
// One NPC spot of the forest kingdom: its role, NPC, facing, place on the map and level 1 to 5. The logger's
// and the gardener's levels set how fast the lumber box and the flower box fill.
#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "server/SaveRecords.h"
#include "ui/ePosDirection.h"
#include "worldmap/eNPCSpotID.h"

class WorldMapNPCInfo : public WorldMapNPCInfoClass {
public:
    static constexpr int MAX_LEVEL = 5;

    eNPCSpotID spotID{};
    engine::Vector3 pos;  // world position, from the walk grid at every start
    ePosDirection direction{};

    WorldMapNPCInfo() = default;
    explicit WorldMapNPCInfo(eNPCID /*id*/) {}  // the id is not stored

    void SetPos(engine::Vector3 p) { pos = p; }
    bool IsEmpty() const;
    std::string GetUnitAniName() const;  // the NPC's member name ("Logger")
    std::string GetUnitSprite() const;   // the same in lower case: the icon sprite
    int64_t GetAmountHonorForLevelUp() const;  // 200, 500, 1000, then 2000 honor points
    // Seconds per stack at level + increaseLevel (0 the current level, 1 the next): the logger 112 - 2 × that
    // level, the gardener 92 - 2 × it, every other NPC 999.
    int64_t GetProductSpeed(int increaseLevel) const;
    std::string GetProductTimeInfo(int increaseLevel) const;  // those seconds as minutes and seconds
    std::string GetNPCInfo() const;
    bool IsMaxLevel() const { return level >= MAX_LEVEL; }
    void DoLevelUp();
    float GetProgress(int increaseLevel) const;  // (level + increaseLevel) / 5, within 0..1
};
