/*
 * Holds the figures for each miner kind and the arithmetic built on them: pay-outs, prices and
 * gold for time away. Update and SetStartedMining both reckon GetProductAmount per GetProductSpeed
 * seconds, but the first credits it at once and the second leaves it in offlineAccureGold until
 * collected. Update yields nothing until SetStartedMining has run.
 */
#include "worldmap/WorldMapMinerInfo.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "core/UtilNumber.h"
#include "core/UtilTime.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "worldmap/WorldMapMiner.h"

namespace {

// One row per kind; a kind outside the three reads the last.
struct MinerKind {
    int period;          // seconds
    // The power applied to level + 1.
    float exponent;      // of the pay-out
    // Added before the factors 2 and 1.3, so an addend of 3 is worth 7.8 gold.
    float addend;        // of the pay-out
    bool pays;           // false: the pay-out base is 0
    float levelUpFactor;
    bool levelUpPriced;  // false: a level costs 1
    int purchaseJewels;
    std::string_view name;  // a localisation key, or empty
    // Only the first part of the clip name; the figure appends the action.
    const char* animation;
    const char* sprite;
};
// The first three rows must follow the order of eMinerType, because KindOf uses its value as the
// index.
constexpr MinerKind kKinds[] = {
    {300, 1.02f, 1.0f, true, 500.0f, true, 100, Locale::Key("수습 광부"), "Miner", "miner"},
    {240, 1.05f, 2.0f, true, 800.0f, true, 200, Locale::Key("일반 광부"), "Miner2", "miner2"},
    {180, 1.1f, 3.0f, true, 1000.0f, true, 500, Locale::Key("전문 광부"), "Miner3", "miner3"},
    {300, 0, 0, false, 0, false, 1, "", "Miner", "miner"},
};

const MinerKind& KindOf(eMinerType type) {
    const int i = static_cast<int>(type);
    return kKinds[i >= 0 && i < 3 ? i : 3];
}

}  // namespace

// mineLevel belongs to the base record, so it cannot stand in the initialiser list and is set in
// the body.
WorldMapMinerInfo::WorldMapMinerInfo(int mineLevel_, eMinerType minerType_) : minerType(minerType_) { mineLevel = mineLevel_; }

void WorldMapMinerInfo::Update() {
    if (!GameManager::inited || !startedMining || !purchased) return;
    if (sumTime < static_cast<float>(GetProductSpeed())) {
        sumTime += engine::Time::deltaTime();
        return;
    }
    // Restarts from 0, so time beyond the period is not carried into the next cycle.
    sumTime = 0;
    // The gold is credited whether or not a figure exists; the figure only shows it.
    DataManager::Instance()->UpdateAsset(eAssetType::Gold, GetProductAmount());
    if (WorldMapMiner* figure = miner.get()) figure->ShowMiningGold(GetProductAmount());
}

void WorldMapMinerInfo::SetMiner(WorldMapMiner* figure) { miner = figure; }

int WorldMapMinerInfo::GetProductSpeed() const { return KindOf(minerType).period; }

int WorldMapMinerInfo::GetProductAmount() const {
    const MinerKind& k = KindOf(minerType);
    if (!k.pays) return 0;
    // Doubled first, then times 1.3, all in single precision.
    const float sum = engine::Mathf::Pow(static_cast<float>(level + 1), k.exponent) + k.addend;
    // A probationary miner at level 1 has 2^1.02 + 1, about 3.03, times 2.6, about 7.87 before
    // ToLong makes it whole.
    const float base = static_cast<float>(Util::ToLong(sum * 2.0f * 1.3f));
    float gain = 0;
    if (const UserData* user = DataManager::Instance()->userData.get()) gain = user->userGuildData.guildInfo.GetMineGoldGain();
    // The guild's gain is a fraction of the base: 0.1 adds a tenth. Without user data it stays 0.
    return static_cast<int>(Util::ToLong(base * gain + base));
}

int WorldMapMinerInfo::GetLevelUpNeedAmount() const {
    const MinerKind& k = KindOf(minerType);
    if (!k.levelUpPriced) return 1;
    // For a probationary miner at level 1 this is 500 * 2^1.1 + 10, about 1081.8 before ToLong.
    return static_cast<int>(Util::ToLong(k.levelUpFactor * engine::Mathf::Pow(static_cast<float>(level + 1), 1.1f) + 10.0f));
}

int WorldMapMinerInfo::GetPurchaseAmount() const { return KindOf(minerType).purchaseJewels; }

void WorldMapMinerInfo::DoPurchase() {
    purchased = true;
    level = 1;
}

void WorldMapMinerInfo::SetStartedMining() {
    // Set for miners not yet hired as well, so that one hired later in the run starts producing
    // without another call.
    startedMining = true;
    if (!purchased) return;
    const int64_t away = Util::GetDiffSec(Util::Now(), GameManager::Instance()->GetLastSaveTime());
    // A negative difference, as after the clock was set back, counts as no time away.
    const int64_t seconds = std::clamp<int64_t>(away, 0, MAX_OFFLINE_SECONDS);
    // Only whole periods count: 1000 s at a period of 300 gives 3 cycles, and the remaining 100 s
    // are dropped. The 72-hour limit allows 864 such cycles.
    const float cycles = std::floor(static_cast<float>(seconds) / static_cast<float>(GetProductSpeed()));
    // The product in 32 bits.
    offlineAccureGold = static_cast<int32_t>(static_cast<uint32_t>(static_cast<int32_t>(cycles)) *
                                             static_cast<uint32_t>(GetProductAmount()));
}

std::string WorldMapMinerInfo::GetMinerName() const {
    const std::string_view name = KindOf(minerType).name;
    return name.empty() ? std::string() : Locale::Text(name);
}

std::string WorldMapMinerInfo::GetUnitAniName() const { return KindOf(minerType).animation; }

std::string WorldMapMinerInfo::GetSprite() const { return KindOf(minerType).sprite; }
