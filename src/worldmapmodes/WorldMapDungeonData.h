#pragma once
// The world-map dungeons' save part. Until it is modelled, the part carries its saved
// text unchanged, so a save keeps what the last load brought.
#include <array>
#include <string>

#include "core/PassThroughDataPart.h"
#include "engine/Math.h"

class WorldMapDungeonData : public PassThroughDataPart {
public:
    // Where dungeon levels 1 to 13 stand on the map: written by the walk grid at every start, never saved.
    std::array<engine::Vector3, 13> posList{};
    void SetPos(int index, engine::Vector3 pos) {
        if (index >= 0 && index < static_cast<int>(posList.size())) posList[static_cast<size_t>(index)] = pos;
    }
};
