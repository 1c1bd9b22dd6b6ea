#include "server/GuildRequests.h"

#include "core/Locale.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/WWWFormBuild.h"

void BuildGuildForm(WWWFormBuild& build) {
    using T = eServerAPIType;
    switch (build.apiType) {
        case T::RequestGuildList: {
            RequestGuildListClass request;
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
            if (auto* data = DataManager::Instance()->userData.get()) guildNo = data->userGuildData.guildInfo.guildNo;
            build.AddCommonFields(false);
            build.Add("UserNo", std::to_string(guildNo));
            if (build.withBody) build.Add("Data", build.jsonData);
            build.Add("UserID", DataManager::GetUserID());
            return;
        }
        default: BuildCommonForm(build); return;
    }
}
