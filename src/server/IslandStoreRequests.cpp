/*
 * Fills the form of an island request and gives the JSON text of the island, store, error and gift
 * request records. BuildIslandForm treats one case itself, GetIslandInfo without a body, and
 * leaves everything else to BuildCommonForm.
 */
#include "server/IslandStoreRequests.h"

#include "codec/Json.h"
#include "engine/Settings.h"
#include "player/DataManager.h"
#include "server/WWWFormBuild.h"

void BuildIslandForm(WWWFormBuild& build) {
    // The whole island board (no body) names the main server chosen at the start, not the game server.
    if (build.apiType == eServerAPIType::GetIslandInfo && !build.withBody) {
        // This branch writes its whole form and returns, so BuildCommonForm does not run as well
        // and add its fields to it.
        build.AddMode();
        // Falls back to 0 when no "MainServer" setting is stored.
        build.Add("Server", std::to_string(engine::Settings::GetInt("MainServer", 0)));
        build.Add("Slot", std::to_string(DataManager::slot));
        build.Add("UserNo", std::to_string(DataManager::Instance()->GetUserNo()));
        return;
    }
    BuildCommonForm(build);
}

std::string RequestIslandInfo::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestIslandCanFightWithPlayer::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestIncreaseIslandTicket::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestBillingInfoClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestNeedToUpdatePriceData::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestSendErrorClass::ToJson() const { return codec::ToJsonText(*this); }
std::string RequestSendGuildGiftClass::ToJson() const { return codec::ToJsonText(*this); }
