#pragma once
// The forest mine's three gold miners (probationary, normal, expert, in that order: a miner's place in the
// list is its identity in the save part) and their save part, a JSON array of their wire records. Only
// hire and level are taken back on load; the offline gold is counted anew each run, never saved.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "worldmap/WorldMapMinerInfo.h"

class WorldMapMinerData {
public:
    static constexpr int MINE_LEVEL = 1;  // the one mine that has miners

    std::vector<WorldMapMinerInfo> minerList;  // always the three; never resized

    WorldMapMinerData();
    void Update();  // every fixed step of the running game, through the player state's forced update
    std::string ToJson() const;
    // An empty text or array changes nothing; further elements than three are ignored. False, nothing
    // changed, for a text that is not an array of miner records or that stores a level below 1.
    bool SetData(std::string_view data, std::string* error = nullptr);

    std::vector<WorldMapMinerInfo*> GetMinerList(int mineLevel);  // the miners of that mine, in list order
    void SetStartMining();  // once per run, at the first stage start: mining on, the offline gold counted
    int64_t GetOfflineAccureGoldAmount() const;  // the hired miners' waiting offline gold
    bool CanGetOfflineAccureGold() const { return GetOfflineAccureGoldAmount() > 0; }
    void GetOfflineAccureGold();  // pays the waiting offline gold, says so, and clears it
    static int GetNeedLevelToEnter(int mineLevel) { return mineLevel == 2 ? 3000 : 500; }
    bool IsOpenMine(int mineLevel) const;  // a miner is hired, whichever mine is asked about
};
