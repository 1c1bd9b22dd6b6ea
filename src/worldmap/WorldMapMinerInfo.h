#pragma once
// One gold miner of the forest mine: hired once for jewels, levelled for gold without limit, paying gold
// every period (300, 240 or 180 s by kind) while the game runs, and once per run the gold it would have
// mined while the game was closed (at most 72 hours' worth), waiting until it is collected.
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "server/SaveRecords.h"
#include "worldmap/eMinerType.h"

class WorldMapMiner;

class WorldMapMinerInfo : public WorldMapMinerInfoClass {
public:
    static constexpr int64_t MAX_OFFLINE_SECONDS = 259200;  // 72 hours

    eMinerType minerType = eMinerType::ProbationaryMiner;
    bool startedMining = false;      // production and the offline accrual are on for this run
    float sumTime = 0;               // seconds toward the next pay-out
    int64_t offlineAccureGold = 0;   // gold earned while the game was closed; memory only
    engine::Ref<WorldMapMiner> miner;  // the figure on the mine screen, while it exists: pay-outs pop up there

    WorldMapMinerInfo() = default;
    WorldMapMinerInfo(int mineLevel, eMinerType minerType);

    // One fixed step: once the game runs, mining has started and the miner is hired, the step's time is
    // added until the period is reached; the step that finds it reached pays instead (so a cycle lasts the
    // period plus one step).
    void Update();
    void SetMiner(WorldMapMiner* figure);
    int GetProductSpeed() const;  // the period in seconds
    float GetProgress() const { return sumTime / static_cast<float>(GetProductSpeed()); }
    int GetProductAmount() const;      // gold per pay-out, with the guild's mine bonus
    int GetLevelUpNeedAmount() const;  // gold for the next level
    int GetPurchaseAmount() const;     // jewels to hire
    void DoPurchase();                 // takes no asset: the mine screen pays first
    void DoLevelUp() { ++level; }      // likewise
    // Switches mining on and, for a hired miner, counts the whole periods since the loaded save's time.
    void SetStartedMining();
    std::string GetMinerName() const;
    std::string GetUnitAniName() const;
    std::string GetSprite() const;
    eMinerType GetMinerType() const { return minerType; }
    int64_t GetOfflineAccureGold() const { return offlineAccureGold; }
    void ResetOfflineAccureGold() { offlineAccureGold = 0; }
};
