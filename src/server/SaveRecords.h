/*
 * Defines plain value records whose defaults describe a new entry and whose members CODEC_RECORD
 * lists for the codec. They nest: a hero holds skills and shared item pointers, a mine its miner
 * slots, a mail or storage box its assets. Levels and counts are not range-checked here, and dates
 * are kept as text that starts empty.
 */
#pragma once
// The wire bases of the data parts of the player's state; the logic classes of the owning subsystems
// derive from them and give the values their meaning.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "codec/Record.h"
#include "combat/eSkillID.h"
#include "combat/eUnitID.h"
#include "server/AssetInfoClass.h"
#include "items/ItemInfoClass.h"
#include "server/WireEnums.h"
#include "worldmap/eNPCID.h"

// One skill of a hero.
struct SkillDataClass {
    eSkillID skillID{};
    int level{0};
    CODEC_RECORD(SkillDataClass, skillID, level)
};

// One hero of the roster. An empty equipment slot holds nothing (null).
struct UserCharacterInfoClass {
    eUnitID unitID{};
    bool purchased{false};
    int grade{1};
    int reinforceLevel{0};
    int levelPower{1};
    int level{1};
    // This and the next two, with islandPosition further down, are stored separately: setting one
    // leaves the others as they were.
    eUnitPosition allPosition{};
    eUnitPosition stagePosition{};
    eUnitPosition pvpPosition{};
    // Ten null slots from the start, so a new record can be filled by index without growing the
    // list; nothing here holds the size at ten later. Copying a hero copies the pointers, so both
    // copies share the same item objects and a change through one shows in the other.
    std::vector<std::shared_ptr<ItemInfoClass>> characterItemList = std::vector<std::shared_ptr<ItemInfoClass>>(10);
    std::vector<SkillDataClass> skillDataList;
    int activeSlotIndex{0};
    // Same size and sharing as characterItemList, but a separate list: filling one does not touch
    // the other.
    std::vector<std::shared_ptr<ItemInfoClass>> characterItemList2 = std::vector<std::shared_ptr<ItemInfoClass>>(10);
    // Fourteen levels, all 0 in a new record.
    std::vector<int> statLevel = std::vector<int>(14);
    int priceGrade{0};
    eUnitPosition islandPosition{};
    bool beforePurchased{false};
    CODEC_RECORD(UserCharacterInfoClass, unitID, purchased, grade, reinforceLevel, levelPower, level,
                                         allPosition, stagePosition, pvpPosition, characterItemList,
                                         skillDataList, activeSlotIndex, characterItemList2, statLevel,
                                         priceGrade, islandPosition, beforePurchased)
};

// Grade and level are 1 even while purchased is false, so only the flag tells whether the entry
// was bought.
struct UserArtifactInfoClass {
    int grade{1};
    int level{1};
    bool purchased{false};
    bool allocated{false};
    CODEC_RECORD(UserArtifactInfoClass, grade, level, purchased, allocated)
};

// The level is 1 even while isOpen is false, so a closed quest is known by the flag and not by its
// level.
struct QuestInfoClass {
    int level{1};
    bool isOpen{false};
    float sumTime{0.0f};
    bool isAuto{false};
    CODEC_RECORD(QuestInfoClass, level, isOpen, sumTime, isAuto)
};

struct DailyQuestInfoClass {
    std::string questDate;
    int questStep{0};
    int questProgress{0};
    int getRewardStep{0};
    bool completed{false};
    CODEC_RECORD(DailyQuestInfoClass, questDate, questStep, questProgress, getRewardStep, completed)
};

// Two separate flags, so a completed mission whose reward is still waiting can be stored as true
// and false.
struct MissionInfoClass {
    bool completed{false};
    bool getReward{false};
    CODEC_RECORD(MissionInfoClass, completed, getReward)
};

struct ArchivementInfoClass {
    int level{1};
    // 64 bits wide, so the running total can pass 2147483647, the limit of a 32-bit int.
    int64_t accumulateCount{0};
    CODEC_RECORD(ArchivementInfoClass, level, accumulateCount)
};

struct StageClearArchivementInfoClass {
    bool claimed{false};
    CODEC_RECORD(StageClearArchivementInfoClass, claimed)
};

// A new record already holds level 1, so the number alone does not tell a new entry from one
// stored at 1.
struct DungeonInfoClass {
    int maxClearLevel{1};
    std::string clearDate;
    CODEC_RECORD(DungeonInfoClass, maxClearLevel, clearDate)
};

struct WorldMapDungeonInfoClass {
    int clearedCount{0};
    std::string lastClearedTime;
    std::string canConvertTime;
    CODEC_RECORD(WorldMapDungeonInfoClass, clearedCount, lastClearedTime, canConvertTime)
};

struct WorldMapMinerInfoClass {
    int mineLevel{1};
    bool purchased{false};
    int level{1};
    CODEC_RECORD(WorldMapMinerInfoClass, mineLevel, purchased, level)
};

// spotIndex starts at 1 and not at 0.
struct WorldMapNPCInfoClass {
    int spotIndex{1};
    int level{1};
    eNPCID allocatedNPC{};
    CODEC_RECORD(WorldMapNPCInfoClass, spotIndex, level, allocatedNPC)
};

// One miner slot of an ice-kingdom mine.
struct IceKingdomMinerInfoClass {
    bool allocated{false};
    CODEC_RECORD(IceKingdomMinerInfoClass, allocated)
};

struct IceKingdomMineInfoClass {
    int mineLevel{0};
    bool isOpen{false};
    int exp{0};
    std::string lastGetDate;
    // Two unallocated slots in a new record. Note that mineLevel starts at 0 here but at 1 in
    // WorldMapMinerInfoClass.
    std::vector<IceKingdomMinerInfoClass> allocatedMiner = std::vector<IceKingdomMinerInfoClass>(2);
    CODEC_RECORD(IceKingdomMineInfoClass, mineLevel, isOpen, exp, lastGetDate, allocatedMiner)
};

// One box of the material temporary storage.
struct UserMaterialStorageInfoClass {
    std::string remainTime;
    std::vector<AssetInfoClass> assets;

    std::string ToJson() const;
    CODEC_RECORD(UserMaterialStorageInfoClass, remainTime, assets)
};

// The two counts are stored apart, so resetting purchaseCount leaves totalPurchaseCount standing.
struct StoreInfoClass {
    std::string useTime;
    int purchaseCount{0};
    std::string purchaseEventDate;
    int totalPurchaseCount{0};
    CODEC_RECORD(StoreInfoClass, useTime, purchaseCount, purchaseEventDate, totalPurchaseCount)
};

struct SpecialMarketDataClass {
    int savedDay{0};
    // Starts empty, unlike the pre-sized lists above, so access by index needs a size check first.
    std::vector<int> purchasedItemList;
    std::string savedDate;  // "yyyy-MM-dd" of the draw; a save without it compares the day only

    std::string ToJson() const;
    CODEC_RECORD(SpecialMarketDataClass, savedDay, purchasedItemList, savedDate)
};

// One mail; also the mails of the heartbeat reply.
struct MailInfoClass {
    std::string title;
    std::vector<AssetInfoClass> assetList;
    std::string remainTime;
    std::string date;
    CODEC_RECORD(MailInfoClass, title, assetList, remainTime, date)
};
