#pragma once
// Records of PvP, rankings, battle logs, other players on the world map and the public event feed.
#include <string>
#include <vector>

#include "codec/Record.h"
#include "items/eItemID.h"
#include "items/eItemQuality.h"
#include "player/eAssetType.h"
#include "server/SaveDataClass.h"
#include "server/WireEnums.h"

// Season number and end per PvP ladder; element i is for the ePvPType of value i+1.
struct PvPInfoClass {
    std::vector<int> seasonCount = std::vector<int>(7);
    std::vector<std::string> seasonFinishDate = std::vector<std::string>(7);
    CODEC_RECORD(PvPInfoClass, seasonCount, seasonFinishDate)
};

// The player's rating, rank and grade per ladder; element i is for the ePvPType of value i.
struct MyPvPInfoClass {
    std::vector<int> rating = std::vector<int>(9);
    std::vector<int> ranking = std::vector<int>(9);
    std::vector<eRankGrade> grade = std::vector<eRankGrade>(9);
    int totalBattleWin{0};
    int totalBattleLose{0};
    CODEC_RECORD(MyPvPInfoClass, rating, ranking, grade, totalBattleWin, totalBattleLose)
};

// One reward tier: two assets with their amounts.
struct PvPRewardAsset {
    int tier{0};
    std::vector<eAssetType> asset = std::vector<eAssetType>(2);
    std::vector<int> amount = std::vector<int>(2);
    CODEC_RECORD(PvPRewardAsset, tier, asset, amount)
};

// The reward tiers of one ladder.
struct PvPRewardRanking {
    std::vector<PvPRewardAsset> rewardItem = std::vector<PvPRewardAsset>(10);
    CODEC_RECORD(PvPRewardRanking, rewardItem)
};

// Reply of GetPvPRewardInfo; element i is for the ePvPType of value i+1.
struct PvPRewardInfoClass {
    std::vector<PvPRewardRanking> rankingList = std::vector<PvPRewardRanking>(7);
    CODEC_RECORD(PvPRewardInfoClass, rankingList)
};

// Reply of SearchPvP and RequestBasementDungeonEnemy.
struct SearchPvPResultClass {
    int pvpNo{0};
    SaveDataClass opponent;
    CODEC_RECORD(SearchPvPResultClass, pvpNo, opponent)
};

// One ranking row.
struct RankingInfoClass {
    int mainServer{0};
    int userNo{0};
    ePvPType pvpType{};
    std::string nickName;
    int portraitIndex{0};
    int ranking{0};
    int rating{0};
    eRankGrade rankGrade{};
    CODEC_RECORD(RankingInfoClass, mainServer, userNo, pvpType, nickName, portraitIndex, ranking, rating,
                                   rankGrade)
};

// Reply of RankingList and StageClearRankingList.
struct RankingDataClass {
    RankingInfoClass myRanking;
    std::vector<RankingInfoClass> rankingList;
    int paging{0};
    CODEC_RECORD(RankingDataClass, myRanking, rankingList, paging)
};

// One PvP battle log row.
struct BattleLogInfoClass {
    ePvPType pvpType{};
    int mainServer{0};
    int userNo{0};
    std::string nickname;
    int portraitIndex{0};
    eBattleResult result{};
    std::string date;
    CODEC_RECORD(BattleLogInfoClass, pvpType, mainServer, userNo, nickname, portraitIndex, result, date)
};

// Reply of BattleLogList.
struct BattleLogDataClass {
    std::vector<BattleLogInfoClass> battleLogList;

    std::string ToJson() const;
    CODEC_RECORD(BattleLogDataClass, battleLogList)
};

// One respect given to the player.
struct RespectLogInfoClass {
    int userNo{0};
    std::string userNickName;
    int portrait{0};
    std::string date;
    CODEC_RECORD(RespectLogInfoClass, userNo, userNickName, portrait, date)
};

// Reply of GetRespectLog.
struct RespectLogClass {
    std::vector<RespectLogInfoClass> logList;

    std::string ToJson() const;
    CODEC_RECORD(RespectLogClass, logList)
};

// Reply of RequestSeasonBestUser and RequestStageProgress.
struct SeasonBestUserClass {
    int userNo{0};
    std::string nickname;
    int portrait{0};
    CODEC_RECORD(SeasonBestUserClass, userNo, nickname, portrait)
};

// One other player shown on the world map.
struct ArmyUserInfoClass {
    int slot{0};
    int userNo{0};
    std::string userID;
    std::string nickname;
    int portrait{0};
    int realMaxStage{0};
    int stage{0};
    int badgeLevel{0};
    int clearedStageCount{0};
    std::string getDate;
    CODEC_RECORD(ArmyUserInfoClass, slot, userNo, userID, nickname, portrait, realMaxStage, stage, badgeLevel,
                                    clearedStageCount, getDate)
};

// A stage update of one other player.
struct ArmyUserUpdateInfoClass {
    int userNo{0};
    int stage{0};
    CODEC_RECORD(ArmyUserUpdateInfoClass, userNo, stage)
};

// Reply of RequestOtherStageUserUpdate.
struct ArmyUserUpdateDataClass {
    std::vector<ArmyUserUpdateInfoClass> armyUserList;

    std::string ToJson() const;
    CODEC_RECORD(ArmyUserUpdateDataClass, armyUserList)
};

// Reply of RequestWorldMapBattleFriendList.
struct WorldMapBattleFriendListClass {
    std::vector<SaveDataClass> userSaveDataList;

    std::string ToJson() const;
    CODEC_RECORD(WorldMapBattleFriendListClass, userSaveDataList)
};

// One entry of the public event feed.
struct EventInfoClass {
    int userNo{0};
    std::string userNickName;
    int eventNo{0};
    eEventType eventType{};
    int eventValue{0};
    eEventResult eventResult{};
    eItemID itemID{};
    std::string addData;
    eItemQuality itemQuality{};

    std::string ToJson() const;
    CODEC_RECORD(EventInfoClass, userNo, userNickName, eventNo, eventType, eventValue, eventResult, itemID,
                                 addData, itemQuality)
};

// Reply of GetEventList.
struct EventDataClass {
    std::vector<EventInfoClass> eventInfoList;
    CODEC_RECORD(EventDataClass, eventInfoList)
};
