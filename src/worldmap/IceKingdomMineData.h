#pragma once
// The six region mines and their save part: a JSON array of the mines' wire records, mines 1 to 6. The
// material tables and the links to the mine before are rebuilt at every start.
#include <array>
#include <string>
#include <string_view>

#include "worldmap/IceKingdomMineInfo.h"

class IceKingdomMineData {
public:
    static constexpr int MINE_COUNT = 6;

    std::array<IceKingdomMineInfo, MINE_COUNT> mines;  // mines[n - 1] is mine n

    IceKingdomMineData();
    IceKingdomMineData(const IceKingdomMineData&) = delete;  // the mines point at each other and at the part
    IceKingdomMineData& operator=(const IceKingdomMineData&) = delete;

    std::string ToJson() const;
    // An empty text changes nothing; an empty array opens mines 1 and 4 from now; a three-element array is a
    // save from before the hellfire mines (mine 4 opens now); any other array takes the first six mines as
    // stored and opens those whose mine before reached level 5. False, nothing changed, for a text that is
    // not such an array or a stored time that does not read as one.
    bool SetData(std::string_view data, std::string* error = nullptr);
    IceKingdomMineInfo* GetMine(int mineLevel);  // none outside 1..6
    void CheckOpenMine();  // mines 2, 3, 5 and 6, not 1 and 4
    // Pays back the hellfire miners (not on main servers 1 and 20) by mail, closes mines 5 and 6, resets mine
    // 4 to one miner and saves at once.
    void HellFireMinerRefund();

private:
    void LinkParents();
};
