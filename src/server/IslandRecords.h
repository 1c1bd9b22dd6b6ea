/*
 * Data layouts for the island season: mostly replies, together with one request body and one entry
 * of saved data. Small records are nested by value in larger ones, so IslandAllInfoClass holds a
 * list of islands plus the player's own holding, and the detail reply holds a list of users. Times
 * and dates are kept as text and are not parsed or compared here. Each struct lists its fields
 * again in CODEC_RECORD, and the two lists have to be changed together.
 */
#pragma once
// Records of the resource-island season.
#include <string>
#include <vector>

#include "codec/Record.h"
#include "server/AssetInfoClass.h"
#include "server/SaveDataClass.h"
#include "server/WireEnums.h"

// One island; reply of GetIslandInfo with a body.
struct IslandInfoClass {
    int maximumUserCount{0};
    int currentUserCount{0};
    bool isMine{false};
    // Empty until filled; a reader that parses it has to cope with an empty text.
    std::string getDate;
    CODEC_RECORD(IslandInfoClass, maximumUserCount, currentUserCount, isMine, getDate)
};

// The player's own holding.
struct MyIslandInfoClass {
    // Read this first: while it is false, a default record has level 0 and two empty times, which
    // describe no holding.
    bool hasDomination{false};
    int islandLevel{0};
    std::string dominationTime;
    std::string finishedDominationTime;
    CODEC_RECORD(MyIslandInfoClass, hasDomination, islandLevel, dominationTime, finishedDominationTime)
};

// Reply of GetIslandInfo without a body.
struct IslandAllInfoClass {
    int season{0};
    std::string seasonFinishDate;
    // Uses the same record that is the whole reply when GetIslandInfo has a body, so a change to
    // IslandInfoClass affects both replies.
    std::vector<IslandInfoClass> islandList;
    // Held by value, so it exists even when the player holds nothing; hasDomination tells the two
    // cases apart.
    MyIslandInfoClass myIslandInfo;
    CODEC_RECORD(IslandAllInfoClass, season, seasonFinishDate, islandList, myIslandInfo)
};

// One player on an island.
struct IslandUserInfo {
    int server{0};
    int userNo{0};
    std::string nickname;
    int portrait{0};
    std::string finishedShieldTime;
    std::string getDate;
    CODEC_RECORD(IslandUserInfo, server, userNo, nickname, portrait, finishedShieldTime, getDate)
};

// Reply of GetIslandDetailInfo.
struct IslandDetailInfoClass {
    // Repeats three fields of IslandInfoClass without sharing a base, so a change to one does not
    // reach the other.
    int maximumUserCount{0};
    int currentUserCount{0};
    bool isMine{false};
    std::vector<IslandUserInfo> userList;
    CODEC_RECORD(IslandDetailInfoClass, maximumUserCount, currentUserCount, isMine, userList)
};

// Reply of RequestIslandDomination and SendIslandBattleWin.
struct IslandDominationResultClass {
    bool appliedFreeShield{false};

    std::string ToJson() const;
    CODEC_RECORD(IslandDominationResultClass, appliedFreeShield)
};

// Reply of DoIslandParticipant.
struct IslandParticipantResult {
    bool participant{false};
    bool usedPurchasedTicket{false};
    CODEC_RECORD(IslandParticipantResult, participant, usedPurchasedTicket)
};

// Reply of CheckIslandCanFightWithMonster.
struct IslandRequestedBattleInfoClass {
    bool usedPurchasedTicket{false};

    std::string ToJson() const;
    CODEC_RECORD(IslandRequestedBattleInfoClass, usedPurchasedTicket)
};

// Reply of RequestIslandCanFightWithPlayer.
struct IslandRequestedBattleVsPlayerClass {
    bool usedPurchasedTicket{false};
    // A full save record held by value, so copying this reply copies the opponent's data as well.
    SaveDataClass opponent;
    int battleLogNo{0};

    std::string ToJson() const;
    CODEC_RECORD(IslandRequestedBattleVsPlayerClass, usedPurchasedTicket, opponent, battleLogNo)
};

// One island battle log row.
struct IslandBattleLogInfoClass {
    int islandLevel{0};
    int userNo{0};
    std::string nickname;
    int portraitIndex{0};
    // Starts at enum value 0, so a row that was never filled still carries a result value.
    eBattleResult result{};
    std::string date;
    CODEC_RECORD(IslandBattleLogInfoClass, islandLevel, userNo, nickname, portraitIndex, result, date)
};

// Reply of IslandBattleLogList.
struct IslandBattleLogDataClass {
    std::vector<IslandBattleLogInfoClass> battleLogList;

    std::string ToJson() const;
    CODEC_RECORD(IslandBattleLogDataClass, battleLogList)
};

// Body of SendIslandBattleWin.
struct SendIslandBattleWin {
    // Travels to the server, unlike the replies around it, so the caller has to set these three
    // numbers before ToJson.
    int logNo{0};
    int islandLevel{0};
    int opponentNo{0};

    std::string ToJson() const;
    CODEC_RECORD(SendIslandBattleWin, logNo, islandLevel, opponentNo)
};

// One entry of the island storage save part.
struct IslandStorageInfoClass {
    int season{0};
    int islandLevel{0};
    std::string remainTime;
    // May be empty; the entry still keeps its season, level and remaining time.
    std::vector<AssetInfoClass> assets;

    std::string ToJson() const;
    CODEC_RECORD(IslandStorageInfoClass, season, islandLevel, remainTime, assets)
};
