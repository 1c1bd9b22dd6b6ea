/*
 * Fills the web form of an outgoing event request according to its API type. Stage progress is
 * built from the player's current data, a quick message is unpacked from the queued JSON into
 * separate fields, and other types go to BuildCommonForm. The ToJson methods below turn the
 * request records into JSON text.
 */
#include "server/EventRequests.h"

#include "codec/Json.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/WWWFormBuild.h"
#include "server/WWWManager.h"
#include "social/ChatManager.h"

void BuildEventForm(WWWFormBuild& build) {
    using T = eServerAPIType;
    // Form values are texts; the wide parameter takes ints and cast enums alike.
    auto number = [](int64_t n) { return std::to_string(n); };
    switch (build.apiType) {
        case T::RequestStageProgress: {
            // Built each time, so it always carries the stage of this moment.
            RequestStageProgressClass request;
            request.userID = DataManager::GetUserID();
            // Without user data the stage stays at its default 0 and the request is still built.
            if (auto* data = DataManager::Instance()->userData.get())
                request.stage = data->GetCurrentStageLevel(eStageMode::Forest);
            // Serialised once, so the key is the hash of exactly the text sent as Data; a change
            // to the request after this line would reach neither.
            std::string body = request.ToJson();
            build.key = WWWManager::HashCode(body);
            build.AddCommonFields();
            build.Add("Data", body);
            return;
        }
        case T::QuickMessage: {
            RequestSendQuickMessage message;
            codec::FromJsonText(build.jsonData, message);
            // The sender's number comes from the running game, not from the queued JSON, which
            // holds only the message and its targets.
            build.Add("UserNo", number(DataManager::Instance()->GetUserNo()));
            build.Add("Mode", "QuickMessage");
            build.Add("Language", ChatManager::GetActiveLanguage(false));
            build.Add("ChatType", number(static_cast<int>(message.chatType)));
            build.Add("GuildNo", number(message.guildNo));
            build.Add("ToUserNo", number(message.toUserNo));
            // An absent message is sent as an empty text, so the field is present either way.
            build.Add("Message", message.message.value_or(""));
            build.Add("UserID", DataManager::GetUserID());  // for the server to check the sender
            return;
        }
        default: BuildCommonForm(build); return;
    }
}

std::string RequestSendEventInfo::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestBillingClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestContactClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestSetSendDailyPackage::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestArmyUserClearedStageDataClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestStageProgressClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestWorldMapBattleFriendListClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestCouponClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestSendQuickMessage::ToJson() const { return codec::ToJsonText(*this); }
