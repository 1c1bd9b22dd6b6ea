/*
 * Turns a reward list into paid assets by drawing random numbers against each entry's rate. Roll
 * shuffles a copy, so the caller's list keeps its order, and both passes use Drops with a fresh
 * draw per entry judged.
 */
#include "battle/WorldMapDungeonReward.h"

#include <cmath>
#include <utility>

#include "engine/Random.h"

std::vector<WorldMapDungeonRewardInfo> WorldMapDungeonReward::ShuffleExceptLast(std::vector<WorldMapDungeonRewardInfo> list) {
    if (list.empty()) return list;
    WorldMapDungeonRewardInfo last = list.back();
    list.pop_back();
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(engine::Random::Range(i, n))]);
    list.push_back(std::move(last));
    return list;
}

bool WorldMapDungeonReward::Drops(float dropRate, float bonus, int a) {
    const float threshold = std::ceil(dropRate * 100.0f + bonus);
    return threshold >= static_cast<float>(a);
}

std::vector<AssetInfoClass> WorldMapDungeonReward::Roll(const std::vector<WorldMapDungeonRewardInfo>& rewardList, float bonus) {
    const std::vector<WorldMapDungeonRewardInfo> order = ShuffleExceptLast(rewardList);
    std::vector<AssetInfoClass> rewards;
    auto pay = [&rewards](const WorldMapDungeonRewardInfo& entry) {
        AssetInfoClass reward;
        reward.assetType = entry.asset.assetType;
        reward.itemID = entry.asset.itemID;
        reward.itemQuility = entry.asset.itemQuility;
        // Range leaves out its upper bound, hence the + 1: a range of 2 to 4 can pay 2, 3 or 4.
        reward.amount = engine::Random::Range(entry.minDropCount, entry.maxDropCount + 1);
        rewards.push_back(reward);
    };
    for (const WorldMapDungeonRewardInfo& entry : order) {
        if (entry.dropRate >= 1.0f) continue;
        if (Drops(entry.dropRate, bonus, engine::Random::Range(0, 101))) {
            pay(entry);
            break;
        }
    }
    // With bonus 0 a rate of 1 gives threshold 100 and passes every draw; a bonus of -10 gives 90,
    // and draws 91 to 100 miss.
    for (const WorldMapDungeonRewardInfo& entry : order)
        if (entry.dropRate >= 1.0f && Drops(entry.dropRate, bonus, engine::Random::Range(0, 101))) pay(entry);
    return rewards;
}
