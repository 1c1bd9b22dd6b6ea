#pragma once
// One region mine (1..3 in the ice kingdom, 4..6 in hellfire). Materials accrue by time alone: nothing
// ticks, every question is answered from lastGetDate, the level (from the experience) and the miners.
// One material per miner every mining period (61 - level minutes), up to 48 per miner.
//
// A lastGetDate in the future counts as no time passed.
#include <optional>
#include <string>
#include <vector>

#include "server/SaveRecords.h"
#include "worldmap/MiningItemInfo.h"

class IceKingdomMineData;

class IceKingdomMineInfo : public IceKingdomMineInfoClass {
public:
    static constexpr int STORE_PER_MINER = 48;
    static constexpr int MINERS_PER_MINE = 2;
    static constexpr int MAX_LEVEL = 20;
    static constexpr int OPEN_LEVEL = 5;  // the level the mine before must reach
    static constexpr int MAIL_SIZE = 3;   // rewards per mail of collected materials
    static constexpr int MAIL_DAYS = 7;

    IceKingdomMineData* parent = nullptr;
    IceKingdomMineInfo* parentMine = nullptr;  // must reach level 5 first: mine n - 1 for 2, 3, 5, 6

    void SetMineLevel(int mineLevel);  // the number, and the material table by the chosen main server
    void SetOpenMine();                // open with one miner, counting from now
    bool CanOpenMine() const;
    bool IsOpenMine() const { return isOpen; }
    void AddMiner();  // takes no asset: the add-miner window pays first
    int GetAllocatedMinerCount() const;
    int GetNeedForJewelAmountForAddMiner() const;
    int GetNeedForHonorAmountForAddMiner() const;
    std::string GetMineTitle() const;
    int GetCurrentMineLevel() const { return mineLevel > 3 ? mineLevel - 3 : mineLevel; }  // 1..3 in its town
    int GetLevel() const;
    int GetCurrentExp() const;
    int GetNextLevelUpExp() const;
    float GetProgress() const;
    int GetProgressPercentage() const;
    void SetExp(int value) { exp = value; }
    void DoIncreaseExp(int increaseExp) { exp += increaseExp; }
    int GetMiningMin() const;  // the mining period in minutes at the current level

    int CanGetMiningItemCount() const;  // waiting materials, within the store
    bool IsFull() const;                // also true without miners
    int GetCurrentMaximumStoreCount() const { return GetAllocatedMinerCount() * STORE_PER_MINER; }
    int GetCurrentMiningMin() const;        // minutes spent on the material being mined
    int GetCurrentMiningPercentage() const;  // its progress in per cent, 0 when full

    AssetInfoClass GetItem() const;  // one random draw from the table
    // Draws every waiting material, one entry per item (amounts summed, in order of first appearance);
    // none when nothing waits. With getItem the list is also mailed, three entries a mail, and booked.
    std::optional<std::vector<AssetInfoClass>> GetMiningItem(bool getItem);
    // Books a collection: the experience, and the clock carried over to the material in progress (dropped
    // when the mine is full).
    void SetReceivedMiningItem();
    // Mails collected materials to the player, three entries a mail, under "채광 아이템" for 7 days.
    static void MailMiningItems(const std::vector<AssetInfoClass>& list);
    const std::vector<MiningItemInfo>& GetItemList() const { return itemList; }

private:
    int ElapsedMin() const;    // since lastGetDate, never below 0
    int64_t ElapsedSec() const;
    std::vector<MiningItemInfo> itemList;
};
