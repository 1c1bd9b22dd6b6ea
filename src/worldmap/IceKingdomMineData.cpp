/*
 * Holds the six mines, reads and writes their saved form and opens mines as their predecessors
 * advance. The constructor numbers and links the mines, after which SetData lays a save over them.
 * SetData checks the entire text before it changes a mine, so a rejected save leaves the current
 * state intact. Opening depends on the level of the mine before, which CheckOpenMine tests after
 * loading and after each collection.
 */
#include "worldmap/IceKingdomMineData.h"

#include <optional>
#include <vector>

#include "codec/Json.h"
#include "core/UtilReward.h"
#include "core/UtilTime.h"
#include "player/DataManager.h"

IceKingdomMineData::IceKingdomMineData() {
    for (int n = 1; n <= MINE_COUNT; ++n) {
        mines[n - 1].SetMineLevel(n);
        mines[n - 1].parent = this;
    }
    LinkParents();
}

void IceKingdomMineData::LinkParents() {
    // Mine 5 sits at index 4 and points to index 3, mine 4. Mines 1 and 4 start their towns and
    // keep a null link.
    for (int n : {2, 3, 5, 6}) mines[n - 1].parentMine = &mines[n - 2];
}

IceKingdomMineInfo* IceKingdomMineData::GetMine(int mineLevel) {
    return mineLevel >= 1 && mineLevel <= MINE_COUNT ? &mines[mineLevel - 1] : nullptr;
}

std::string IceKingdomMineData::ToJson() const {
    // Copying into the base type cuts off the links and the material table, leaving just the wire
    // record.
    std::vector<IceKingdomMineInfoClass> saved(mines.begin(), mines.end());
    return codec::ToJsonText(saved);
}

bool IceKingdomMineData::SetData(std::string_view data, std::string* error) {
    if (data.empty()) return true;
    // Optional elements let a null in the array stand for a mine without a record.
    std::vector<std::optional<IceKingdomMineInfoClass>> stored;
    if (!codec::FromJsonText(data, stored, error)) return false;
    // All times are tested before the first assignment; a bad one found later would leave the
    // mines half loaded.
    for (const auto& mine : stored)
        if (mine && !Util::ReadTimeText(mine->lastGetDate, "_iceKingdomMineData: lastGetDate")) {
            if (error) *error = "lastGetDate: not a time text";
            return false;
        }

    LinkParents();
    if (stored.empty()) {
        mines[0].SetOpenMine();
        mines[3].SetOpenMine();
        for (IceKingdomMineInfo& mine : mines) mine.lastGetDate = Util::Now();
        return true;
    }
    for (size_t i = 0; i < stored.size() && i < mines.size(); ++i) {
        IceKingdomMineInfo& mine = mines[i];
        mine.parent = this;
        if (stored[i]) {
            mine.allocatedMiner = stored[i]->allocatedMiner;
            mine.allocatedMiner.resize(IceKingdomMineInfo::MINERS_PER_MINE);  // every mine has two slots
            mine.exp = stored[i]->exp;
            mine.isOpen = stored[i]->isOpen;
            mine.lastGetDate = stored[i]->lastGetDate;
        } else if (i == 0 || i == 3) {
            mine.SetOpenMine();
        }
    }
    if (stored.size() == 3) {
        // A save from before the hellfire mines.
        mines[3].SetOpenMine();
        // Mines 5 and 6 get a start time too, though they remain closed.
        for (size_t i = 3; i < mines.size(); ++i) mines[i].lastGetDate = Util::Now();
        return true;
    }
    CheckOpenMine();
    return true;
}

void IceKingdomMineData::CheckOpenMine() {
    // The test uses the predecessor's level, not whether it is open. Mines 1 and 4 are left out
    // because CanOpenMine is true for them unconditionally.
    for (int n : {2, 3, 5, 6}) {
        IceKingdomMineInfo& mine = mines[n - 1];
        if (!mine.IsOpenMine() && mine.CanOpenMine()) mine.SetOpenMine();
    }
}

void IceKingdomMineData::HellFireMinerRefund() {
    const int server = DataManager::settedMainServer;
    if (server == 1 || server == 20) return;
    // Summed before the reset below erases the miners. Mine 4 counts its second miner only, mines
    // 5 and 6 every allocated one: a second miner in mine 4 and two in mine 5 give 1000 + 2 * 2000
    // = 5000.
    int64_t total = 0;
    IceKingdomMineInfo& mine4 = mines[3];
    if (mine4.allocatedMiner.size() > 1 && mine4.allocatedMiner[1].allocated) total += mine4.GetNeedForJewelAmountForAddMiner();
    for (int n : {5, 6})
        total += int64_t{mines[n - 1].GetAllocatedMinerCount()} * mines[n - 1].GetNeedForJewelAmountForAddMiner();
    if (total > 0) {
        // The full total is paid in both currencies, so 5000 means 5000 jewels and 5000 honor
        // points.
        std::vector<AssetInfoClass> refund(2);
        refund[0].assetType = eAssetType::Jewel;
        refund[0].amount = total;
        refund[1].assetType = eAssetType::HonorPoint;
        refund[1].amount = total;
        Util::SendMail("HellFire Miner Refund", refund);
    }
    mine4.lastGetDate.clear();
    mine4.exp = 0;
    // Mine 4 keeps its first miner, which the sum leaves out, so a second run straight afterwards
    // finds a total of 0 and sends no mail.
    mine4.allocatedMiner.assign(IceKingdomMineInfo::MINERS_PER_MINE, IceKingdomMinerInfoClass{});
    mine4.allocatedMiner[0].allocated = true;
    for (int n : {5, 6}) {
        IceKingdomMineInfo& mine = mines[n - 1];
        mine.lastGetDate.clear();
        mine.isOpen = false;
        mine.exp = 0;
        mine.allocatedMiner.assign(IceKingdomMineInfo::MINERS_PER_MINE, IceKingdomMinerInfoClass{});
    }
    DataManager::Instance()->ForceSaveData(true, false, false);
}
