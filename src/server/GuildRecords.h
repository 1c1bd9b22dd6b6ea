#pragma once
// Records of guilds: members, search list, research, guild battles, rankings, attendance and gifts.
#include <cstdint>
#include <string>
#include <vector>

#include "codec/Record.h"
#include "combat/eUnitID.h"
#include "player/eAssetType.h"
#include "server/SaveDataClass.h"
#include "server/WireEnums.h"

// One guild member.
struct GuildUserInfo {
    int index{0};
    int userNo{0};
    std::string userNickName;
    int portraitIndex{0};
    eUnitID representationHeroID{};
    std::string location;
    int realMaxClearStage{0};
    int totalResearchTime{0};
    std::string lastSaveTime;
    CODEC_RECORD(GuildUserInfo, index, userNo, userNickName, portraitIndex, representationHeroID, location,
                                realMaxClearStage, totalResearchTime, lastSaveTime)
};

// The player's guild; base of UserGuildInfo.
struct UserGuildInfoClass {
    int guildNo{0};
    int guildMark{0};
    std::string guildName;
    std::string guildMessage;
    std::string guildWelcome;
    int guildMasterNo{0};
    int64_t guildExperience{0};
    int guildPoint{0};
    bool guildManualJoin{false};
    std::string joinOrCreateTime;
    std::vector<GuildUserInfo> guildMemerList;
    std::vector<int> masterResearchLevel;
    int battleTicketCount{0};
    std::vector<int> eliteSquad;
    
    // The first member with that user number, or nullptr.
    const GuildUserInfo* GetMemberInfo(int userNo) const {
        for (const auto& m : guildMemerList)
            if (m.userNo == userNo) return &m;
        return nullptr;
    }
    CODEC_RECORD(UserGuildInfoClass, guildNo, guildMark, guildName, guildMessage, guildWelcome, guildMasterNo,
                                     guildExperience, guildPoint, guildManualJoin, joinOrCreateTime,
                                     guildMemerList, masterResearchLevel, battleTicketCount, eliteSquad)
};

// One guild of the search list.
struct GuildListInfoClass {
    int no{0};
    std::string guildName;
    int guildMark{0};
    int guildLevel{0};
    std::string guildMasterNickName;
    std::string welcomeText;
    int guildExp{0};
    int guildMemberCount{0};
    bool guildManualJoin{false};
    int guildMasterUserNo{0};
    CODEC_RECORD(GuildListInfoClass, no, guildName, guildMark, guildLevel, guildMasterNickName, welcomeText,
                                     guildExp, guildMemberCount, guildManualJoin, guildMasterUserNo)
};

// Reply of RequestGuildList.
struct GuildListDataClass {
    std::vector<GuildListInfoClass> guildList;
    CODEC_RECORD(GuildListDataClass, guildList)
};

// One guild research line and its level.
struct UserGuildResearchMasterInfoClass {
    int index{0};
    int level{0};
    CODEC_RECORD(UserGuildResearchMasterInfoClass, index, level)
};

// One member's research entry.
struct UserGuildResearchUserLogInfoClass {
    int userNo{0};
    std::string nickname;
    int portraitIndex{0};
    int researchIndex{0};
    std::string startResearchTime;
    std::string finishResearchTime;
    CODEC_RECORD(UserGuildResearchUserLogInfoClass, userNo, nickname, portraitIndex, researchIndex,
                                                    startResearchTime, finishResearchTime)
};

// One research line as the members advance it.
struct UserGuildResearchUserInfoClass {
    int index{0};
    int exp{0};
    std::string startResearchTime;
    std::vector<UserGuildResearchUserLogInfoClass> logList;
    CODEC_RECORD(UserGuildResearchUserInfoClass, index, exp, startResearchTime, logList)
};

// Reply of RequestGuildDetailInfo.
struct GuildDetailInfoClass {
    std::string guildName;
    int guildMark{0};
    int guildMasterNo{0};
    int guildExp{0};
    std::vector<GuildUserInfo> memberList;
    std::vector<UserGuildResearchMasterInfoClass> masterResearchList;
    std::vector<UserGuildResearchUserInfoClass> userResearchList;
    std::vector<int> eliteSquad;
    CODEC_RECORD(GuildDetailInfoClass, guildName, guildMark, guildMasterNo, guildExp, memberList,
                                       masterResearchList, userResearchList, eliteSquad)
};

// Reply of RequestGuildRequestJoinList.
struct GuildRequestJoinListClass {
    std::vector<GuildUserInfo> userList;
    CODEC_RECORD(GuildRequestJoinListClass, userList)
};

// Reply of RequestGuildJoin.
struct RequestGuildJoinResultClass {
    eRequestGuildJoinResult result{};
    CODEC_RECORD(RequestGuildJoinResultClass, result)
};

// Reply of RequestGuildRequestJoinDecision.
struct RequestGuildRequestJoinDecisionResultClass {
    eRequestGuildRequestJoinDecisionResult result{};
    CODEC_RECORD(RequestGuildRequestJoinDecisionResultClass, result)
};

// One guild experience log entry.
struct GuildExperienceLogClass {
    int userNo{0};
    std::string nickname;
    eGuildExperienceLogType guildExpLogType{};
    std::string logTime;
    CODEC_RECORD(GuildExperienceLogClass, userNo, nickname, guildExpLogType, logTime)
};

// Reply of RequestGuildExperienceLog.
struct GuildExperienceLogDataClass {
    std::vector<GuildExperienceLogClass> logList;
    CODEC_RECORD(GuildExperienceLogDataClass, logList)
};

// Reply of RequestGuildResearchInfo.
struct UserGuildResearchInfoClass {
    std::vector<UserGuildResearchMasterInfoClass> masterResearchList;
    std::vector<UserGuildResearchUserInfoClass> userResearchList;
    CODEC_RECORD(UserGuildResearchInfoClass, masterResearchList, userResearchList)
};

// Reply of RequestGuildResearchLevelUp.
struct GuildResearchLevelUpResultClass {
    eResultLevelUpResult result{};
    int remainGuildPoint{0};
    std::string startResearchTime;
    CODEC_RECORD(GuildResearchLevelUpResultClass, result, remainGuildPoint, startResearchTime)
};

// Season number and end per guild battle kind; element i is for the eGuildBattleType of value i+1.
struct GuildBattleInfoClass {
    std::vector<int> seasonCount = std::vector<int>(3);
    std::vector<std::string> seasonFinishDate = std::vector<std::string>(3);
    CODEC_RECORD(GuildBattleInfoClass, seasonCount, seasonFinishDate)
};

// One guild reward tier.
struct GuildBattleRewardAsset {
    int tier{0};
    int guildPointAmount{0};
    std::vector<eAssetType> asset = std::vector<eAssetType>(1);
    std::vector<int> amount = std::vector<int>(1);
    CODEC_RECORD(GuildBattleRewardAsset, tier, guildPointAmount, asset, amount)
};

// The tiers of one guild battle kind.
struct GuildBattleRewardRanking {
    std::vector<GuildBattleRewardAsset> rewardItem = std::vector<GuildBattleRewardAsset>(10);
    CODEC_RECORD(GuildBattleRewardRanking, rewardItem)
};

// Reply of GetGuildBattleRewardInfo; element i is for the eGuildBattleType of value i+1.
struct GuildBattleRewardInfoClass {
    std::vector<GuildBattleRewardRanking> rankingList = std::vector<GuildBattleRewardRanking>(3);
    CODEC_RECORD(GuildBattleRewardInfoClass, rankingList)
};

// Reply of RequestGuildCurrentBattleInfo; element i is for the eGuildBattleType of value i.
struct GuildCurrentBattleInfoClass {
    int totalWin{0};
    int totalLose{0};
    std::vector<eRankGrade> rankGrade = std::vector<eRankGrade>(4);
    std::vector<int> rankRating = std::vector<int>(4);
    std::vector<int> rankRanking = std::vector<int>(4);
    CODEC_RECORD(GuildCurrentBattleInfoClass, totalWin, totalLose, rankGrade, rankRating, rankRanking)
};

// A guild formation; body of SaveGuildBattlePosition and SaveGuildDefaultBattlePosition.
struct GuildArmyPositionInfoClass {
    std::vector<int> positionList;

    std::string ToJson() const;
    CODEC_RECORD(GuildArmyPositionInfoClass, positionList)
};

// Reply of RequestGuildArmy.
struct GuildArmyInfoClass {
    std::vector<SaveDataClass> ally;
    GuildArmyPositionInfoClass guildDefaultDefencePosition;
    GuildArmyPositionInfoClass position;
    CODEC_RECORD(GuildArmyInfoClass, ally, guildDefaultDefencePosition, position)
};

// Reply of RequestGuildMemberFormation.
struct GuildMemberFormationInfoClass {
    GuildArmyPositionInfoClass position;
    CODEC_RECORD(GuildMemberFormationInfoClass, position)
};

// Reply of SearchGuildBattle.
struct SearchGuildBattleResultClass {
    int pvpNo{0};
    int guildNo{0};
    int guildMark{0};
    std::string guildName;
    int64_t guildExperience{0};
    std::vector<SaveDataClass> ally;
    std::vector<SaveDataClass> opponent;
    GuildArmyPositionInfoClass opponentPosition;
    CODEC_RECORD(SearchGuildBattleResultClass, pvpNo, guildNo, guildMark, guildName, guildExperience, ally,
                                               opponent, opponentPosition)
};

// The attacker of a guild battle.
struct GuildBattleLogUserInfo {
    int userNo{0};
    std::string nickname;
    CODEC_RECORD(GuildBattleLogUserInfo, userNo, nickname)
};

// One guild battle log row.
struct GuildBattleLogInfoClass {
    eGuildBattleType battleType{};
    int guildNo{0};
    std::string guildName;
    int guildMark{0};
    eBattleResult result{};
    std::string date;
    GuildBattleLogUserInfo attacker;
    CODEC_RECORD(GuildBattleLogInfoClass, battleType, guildNo, guildName, guildMark, result, date, attacker)
};

// Reply of GuildBattleLogList.
struct GuildBattleLogDataClass {
    std::vector<GuildBattleLogInfoClass> battleLogList;

    std::string ToJson() const;
    CODEC_RECORD(GuildBattleLogDataClass, battleLogList)
};

// Tickets one member has spent.
struct GuildBattleActivityLogInfoClass {
    int userNo{0};
    int ticket{0};
    CODEC_RECORD(GuildBattleActivityLogInfoClass, userNo, ticket)
};

// Reply of RequestGuildBattleActivityLog.
struct GuildBattleActivityLogDataClass {
    std::vector<GuildBattleActivityLogInfoClass> logList;
    CODEC_RECORD(GuildBattleActivityLogDataClass, logList)
};

// One member's attendance.
struct GuildMemberAttendanceInfoClass {
    int userNo{0};
    bool isAttendance{false};
    CODEC_RECORD(GuildMemberAttendanceInfoClass, userNo, isAttendance)
};

// Reply of RequestGuildAttendanceInfo.
struct GuildAttendanceInfoClass {
    std::vector<GuildMemberAttendanceInfoClass> attendance;
    CODEC_RECORD(GuildAttendanceInfoClass, attendance)
};

// One guild ranking row.
struct GuildRankingInfoClass {
    int guildNo{0};
    int guildMark{0};
    std::string guildName;
    eGuildBattleType battleType{};
    int ranking{0};
    int rating{0};
    eRankGrade rankGrade{};
    CODEC_RECORD(GuildRankingInfoClass, guildNo, guildMark, guildName, battleType, ranking, rating, rankGrade)
};

// Reply of GuildRankingList.
struct GuildRankingDataClass {
    GuildRankingInfoClass myGuildRanking;
    std::vector<GuildRankingInfoClass> rankingList;
    int paging{0};
    CODEC_RECORD(GuildRankingDataClass, myGuildRanking, rankingList, paging)
};

// One gift to one member, element of the SendGuildGift request record.
struct SendGuildGiftInfo {
    int userNo{0};
    eAssetType assetType{};
    int amount{0};
    CODEC_RECORD(SendGuildGiftInfo, userNo, assetType, amount)
};
