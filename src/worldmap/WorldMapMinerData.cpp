/*
 * Creates the miners and runs the operations that concern them as a group: stepping, saving,
 * loading and collecting offline gold. SetData has to come before SetStartMining, which counts the
 * offline gold from the loaded hire and level.
 */
#include "worldmap/WorldMapMinerData.h"

#include "codec/Json.h"
#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "player/DataManager.h"
#include "ui/Toast.h"

WorldMapMinerData::WorldMapMinerData() {
    for (eMinerType type : {eMinerType::ProbationaryMiner, eMinerType::Miner, eMinerType::ExpertMinder})
        minerList.emplace_back(MINE_LEVEL, type);
}

void WorldMapMinerData::Update() {
    for (WorldMapMinerInfo& miner : minerList) miner.Update();
}

std::string WorldMapMinerData::ToJson() const {
    // Copying into the base record drops what belongs to the run only, such as the pay-out timer,
    // the offline gold and the figure.
    std::vector<WorldMapMinerInfoClass> saved(minerList.begin(), minerList.end());
    return codec::ToJsonText(saved);
}

bool WorldMapMinerData::SetData(std::string_view data, std::string* error) {
    if (data.empty()) return true;
    std::vector<WorldMapMinerInfoClass> stored;
    if (!codec::FromJsonText(data, stored, error)) return false;
    // All levels are checked before anything is written, so a bad one leaves the list untouched. A
    // level of 0 in the third record gives "[2].level: below 1".
    for (size_t i = 0; i < stored.size() && i < minerList.size(); ++i) {
        if (stored[i].level >= 1) continue;
        if (error) *error = Format::Str("[{0}].level: below 1", i);
        return false;
    }
    // Miners without a stored record keep their present values.
    for (size_t i = 0; i < stored.size() && i < minerList.size(); ++i) {
        minerList[i].purchased = stored[i].purchased;
        minerList[i].level = stored[i].level;
    }
    return true;
}

std::vector<WorldMapMinerInfo*> WorldMapMinerData::GetMinerList(int mineLevel) {
    std::vector<WorldMapMinerInfo*> list;
    // The pointers lead into minerList and hold only while that vector keeps its storage.
    for (WorldMapMinerInfo& miner : minerList)
        if (miner.mineLevel == mineLevel) list.push_back(&miner);
    return list;
}

void WorldMapMinerData::SetStartMining() {
    for (WorldMapMinerInfo& miner : minerList) miner.SetStartedMining();
}

int64_t WorldMapMinerData::GetOfflineAccureGoldAmount() const {
    int64_t sum = 0;
    for (const WorldMapMinerInfo& miner : minerList)
        if (miner.purchased) sum += miner.GetOfflineAccureGold();
    return sum;
}

void WorldMapMinerData::GetOfflineAccureGold() {
    // Read once before the reset below, so the sum paid and the sum announced are the same. Zero
    // is not filtered out here; the wagon is offered only when CanGetOfflineAccureGold is true.
    const int64_t amount = GetOfflineAccureGoldAmount();
    DataManager::Instance()->UpdateAsset(eAssetType::Gold, amount);
    Toast::Show(eToastType::WorldMapMessage,
                Format::Str(Locale::Text("{0} {1}{2}을 획득했습니다"), Util::GetAssetString(eAssetType::Gold),
                            ExtensionMethods::ToNumberFormat(amount), Util::GetAssetAmountString(eAssetType::Gold)),
                0, 2.3f);
    for (WorldMapMinerInfo& miner : minerList) miner.ResetOfflineAccureGold();
}

bool WorldMapMinerData::IsOpenMine(int /*mineLevel*/) const {
    for (const WorldMapMinerInfo& miner : minerList)
        if (miner.purchased) return true;
    return false;
}
