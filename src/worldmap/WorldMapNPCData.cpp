/*
 * Fills the list of NPC spots from a constant table, finds spots in it and turns it into and out
 * of the JSON save text. The table fixes each spot's role, facing and NPC, while positions arrive
 * later through SetPos. Lookups return pointers into the list, and a load writes into the existing
 * elements, so those pointers stay valid across it.
 */
#include "worldmap/WorldMapNPCData.h"

#include <algorithm>

#include "codec/Json.h"

namespace {

struct SpotRow {
    eNPCSpotID spotID;
    ePosDirection direction;
    eNPCID npc;
};
// By list position, which is also the spot index.
constexpr SpotRow kSpots[] = {
    {eNPCSpotID::WorkerBase, ePosDirection::Left, eNPCID::Worker},
    {eNPCSpotID::Garden, ePosDirection::Right, eNPCID::Gardener},
    {eNPCSpotID::Forest, ePosDirection::Left, eNPCID::Logger},
    {eNPCSpotID::AlchemistWorkshop, ePosDirection::Right, eNPCID::Alchemist},
    {eNPCSpotID::Smithy, ePosDirection::Left, eNPCID::Smith},
    {eNPCSpotID::SpecialShop, ePosDirection::Left, eNPCID::Merchant},
};

// The saved form of one spot: every public member, the spot's own first.
struct SavedPos {
    float x = 0, y = 0, z = 0;
    CODEC_RECORD(SavedPos, x, y, z)
};
// ToJson fills this by position, so a member added or moved here must be matched there; spotIndex
// and level are both int and would swap without a compile error.
struct SavedSpot {
    eNPCSpotID spotID{};
    SavedPos pos;
    ePosDirection direction{};
    int spotIndex = 0;
    int level = 0;
    eNPCID allocatedNPC{};
    CODEC_RECORD(SavedSpot, spotID, pos, direction, spotIndex, level, allocatedNPC)
};

}  // namespace

WorldMapNPCData::WorldMapNPCData() {
    // Smithy, the fifth row, gets spot index 4.
    for (size_t i = 0; i < std::size(kSpots); ++i) {
        WorldMapNPCInfo spot;
        spot.spotIndex = static_cast<int>(i);
        spot.level = 1;
        spot.spotID = kSpots[i].spotID;
        spot.direction = kSpots[i].direction;
        spot.allocatedNPC = kSpots[i].npc;
        npcList.push_back(spot);
    }
}

void WorldMapNPCData::SetPos(int spotIndex, engine::Vector3 pos) {
    if (WorldMapNPCInfo* spot = GetSpotLevelNPC(spotIndex)) spot->SetPos(pos);
}

// Compares the stored index instead of subscripting, as SetData may give a spot an index other
// than its list position.
WorldMapNPCInfo* WorldMapNPCData::GetSpotLevelNPC(int spotIndex) {
    for (WorldMapNPCInfo& spot : npcList)
        if (spot.spotIndex == spotIndex) return &spot;
    return nullptr;
}

WorldMapNPCInfo* WorldMapNPCData::GetNPC(eNPCID npc) {
    for (WorldMapNPCInfo& spot : npcList)
        if (spot.allocatedNPC == npc) return &spot;
    return nullptr;
}

std::string WorldMapNPCData::ToJson() const {
    std::vector<SavedSpot> saved;
    for (const WorldMapNPCInfo& spot : npcList)
        saved.push_back({spot.spotID, {spot.pos.x, spot.pos.y, spot.pos.z}, spot.direction, spot.spotIndex, spot.level,
                         spot.allocatedNPC});
    return codec::ToJsonText(saved);
}

bool WorldMapNPCData::SetData(std::string_view data, std::string* error) {
    if (data.empty()) return true;
    // Parsed into a separate list first, so a text that fails leaves npcList as it was.
    std::vector<WorldMapNPCInfoClass> stored;
    if (!codec::FromJsonText(data, stored, error)) return false;
    // Records are matched by list position, not by spot index; with a shorter array the remaining
    // spots keep their values.
    for (size_t k = 0; k < stored.size() && k < npcList.size(); ++k) {
        npcList[k].spotIndex = stored[k].spotIndex;
        // A stored 0 becomes 1 and a stored 9 becomes 5.
        npcList[k].level = std::clamp(stored[k].level, 1, WorldMapNPCInfo::MAX_LEVEL);
    }
    return true;
}
