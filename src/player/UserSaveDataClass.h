#pragma once
// The saved player record in its two forms: the live record the game reads and changes
// (UserSaveDataClass) and the plain JSON form the save carries (UserSaveDataOrgClass). Both hold the same
// members with the same defaults; only the JSON form has a member list, in the save's order.
#include <cstdint>
#include <string>
#include <vector>

#include "codec/Record.h"
#include "battle/eStageMode.h"
#include "server/PvPRecords.h"

// type, name, default; in the order of the saved JSON object.
#define USER_SAVE_DATA_MEMBERS(X)                                            \
    X(int, no, 0)                                                            \
    X(int64_t, dataVer, 0)                                                   \
    X(std::string, userID, )                                                 \
    X(std::string, nickName, )                                               \
    X(bool, settingNickname, false)                                          \
    X(eRankGrade, badgeLevel, eRankGrade::Bronze2)                           \
    X(int, portraitIndex, 0)                                                 \
    X(int, currentStageLevel, 1)                                             \
    X(int, maxStageLevel, 1)                                                 \
    X(int, realMaxStageLevel, 1)                                             \
    X(int, newStageClearCount, 0)                                            \
    X(std::vector<int64_t>, asset, (std::vector<int64_t>(8, 0)))             \
    X(int, expandedInventoryRow, 0)                                          \
    X(int, expandedStorageRow, 0)                                            \
    X(int, expandedRuneInventoryCol, 0)                                      \
    X(int, expandedArtifactRow, 0)                                           \
    X(std::string, dungeonTicketCrateTime, )                                 \
    X(int, maxDungeonTicketCount, 2)                                         \
    X(std::string, pvpTicketCrateTime, )                                     \
    X(int, maxPvPTicketCount, 2)                                             \
    X(std::string, lastSaveTime, )                                           \
    X(std::string, finishSpeedTime, )                                        \
    X(std::string, finish3xSpeedTime, )                                      \
    X(std::string, dailyJewelPackageFinishTime, )                            \
    X(std::string, liteDailyJewelPackageFinishTime, )                        \
    X(std::string, respectTime, )                                            \
    X(std::string, finishAutoLevelUpTime, )                                  \
    X(std::string, finishAutoExtractTime, )                                  \
    X(std::string, finishGoldBuffTime, )                                     \
    X(int, levelUpPower, 1)                                                  \
    X(int, heroLevelGrade, 1)                                                \
    X(int, autoLevelUpTotalHour, 0)                                          \
    X(int, autoExtractTotalHour, 0)                                          \
    X(int, respectCount, 0)                                                  \
    X(bool, showPrologue, false)                                             \
    X(std::string, language, )                                               \
    X(std::string, useDeviceModel, )                                         \
    X(int, activeRuneSlot, 0)                                                \
    X(std::string, saveToken, )                                              \
    X(int, storeResetDay, 0)                                                 \
    X(int, attendanceCount, 1)                                               \
    X(bool, canGetTodayAttendanceReward, false)                              \
    X(std::string, location, )                                               \
    X(std::string, communityLang, )                                          \
    X(int, representationHeroIndex, 0)                                       \
    X(int, representationHeroID, 0)                                          \
    X(int, guildNo, 0)                                                       \
    X(std::string, guildName, )                                              \
    X(int, guildMark, 0)                                                     \
    X(bool, forceSaveToServer, false)                                        \
    X(std::string, dailyInfinityDungeonDate, )                               \
    X(int, server, 0)                                                        \
    X(int, teamFormatinoIndex, 0)                                            \
    X(bool, participateIsland, false)                                        \
    X(int, islandTicket, 0)                                                  \
    X(int, islandTicketPurchase, 0)                                          \
    X(int, islandParticipantTicket, 0)                                       \
    X(int, islandParticipantTicketPurchase, 0)                               \
    X(std::string, islandShieldTime, )                                       \
    X(int, expandedIslandStorageRow, 0)                                      \
    X(std::string, islandLastGetItemTime, )                                  \
    X(eStageMode, currentStageMode, eStageMode::Forest)                      \
    X(int, iceCurrentStageLevel, 1)                                          \
    X(int, iceMaxStageLevel, 1)                                              \
    X(int, iceRealMaxStageLevel, 1)                                          \
    X(int, hellCurrentStageLevel, 1)                                         \
    X(int, hellMaxStageLevel, 1)                                             \
    X(int, hellRealMaxStageLevel, 1)                                         \
    X(int, expandedMaterialStorageRow, 0)                                    \
    X(std::string, dailyMaterialDungeonDate, )                               \
    X(std::string, dailyBasementDungeonDate, )                               \
    X(int, limitReinforceLevel, 0)                                           \
    X(MyPvPInfoClass, myPvPInfo, )

#define USER_SAVE_DATA_DECLARE_MEMBER(type, name, def) type name{def};

class UserSaveDataClass;

// The JSON form: what the save record carries.
struct UserSaveDataOrgClass {
    USER_SAVE_DATA_MEMBERS(USER_SAVE_DATA_DECLARE_MEMBER)

    void SetData(const UserSaveDataClass& data);

    CODEC_RECORD(UserSaveDataOrgClass, no, dataVer, userID, nickName, settingNickname, badgeLevel, portraitIndex,
                 currentStageLevel, maxStageLevel, realMaxStageLevel, newStageClearCount, asset, expandedInventoryRow,
                 expandedStorageRow, expandedRuneInventoryCol, expandedArtifactRow, dungeonTicketCrateTime,
                 maxDungeonTicketCount, pvpTicketCrateTime, maxPvPTicketCount, lastSaveTime, finishSpeedTime,
                 finish3xSpeedTime, dailyJewelPackageFinishTime, liteDailyJewelPackageFinishTime, respectTime,
                 finishAutoLevelUpTime, finishAutoExtractTime, finishGoldBuffTime, levelUpPower, heroLevelGrade,
                 autoLevelUpTotalHour, autoExtractTotalHour, respectCount, showPrologue, language, useDeviceModel,
                 activeRuneSlot, saveToken, storeResetDay, attendanceCount, canGetTodayAttendanceReward, location,
                 communityLang, representationHeroIndex, representationHeroID, guildNo, guildName, guildMark,
                 forceSaveToServer, dailyInfinityDungeonDate, server, teamFormatinoIndex, participateIsland,
                 islandTicket, islandTicketPurchase, islandParticipantTicket, islandParticipantTicketPurchase,
                 islandShieldTime, expandedIslandStorageRow, islandLastGetItemTime, currentStageMode,
                 iceCurrentStageLevel, iceMaxStageLevel, iceRealMaxStageLevel, hellCurrentStageLevel,
                 hellMaxStageLevel, hellRealMaxStageLevel, expandedMaterialStorageRow, dailyMaterialDungeonDate,
                 dailyBasementDungeonDate, limitReinforceLevel, myPvPInfo)
};

// The live record. Invariants: asset has exactly ASSET_COUNT entries; the ticket caps lie within
// 0..MAX_TICKET_CAP.
class UserSaveDataClass {
public:
    static constexpr int ASSET_COUNT = 8;
    static constexpr int MAX_TICKET_CAP = 7;

    USER_SAVE_DATA_MEMBERS(USER_SAVE_DATA_DECLARE_MEMBER)

    // The live record counts attendance from 0 until a record is loaded.
    UserSaveDataClass() { attendanceCount = 0; }
    virtual ~UserSaveDataClass() = default;

    // Copies a loaded JSON form in, mending what would break the invariants: the asset array is cut or
    // padded to eight entries, the ticket caps are kept within 0..7.
    void SetData(const UserSaveDataOrgClass& data);
    std::string ToJson() const;  // the record's JSON text, members in the save's order
    // Reads a saved JSON text: missing members take the JSON form's defaults. False with a reason, the
    // record unchanged, when the text is malformed, a member has the wrong type or a time member holds a
    // text that is not a time.
    bool LoadJson(const std::string& text, std::string* error = nullptr);
    void IncreaseDataVersion() { ++dataVer; }
};

#undef USER_SAVE_DATA_DECLARE_MEMBER
