#pragma once
// The root of one player's state: one member per data part, the stage progress of the three stage modes,
// the representative hero, local mail, the profile values windows show, the stored assets and the rules
// that read the state (drops, rebirth, daily dungeons, island tickets, attendance, reinforce limit, slot
// prices, time away, automation).
#include <cstdint>
#include <string>
#include <vector>

#include "battlemenu/DungeonData.h"
#include "guild/UserGuildData.h"
#include "items/eItemQuality.h"
#include "player/UserArtifactData.h"
#include "player/UserCharacterData.h"
#include "player/UserInventoryData.h"
#include "player/UserMaterialStorageData.h"
#include "player/SaveData.h"
#include "player/UserRuneInventoryData.h"
#include "player/UserSaveData.h"
#include "player/UserStorageData.h"
#include "player/eAssetType.h"
#include "quests/ArchivementData.h"
#include "quests/DailyQuestData.h"
#include "quests/MissionData.h"
#include "quests/QuestData.h"
#include "battle/eStageMode.h"
#include "server/eLoadingDataResult.h"
#include "server/iWWWResult.h"
#include "social/MailData.h"
#include "store/SpecialMarketData.h"
#include "store/StoreData.h"
#include "worldmap/IceKingdomMineData.h"
#include "worldmap/WorldMapMinerData.h"
#include "worldmap/WorldMapNPCData.h"
#include "worldmapmodes/IslandData.h"
#include "worldmapmodes/IslandStorageData.h"
#include "worldmapmodes/WorldMapDungeonData.h"

// A boss-stage achievement and the stage mode whose stages count for it.
struct ClearBossRewardInfo {
    eStageMode stageMode{};
    eArchivementID archivementID{};
};

class UserData : public iWWWResult {
public:
    // ---- data parts, in the order they are created
    UserSaveData userSaveData;
    UserCharacterData userCharacterData{this};
    UserInventoryData userInventoryData;
    UserStorageData userStorageData;
    UserRuneInventoryData userRuneInventoryData{this};
    UserArtifactData userArtifactData;
    DungeonData dungeonData;
    QuestData questData;
    StoreData storeData;
    MailData mailData;
    ArchivementData archivementData{this};
    MissionData missionData;
    WorldMapDungeonData worldMapDungeonData;
    WorldMapNPCData worldMapNPCData;
    SpecialMarketData specialMarketData;
    WorldMapMinerData worldMapMinerData;
    UserGuildData userGuildData;
    DailyQuestData dailyQuestData{this};
    IslandData islandData{this};  // the island season; not saved
    IslandStorageData islandStorageData{this};
    UserMaterialStorageData materialStorageData;
    IceKingdomMineData iceKingdomMineData;

    ::SaveData saveData;  // the writer and reader of the save record

    eLoadingDataResult initLoadUserDataResult = eLoadingDataResult::Loading;
    bool saved = false;             // the server accepted the last save
    bool needToShowResult = false;  // the running save shows its result
    // Booster ends and last save time exactly as loaded, for the offline result.
    std::string before2XSpeedTime, before3XSpeedTime, beforeGoldTime, beforeLastSaveTime;
    std::vector<ClearBossRewardInfo> checkClearBossReward;

    UserData();
    // Another player's state: the defaults with that record's profile, heroes and runes applied.
    explicit UserData(const SaveDataClass& record);
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    void Init();
    void Update();       // one unpaused fixed step
    void ForceUpdate();  // every fixed step once the game runs, paused or not
    // ---- load and save
    void LoadData();  // asks the server for this account's save record
    // Starts a save: the connection check, then the upload. False (nothing sent) when it may not start:
    // the load has not succeeded, the game is not initialised, it is paused (unless passCheckPause) or a
    // system popup is open.
    bool SaveData(bool passCheckPause, bool needToShowResult, bool forceSaveToServer);
    // The replies of the load, the connection check and the upload.
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    // ---- stage progress; every read is at least 1, a mode outside the three reads 1 and is not written
    int GetCurrentStageLevel(eStageMode stageMode) const;
    int GetClearedMaxStageLevel(eStageMode stageMode) const;
    int GetClearedRealMaxStageLevel(eStageMode stageMode) const;
    void SetClearedCurrentStageLevel(eStageMode stageMode, int level);
    void SetClearedMaxStageLevel(eStageMode stageMode, int level);
    void SetClearedRealMaxStageLevel(eStageMode stageMode, int level);
    void SetClearedStageLevel(int stageLevel);  // a cleared stage of the driver's current mode
    void ResetMaxStageLevel();                  // rebirth: cleared max of every mode back to 1
    eStageMode GetStageMode() const { return userSaveData.currentStageMode; }
    void SetStageMode(eStageMode mode) { userSaveData.currentStageMode = mode; }

    // ---- head hero and profile values
    eUnitID GetHeadHeroID() const;
    UserCharacterInfo* GetHeadHero() const;
    int GetAllocatedHeroCount() const;
    // Sum of the battle powers of the heroes placed in that formation (-1 the one in use).
    int64_t GetTotalBattlePower(eUserInfoType userInfoType, int teamFormationIndex) const;
    int GetUserNo() const { return userSaveData.no; }
    const std::string& GetNickName() const { return userSaveData.nickName; }
    bool IsSettingNickname() const { return userSaveData.settingNickname; }
    int GetPortraitIndex() const { return userSaveData.portraitIndex; }
    int GetLevelUpPower() const { return userSaveData.levelUpPower; }
    int GetRespectCount() const { return userSaveData.respectCount; }
    int GetActiveRuneSlot() const { return userSaveData.activeRuneSlot; }
    bool CanGetAttendanceReward() const { return userSaveData.canGetTodayAttendanceReward; }
    std::string GetPortrait() const;    // the portrait sprite name
    std::string GetBadgeIcon() const;   // the rank icon of the badge grade
    std::string GetBadgeName() const;   // the localised rank name of the badge grade
    void IncreaseLevelUpPower() { ++userSaveData.levelUpPower; }
    void SetActiveRuneSlot(int slot) { userSaveData.activeRuneSlot = slot; }
    std::string GetTotalBattleRecord() const;
    bool IsFinishedShowPrologue() const { return true; }  // the prologue always counts as shown
    void SetFinishedShowPrologue() { userSaveData.showPrologue = true; }
    bool IsParticipantIslandNow() const { return userSaveData.participateIsland; }
    bool IsDominationIslanddNow() const { return islandData.HasMyIsland(); }
    bool IsFinishedSave() const { return saved; }

    // ---- mail
    MailList GetMailList() const { return mailData.GetSortedMailList(); }
    void DeleteMail(const MailInfo& mail) { mailData.RemoveTempMail(mail); }
    void AddMail(MailInfo mail, int day);

    // ---- expanded slot rows (bought one at a time)
    int GetExpandedInventoryRowCount() const { return userSaveData.expandedInventoryRow; }
    int GetExpandedStorageRowCount() const { return userSaveData.expandedStorageRow; }
    int GetExpandedRuneInventoryColCount() const { return userSaveData.expandedRuneInventoryCol; }
    int GetExpandedArtifactRowCount() const { return userSaveData.expandedArtifactRow; }
    int GetExpandedIslandStorageRowCount() const { return userSaveData.expandedIslandStorageRow; }
    int GetExpandedMaterialStorageRowCount() const { return userSaveData.expandedMaterialStorageRow; }
    void IncreaseInventoryRowCount() { ++userSaveData.expandedInventoryRow; }
    void IncreaseStorageRowCount() { ++userSaveData.expandedStorageRow; }
    void IncreaseRuneInventoryCol() { ++userSaveData.expandedRuneInventoryCol; }
    void IncreaseArtifactRowCount() { ++userSaveData.expandedArtifactRow; }
    void IncreaseIslandStorageRowCount() { ++userSaveData.expandedIslandStorageRow; }
    void IncreaseMaterialStorageRowCount() { ++userSaveData.expandedMaterialStorageRow; }

    // ---- ticket caps (the store's cap purchases), kept within 0..7
    void SetMaxDungeonTicket(int count);
    void SetMaxPvPTicket(int count);

    // ---- stored assets: twice the amount (delta already doubled by the data manager)
    void UpdateAsset(eAssetType assetType, int64_t delta);
    int64_t GetAssetAmount(eAssetType assetType) const;

    // ---- drops
    float GetItemDropRate() const;
    float GetMaterialDropRate() const;
    float GetItemDropQualityRate(eItemQuality quality) const;
    float GetItemDropQualityPercentage(eItemQuality quality) const { return GetItemDropQualityRate(quality) * 100.0f; }
    float GetAddWorldDungeonDropRate() const;

    // ---- rebirth
    bool CanRebirth() const;
    int GetAmountRebirthPoint() const;
    static int GetAmountRebirthPoint(int stage);
    int GetAmountJewelForDoubleRebirthPoint() const;

    // ---- daily dungeons (an empty reopening time means open)
    bool CanEnterInfinityDungeon() const { return userSaveData.dailyInfinityDungeonDate.empty(); }
    bool CanEnterMaterialDungeon() const { return userSaveData.dailyMaterialDungeonDate.empty(); }
    bool CanEnterBasementDungeon() const { return userSaveData.dailyBasementDungeonDate.empty(); }
    void CheckResetInfinityDungeon() { CheckReset(userSaveData.dailyInfinityDungeonDate); }
    void CheckResetMaterialDungeon() { CheckReset(userSaveData.dailyMaterialDungeonDate); }
    void CheckResetBasementDungeon() { CheckReset(userSaveData.dailyBasementDungeonDate); }
    float GetRemainProgressForResetInfinityDungeon() const { return ResetProgress(userSaveData.dailyInfinityDungeonDate); }
    float GetRemainProgressForResetMaterialDungeon() const { return ResetProgress(userSaveData.dailyMaterialDungeonDate); }
    float GetRemainProgressForResetBasementDungeon() const { return ResetProgress(userSaveData.dailyBasementDungeonDate); }
    std::string GetRemainTimeForResetInfinityDungeon() const { return ResetLongText(userSaveData.dailyInfinityDungeonDate); }
    std::string GetRemainTimeForResetMaterialDungeon() const { return ResetLongText(userSaveData.dailyMaterialDungeonDate); }
    std::string GetRemainTimeForResetBasementDungeon() const { return ResetLongText(userSaveData.dailyBasementDungeonDate); }
    std::string GetShortRemainTimeForResetInfinityDungeon() const { return ResetShortText(userSaveData.dailyInfinityDungeonDate); }
    std::string GetShortRemainTimeForResetMaterialDungeon() const { return ResetShortText(userSaveData.dailyMaterialDungeonDate); }
    std::string GetShortRemainTimeForResetBasementDungeon() const { return ResetShortText(userSaveData.dailyBasementDungeonDate); }

    // ---- island tickets and shield
    void ConsumeIslandTicket(eIslandTicketType ticketType, bool purchasedTicket);
    void IncreaseIslandTicket(eIslandTicketType ticketType, bool purchased, int increaseAmount);
    void IncreaseIslandPurchasedTicket(eIslandTicketType ticketType, int increaseCount);
    int GetTotalIslandTicketCount(eIslandTicketType ticketType) const;
    bool IsEnoughIslandTicket(eIslandTicketType ticketType) const { return GetTotalIslandTicketCount(ticketType) != 0; }
    void AddShieldTime(int plusHour);
    int GetIslandStorageMaxRowCount() const { return 18 + 6 * userSaveData.expandedIslandStorageRow; }
    int GetMaterialStorageMaxRowCount() const { return 18 + 6 * userSaveData.expandedMaterialStorageRow; }

    // ---- attendance
    static int GetAmountForAttendanceReward(int attendanceCount);

    // ---- reinforce limit
    int GetReinforceLimitLevelValue(int increaseLevel) const;
    int GetReinforceLimitLevel() const;
    bool IsMaxSystemReinforceLevel() const;
    int GetReinforceLevelForUpgradeLimitLevel() const { return GetReinforceLimitLevelValue(0) * 20; }
    int GetTotalReinforceLevel() const;  // S items of the heroes placed in the formation in use
    int GetReinforceLevel(const UserCharacterInfo* hero) const;  // 0 when the hero is not placed
    void IncreaseLimitReinforceLevel();

    // ---- slot expansion prices, in jewels
    int GetAmountForExpandInventorySlot() const;
    int GetAmountForExpandArtifactSlot() const;
    int GetAmountForExpandStorageSlot() const;
    int GetAmountForExpandRuneSlot() const;
    int GetAmountForExpandIslandStorageSlot() const;
    int GetAmountForExpandMaterialStorageSlot() const;

    // ---- time away and automation
    int GetDiffMinRelogin() const;
    static int GetJewelAmountForAutoLevelUp(int increaseHour) { return 20 * increaseHour; }
    static int GetGoldAmountForAutoExtract(int increaseHour) { return 15000 * increaseHour; }
    void IncreaseAutoLevelUpHour(int increaseHour);
    void IncreaseAutoExtractHour(int increaseHour);

private:
    void SendLoad();
    void TakeKeptRecord();  // after the load: the device's newer unsent record over the server's
    bool resendingKept_ = false;  // the kept record goes to the server before the load
    int* StageField(eStageMode stageMode, int which);
    const int* StageField(eStageMode stageMode, int which) const;
    static void CheckReset(std::string& date);
    static float ResetProgress(const std::string& date);
    static std::string ResetLongText(const std::string& date);
    static std::string ResetShortText(const std::string& date);
    void ChangeIslandTicket(eIslandTicketType ticketType, bool purchased, int delta, bool clamp);
};
