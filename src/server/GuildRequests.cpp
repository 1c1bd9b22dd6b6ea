/*
 * Fills the form of a guild request and turns the guild and chat request records into JSON text.
 * BuildGuildForm switches on build.apiType: the guild list and two requests that carry a guild
 * number get their fields here, and the remaining types go on to BuildCommonForm. Only the guild
 * list has its record built here; the other two pass on text that is already in build.jsonData.
 * The ToJson bodies keep no state and can be called in any order.
 */
#include "server/GuildRequests.h"

#include "codec/Json.h"
#include "core/Locale.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/WWWFormBuild.h"

void BuildGuildForm(WWWFormBuild& build) {
    using T = eServerAPIType;
    switch (build.apiType) {
        case T::RequestGuildList: {
            RequestGuildListClass request;
            // For this type jsonData holds the bare search text, not finished JSON. It becomes one
            // field of the record, and "Data" gets the JSON of the whole record, whatever withBody
            // says.
            request.search = build.jsonData;
            request.language = Locale::GetCurrentSupportLanguage();
            build.AddCommonFields();
            build.Add("UserID", DataManager::GetUserID());
            build.Add("Data", request.ToJson());
            return;
        }
        case T::SaveGuildDefaultBattlePosition:
        case T::RequestGuildAttendanceInfo: {
            // These two name the player's guild in "UserNo", and the device last, for the server to find
            // the member who asks.
            int guildNo = 0;
            // Without user data the number stays 0, and "UserNo" goes out as "0".
            if (auto* data = DataManager::Instance()->userData.get()) guildNo = data->userGuildData.guildInfo.guildNo;
            // Called with false, unlike the list request above; this case writes "UserNo" itself,
            // with the guild number in it.
            build.AddCommonFields(false);
            build.Add("UserNo", std::to_string(guildNo));
            // A request without a body has no "Data" field at all, rather than an empty one.
            if (build.withBody) build.Add("Data", build.jsonData);
            build.Add("UserID", DataManager::GetUserID());
            return;
        }
        default: BuildCommonForm(build); return;
    }
}

std::string RequestGuildListClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestCreateGuildClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestChangeGuildClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestChatListClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestGuildJoinClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestGuildRequestJoinDecisionClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestGuildChatListClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestGuildChatSendClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestGuildInfoClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestLeaveGuild::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestSetGuildMaster::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestGuildRequestJoinListClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestGuildExperienceLogClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestChangeRepresentationHeroClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestGuildResearchLevelUpClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestGuildResearchAbortClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestGuildDetailInfoClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestGuildArmyClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestGuildMemberFormationInfoClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestGuildBattleActivityLogClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestSetGuildBattleEliteSquad::ToJson() const { return codec::ToJsonText(*this); }
