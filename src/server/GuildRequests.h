/*
 * Plain data holders for the bodies of guild and chat requests. The code that sends a request
 * fills the fields and calls ToJson for the text; BuildGuildForm does so for
 * RequestGuildListClass. CODEC_RECORD repeats the field names for the codec, so a field added to a
 * struct has to be added to its macro list too. The records check nothing and look nothing up:
 * numbers start at 0, flags at false and optional values absent, and whatever the caller leaves
 * alone stays that way.
 */
#pragma once
// Request records of the guild and chat requests.
#include <optional>
#include <string>
#include <vector>

#include "codec/Record.h"
#include "combat/eUnitID.h"
#include "core/eSupportLanguage.h"
#include "server/WireEnums.h"

// RequestGuildList: built by its sending routine.
struct RequestGuildListClass {
    // Filled from build.jsonData in BuildGuildForm. An optional keeps "not set" apart from an
    // empty string, a difference a plain std::string cannot hold.
    std::optional<std::string> search;
    eSupportLanguage language{};

    std::string ToJson() const;
    // The names here must match the members exactly, since the macro refers to them; renaming a
    // member means changing both places.
    CODEC_RECORD(RequestGuildListClass, search, language)
};

// CreateGuild.
struct RequestCreateGuildClass {
    std::optional<std::string> userID;
    std::optional<std::string> guildName;
    std::optional<std::string> guildWelcome;
    int guildMark{0};
    bool joinManual{false};
    // The empty braces give the enum value 0, which is a starting value and not the player's
    // language; the caller has to set it.
    eSupportLanguage language{};

    std::string ToJson() const;
    CODEC_RECORD(RequestCreateGuildClass, userID, guildName, guildWelcome, guildMark, joinManual, language)
};

// ChangeGuild.
struct RequestChangeGuildClass {
    std::optional<std::string> userID;
    int guildNo{0};
    // Both texts can be absent independently of each other, so a caller can set one and leave the
    // other unset.
    std::optional<std::string> guildWelcome;
    std::optional<std::string> guildMessage;
    int guildMark{0};
    bool joinManual{false};

    std::string ToJson() const;
    CODEC_RECORD(RequestChangeGuildClass, userID, guildNo, guildWelcome, guildMessage, guildMark, joinManual)
};

// RequestChatList.
struct RequestChatListClass {
    std::optional<std::string> userID;
    std::optional<std::string> communityLang;
    // Stays 0 until the caller sets the number of a chat line.
    int lastChatNo{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestChatListClass, userID, communityLang, lastChatNo)
};

// RequestGuildJoin.
struct RequestGuildJoinClass {
    // A plain string, unlike the optional userID of the neighbouring records: left unset it is an
    // empty text and cannot be absent.
    std::string userID;
    int guildNo{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestGuildJoinClass, userID, guildNo)
};

// RequestGuildRequestJoinDecision.
struct RequestGuildRequestJoinDecisionClass {
    int guildNo{0};
    int userNo{0};
    // Starts as false, so a decision whose caller forgets this field reads as not accepted.
    bool accept{false};

    std::string ToJson() const;
    CODEC_RECORD(RequestGuildRequestJoinDecisionClass, guildNo, userNo, accept)
};

// RequestGuildChatList.
struct RequestGuildChatListClass {
    std::optional<std::string> userID;
    int guildNo{0};
    // Counts separately from lastChatNo in RequestChatListClass; the two records share no state.
    int lastChatNo{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestGuildChatListClass, userID, guildNo, lastChatNo)
};

// RequestGuildChatSend.
struct RequestGuildChatSendClass {
    std::optional<std::string> userID;
    int guildNo{0};
    std::optional<std::string> message;

    std::string ToJson() const;
    CODEC_RECORD(RequestGuildChatSendClass, userID, guildNo, message)
};

// RequestGuildInfo, RequestGuildResearchInfo, RequestGuildCurrentBattleInfo.
struct RequestGuildInfoClass {
    std::optional<std::string> userID;
    int guildNo{0};
    // Three requests share this record, so a change to its fields alters the body of each of them.
    bool needToForceUpdate{false};

    std::string ToJson() const;
    CODEC_RECORD(RequestGuildInfoClass, userID, guildNo, needToForceUpdate)
};

// RequestLeaveGuild.
struct RequestLeaveGuild {
    int guildNo{0};
    eLeaveGuildType leaveGuildType{};
    // Two separate user IDs, both optional, stand beside the number in userNo. Nothing here ties
    // the three together or checks them against leaveGuildType, so the caller must fill the ones
    // that fit.
    std::optional<std::string> commanderUserID;
    std::optional<std::string> userID;
    int userNo{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestLeaveGuild, guildNo, leaveGuildType, commanderUserID, userID, userNo)
};

// RequestSetGuildMaster.
struct RequestSetGuildMaster {
    int guildNo{0};
    int userNo{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestSetGuildMaster, guildNo, userNo)
};

// RequestGuildRequestJoinList.
struct RequestGuildRequestJoinListClass {
    int guildNo{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestGuildRequestJoinListClass, guildNo)
};

// RequestGuildExperienceLog.
struct RequestGuildExperienceLogClass {
    int guildNo{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestGuildExperienceLogClass, guildNo)
};

// RequestChangeRepresentationHero.
struct RequestChangeRepresentationHeroClass {
    std::optional<std::string> userID;
    int heroSlot{0};
    // Starts at enum value 0, as heroSlot starts at 0; an untouched record therefore still names a
    // slot and a unit value.
    eUnitID heroUnitID{};

    std::string ToJson() const;
    CODEC_RECORD(RequestChangeRepresentationHeroClass, userID, heroSlot, heroUnitID)
};

// RequestGuildResearchLevelUp.
struct RequestGuildResearchLevelUpClass {
    std::optional<std::string> userID;
    int guildNo{0};
    eResearchType researchType{};
    int researchIndex{0};
    // This and needResearchHour are set by the caller; the record does not work them out from
    // researchType and researchIndex.
    int needGuildPointAmount{0};
    int needResearchHour{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestGuildResearchLevelUpClass, userID, guildNo, researchType, researchIndex,
                                                   needGuildPointAmount, needResearchHour)
};

// RequestGuildResearchAbort.
struct RequestGuildResearchAbortClass {
    std::optional<std::string> userID;
    int guildNo{0};
    int researchIndex{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestGuildResearchAbortClass, userID, guildNo, researchIndex)
};

// RequestGuildDetailInfo.
struct RequestGuildDetailInfoClass {
    int guildNo{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestGuildDetailInfoClass, guildNo)
};

// RequestGuildArmy.
struct RequestGuildArmyClass {
    int guildNo{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestGuildArmyClass, guildNo)
};

// RequestGuildMemberFormation.
struct RequestGuildMemberFormationInfoClass {
    // Names a player and not a guild, unlike the records around it.
    int userNo{0};

    std::string ToJson() const;
    CODEC_RECORD(RequestGuildMemberFormationInfoClass, userNo)
};

// RequestGuildBattleActivityLog.
struct RequestGuildBattleActivityLogClass {
    int guildNo{0};
    // Has three states: absent, present but empty, and filled. Code that reads it must test the
    // optional before it touches the vector.
    std::optional<std::vector<int>> guildMemberNo;

    std::string ToJson() const;
    CODEC_RECORD(RequestGuildBattleActivityLogClass, guildNo, guildMemberNo)
};

// RequestSetGuildBattleEliteSquad.
struct RequestSetGuildBattleEliteSquad {
    int guildNo{0};
    // Absent and empty differ here as well: assigning an empty vector makes the list present with
    // no entries.
    std::optional<std::vector<int>> squad;

    std::string ToJson() const;
    CODEC_RECORD(RequestSetGuildBattleEliteSquad, guildNo, squad)
};
