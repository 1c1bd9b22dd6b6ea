/*
 * Defines each enumeration from one X list of name and number pairs, which CODEC_ENUM receives
 * together with the type name and int. Since the names are what travels, renaming a member changes
 * the wire format even if its number stays. The numbers are written out, so a member put in before
 * a closing Max needs Max raised by hand: ePvPType runs from 0 to 7 and has Max at 8. Number order
 * is not always rank order: eRankGrade climbs from Bronze2 to Challenger, but ePvPType has
 * ExpertDaily at 3 before IntermediateDaily at 4.
 */
#pragma once
// The small enumerations carried by the wire records (replies, requests and the save's wire bases).
// They travel as their member names.
#include "codec/Enum.h"

// X is a parameter, so whoever expands the list decides what each pair turns into; an X that
// writes name = number, for example, would give Error = 0, Ok = 1 and so on. Names and numbers
// therefore have a single source, and a new member is added in the list alone.
#define VERSION_COMPARE_RESULT_TYPE_LIST(X) X(Error, 0) X(Ok, 1) X(HaveToDownload, 2) X(ShallYouDownload, 3) X(Change, 4)
// Zero is Error here, so a zero-initialised value reads as a failure. That is not a rule for the
// other types: eResultLevelUpResult has Ok at 0 and Error at 2, and eCouponResult has Ok at 5, so
// results must be compared by name and not tested against zero.
CODEC_ENUM(eVersionCompareResultType, int, VERSION_COMPARE_RESULT_TYPE_LIST)

#define SYSTEM_OS_LIST(X) X(Android, 0) X(iOS, 1) X(Window, 2) X(Mac, 3)
CODEC_ENUM(eSystemOS, int, SYSTEM_OS_LIST)

#define COUPON_RESULT_LIST(X) X(NotTerm, 0) X(NotValid, 1) X(Expired, 2) X(Used, 3) X(Overlap, 4) X(Ok, 5)
CODEC_ENUM(eCouponResult, int, COUPON_RESULT_LIST)

#define BATTLE_RESULT_LIST(X) X(Lose, 0) X(Win, 1)
CODEC_ENUM(eBattleResult, int, BATTLE_RESULT_LIST)

#define RANK_GRADE_LIST(X) \
    X(Bronze2, 0) X(Bronze1, 1) X(Silver2, 2) X(Silver1, 3) X(Gold2, 4) X(Gold1, 5) X(Platinum, 6) \
    X(Diamond, 7) X(Master, 8) X(Challenger, 9)
CODEC_ENUM(eRankGrade, int, RANK_GRADE_LIST)

#define PVP_TYPE_LIST(X) \
    X(Normal, 0) X(Season, 1) X(BeginnerDaily, 2) X(ExpertDaily, 3) X(IntermediateDaily, 4) \
    X(TotalServerPvP, 5) X(MasterDaily, 6) X(ProDaily, 7) X(Max, 8)
CODEC_ENUM(ePvPType, int, PVP_TYPE_LIST)

#define GUILD_BATTLE_TYPE_LIST(X) X(Normal, 0) X(RepresentativeHero, 1) X(Elite, 2) X(GuildExperience, 3) X(Max, 4)
CODEC_ENUM(eGuildBattleType, int, GUILD_BATTLE_TYPE_LIST)

#define GUILD_EXPERIENCE_LOG_TYPE_LIST(X) \
    X(MemberAttendance, 0) X(MemberAttendance5, 1) X(MemberAttendance10, 2) X(MemberAttendance20, 3) \
    X(MemberGuildBattleWin, 4) X(ResearchCompleted, 5)
CODEC_ENUM(eGuildExperienceLogType, int, GUILD_EXPERIENCE_LOG_TYPE_LIST)

#define EVENT_TYPE_LIST(X) X(Reinforce, 0) X(StageClear, 1) X(ItemGet, 2) X(Rebirth, 3) X(Dungeon, 4) X(WorldMapDungeon, 5)
CODEC_ENUM(eEventType, int, EVENT_TYPE_LIST)

#define EVENT_RESULT_LIST(X) X(None, 0) X(ReinforceSuccess, 1) X(ReinforceFail, 2)
CODEC_ENUM(eEventResult, int, EVENT_RESULT_LIST)

#define CHAT_TYPE_LIST(X) X(Normal, 0) X(Guild, 1) X(Whisper, 2)
CODEC_ENUM(eChatType, int, CHAT_TYPE_LIST)

#define REQUEST_GUILD_JOIN_RESULT_LIST(X) X(SuccessJoinImmediately, 0) X(SuccessRequestJoin, 1) X(Error, 2)
CODEC_ENUM(eRequestGuildJoinResult, int, REQUEST_GUILD_JOIN_RESULT_LIST)

#define REQUEST_GUILD_REQUEST_JOIN_DECISION_RESULT_LIST(X) X(SuccessAccept, 0) X(SuccessDenial, 1) X(Error, 2)
CODEC_ENUM(eRequestGuildRequestJoinDecisionResult, int, REQUEST_GUILD_REQUEST_JOIN_DECISION_RESULT_LIST)

#define RESULT_LEVEL_UP_RESULT_LIST(X) X(Ok, 0) X(NotEnoughGuildPoint, 1) X(Error, 2)
CODEC_ENUM(eResultLevelUpResult, int, RESULT_LEVEL_UP_RESULT_LIST)

// The cells of the 3 by 3 formation.
#define UNIT_POSITION_LIST(X) \
    X(None, 0) X(A, 1) X(B, 2) X(C, 3) X(D, 4) X(E, 5) X(F, 6) X(G, 7) X(H, 8) X(I, 9) X(Max, 10)
CODEC_ENUM(eUnitPosition, int, UNIT_POSITION_LIST)

#define BATTLE_LOG_TYPE_LIST(X) X(Attack, 0) X(Defence, 1)
CODEC_ENUM(eBattleLogType, int, BATTLE_LOG_TYPE_LIST)

#define USER_INFO_TYPE_LIST(X) X(Normal, 0) X(Island, 1)
CODEC_ENUM(eUserInfoType, int, USER_INFO_TYPE_LIST)

#define MARKET_TYPE_LIST(X) X(GooglePlay, 0) X(AppStore, 1) X(OneStore, 2)
CODEC_ENUM(eMarketType, int, MARKET_TYPE_LIST)

#define VALIDATE_RESULT_LIST(X) X(Pass, 0) X(NotPass, 1)
CODEC_ENUM(eValidateResult, int, VALIDATE_RESULT_LIST)

#define PURCHASE_RESULT_LIST(X) X(Purchased, 0) X(Cancelled, 1)
CODEC_ENUM(ePurchaseResult, int, PURCHASE_RESULT_LIST)

#define RESEARCH_TYPE_LIST(X) X(Master, 0) X(User, 1)
CODEC_ENUM(eResearchType, int, RESEARCH_TYPE_LIST)

#define ISLAND_TICKET_TYPE_LIST(X) X(Battle, 0) X(Participant, 1)
CODEC_ENUM(eIslandTicketType, int, ISLAND_TICKET_TYPE_LIST)

#define LEAVE_GUILD_TYPE_LIST(X) X(Self, 0) X(Banishment, 1)
CODEC_ENUM(eLeaveGuildType, int, LEAVE_GUILD_TYPE_LIST)

