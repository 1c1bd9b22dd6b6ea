#pragma once
// A battle-menu dungeon record (three dungeons and the personal raid): its progress, its boss and its drop
// rules. The progress travels in the save as the wire base; the type and the raid's drop list are built in
// code. Clearing the highest open level raises it; the dungeon's clear reports it to the event ticker.
#include <string>
#include <vector>

#include "battlemenu/eDungeonType.h"
#include "combat/eUnitID.h"
#include "items/ItemInfo.h"
#include "items/eItemID.h"
#include "items/eItemQuality.h"
#include "server/SaveRecords.h"
#include "server/iWWWResult.h"

namespace widgets {
class Atlas;
}

class DungeonInfo : public DungeonInfoClass, public iWWWResult {
public:
    bool isDungeon = true;  // false for the raid; not saved
    eDungeonType dungeonType = eDungeonType::Swamp;

    DungeonInfo() = default;
    DungeonInfo(eDungeonType type, bool dungeon) : isDungeon(dungeon), dungeonType(type) {}

    // ---- looks
    std::string GetIcon() const;  // the dungeon icon's sprite in GetAtlas(); "" for another type
    // Swamp SeaserpentBoss, DragonLair DragonBoss, Hell and the raid Flameheart, else Waterserpent.
    eUnitID GetBoss() const;
    std::string GetBossIcon() const;  // the boss portrait: its unit name in lower case
    std::string GetName() const { return GetDungeonName(dungeonType); }
    static std::string GetDungeonName(eDungeonType type);  // localised; "" for another type
    std::string GetTicketIcon() const;  // "dungeon_ticket"; "" for another type
    widgets::Atlas* GetAtlas() const;   // the main overlay's second spell-icon atlas

    // ---- drops of the three dungeons
    eItemID GetDropItemID(eItemQuality quality, int index) const;  // None for C and for the raid
    ItemInfo::Ptr GetDropItem(eItemQuality quality, int index) const;  // a catalogue copy in that quality
    static float GetDropRate(eItemQuality quality, int level);  // S 0.0015 × level ≤ 0.5, A 0.02 × level ≤ 0.7, else 1
    static float GetDropRatePercentage(eItemQuality quality, int level);  // the rate × 100
    static int GetDropCount(eItemQuality quality, int level);  // ceil(level × factor of the main server)

    // ---- drops of the raid
    void AddRewardItem();  // fills the raid's drop list from the catalogue (once it holds the items)
    const std::vector<ItemInfo::Ptr>& GetRaidDropItemList();
    static int GetDropItemCount(int dungeonLevel, eItemID itemID);  // 2 × level for DustOfSoul, else 1
    static float GetDungeonItemDropRate(int currentLevel);  // level^0.9 × 0.0012, 0 .. 0.12
    static std::string GetDungeonItemDropPercentage(int currentLevel);  // the rate × 100, 0 to 2 decimals

    // ---- progress
    int GetMaxClearedLevel() const { return maxClearLevel; }
    // Raises the highest open level when curLevel is it; with sendEvent the clear is reported first.
    void IncreaseClearLevel(int curLevel, bool sendEvent);
    void OnResult(eServerAPIType, eServerResult, const std::any&) override {}  // the report's answer is not needed
    // The raid is open while clearDate is empty, which it always is: nothing ever sets it.
    bool CanEnterRaid() const { return clearDate.empty(); }
    std::string GetRemainTimeForEnterRaid() const { return {}; }
    void Update() {}

private:
    std::vector<ItemInfo::Ptr> raidDropItemList;  // the raid's equipment drops; empty for the dungeons
};
