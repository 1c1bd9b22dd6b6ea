#pragma once
// The battle menu's four dungeon records (Swamp, DragonLair, Hell, then the personal raid) and their save
// part: a JSON array of the records' wire base in list order. A load takes over only each record's highest
// open level.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battlemenu/DungeonInfo.h"

class DungeonData {
public:
    std::vector<std::shared_ptr<DungeonInfo>> dungeonList;

    DungeonData();
    std::vector<std::shared_ptr<DungeonInfo>> GetDungeonList() const;  // the three dungeons
    std::vector<std::shared_ptr<DungeonInfo>> GetRaidList() const;     // the raid alone
    std::shared_ptr<DungeonInfo> GetDungeon(eDungeonType type) const;

    std::string ToJson() const;
    // An empty text or array changes nothing; a text that is not such an array is refused unchanged.
    bool SetData(std::string_view data, std::string* error = nullptr);
    void Update();
};
