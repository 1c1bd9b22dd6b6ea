/*
 * Holds the values a caller fills in before one of these requests is sent; ToJson then gives the
 * JSON text of the record. CODEC_RECORD names the members for the codec, so a new member has to be
 * added there as well as declared. Numbers start at 0 and enums at their zero value, so a field
 * the caller forgets is not noticed here.
 */
#pragma once
// Request records of the PvP, ranking and battle-record requests.
#include <optional>
#include <string>

#include "codec/Record.h"
#include "server/WireEnums.h"

// SearchPvP.
struct RequestSearchPvPClass {
    std::string userID;
    ePvPType pvpType{};

    std::string ToJson() const;
    CODEC_RECORD(RequestSearchPvPClass, userID, pvpType)
};

// SearchGuildBattle.
struct RequestSearchGuildBattleClass {
    eGuildBattleType battleType{};
    int guildNo{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestSearchGuildBattleClass, battleType, guildNo)
};

// SendPvPWin; also read back to find pvpNo when a failed report is sent again.
struct RequestSendPvPWinClass {
    std::string userID;
    int pvpNo{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestSendPvPWinClass, userID, pvpNo)
};

// SendGuildBattleWin.
struct RequestSendGuildBattleWinClass {
    int guildNo{0};
    int pvpNo{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestSendGuildBattleWinClass, guildNo, pvpNo)
};

// RankingList and StageClearRankingList.
struct RequestRankingClass {
    std::string userID;
    ePvPType pvpType{};
    // Neither page nor seasonCount is range-checked here.
    int page{0};
    int seasonCount{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestRankingClass, userID, pvpType, page, seasonCount)
};

// GuildRankingList.
struct RequestGuildRankingClass {
    int guildNo{0};
    eGuildBattleType battleType{};
    int page{0};
    int seasonCount{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestGuildRankingClass, guildNo, battleType, page, seasonCount)
};

// GetUserInfo.
struct RequestUserInfoClass {
    int mainServer{0};
    int userNo{0};
    eUserInfoType userInfoType{};

    std::string ToJson() const;
    CODEC_RECORD(RequestUserInfoClass, mainServer, userNo, userInfoType)
};

// BattleLogList.
struct RequestBattleLogClass {
    // Optional, unlike the userID of the other records: an unset value stays distinct from an
    // empty string, so a caller without an ID leaves it unset.
    std::optional<std::string> userID;
    eBattleLogType logType{};

    std::string ToJson() const;
    CODEC_RECORD(RequestBattleLogClass, userID, logType)
};

// GuildBattleLogList.
struct RequestGuildBattleLogClass {
    int guildNo{0};
    eBattleLogType logType{};

    std::string ToJson() const;
    CODEC_RECORD(RequestGuildBattleLogClass, guildNo, logType)
};

// DoRespect.
struct RequestDoRespectClass {
    // Both members are plain ints, so code that swaps them still compiles.
    int userNo{0};
    int respectTargetUserNo{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestDoRespectClass, userNo, respectTargetUserNo)
};

// RequestBasementDungeonEnemy.
struct RequestBasementDungeonEnemy {
    int myRealMaxClearStage{0};
    int stage{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestBasementDungeonEnemy, myRealMaxClearStage, stage)
};
