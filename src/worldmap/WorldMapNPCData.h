#pragma once
// The forest kingdom's six NPC spots and their save part (a JSON array of the spots in list order, written
// with every member; a load takes back only each spot's index and level). The positions come from the walk
// grid at every start, never from the save.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "worldmap/WorldMapNPCInfo.h"

class WorldMapNPCData {
public:
    std::vector<WorldMapNPCInfo> npcList;  // always the six spots of the table; never resized

    WorldMapNPCData();
    void SetPos(int spotIndex, engine::Vector3 pos);
    WorldMapNPCInfo* GetSpotLevelNPC(int spotIndex);  // the first spot with that index, or none
    WorldMapNPCInfo* GetNPC(eNPCID npc);              // the first spot of that NPC, or none

    std::string ToJson() const;
    // An empty text changes nothing. At most the first six elements are read; a stored level is held
    // within 1..5 (a higher one would make a production time zero or negative). False, nothing changed,
    // for a text that is not an array of spot records.
    bool SetData(std::string_view data, std::string* error = nullptr);
};
