#include "guild/UserGuildData.h"

#include "player/DataManager.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"

UserGuildData::UserGuildData() {
    const bool server1 = DataManager::settedMainServer == 1;
    research_[0] = {server1 ? 5.0f : 3.0f, server1 ? 5.0f : 3.0f};
    research_[1] = {1.0f, 1.0f};
    research_[2] = {1.0f, 1.0f};
    research_[3] = {1.0f, 0.2f};
    research_[4] = {1.0f, server1 ? 1.0f : 0.3f};
    research_[5] = {0.01f, 0.01f};
    research_[6] = {0.0001f, 0.0001f};
    research_[7] = {1.0f, 1.0f};
    research_[8] = {1.0f, 1.0f};
}

float UserGuildData::GetMasterEffectValue(eMasterResearchType type) const {
    const int i = static_cast<int>(type);
    if (i < 0 || i >= 9) return 0.0f;
    const auto& levels = guildInfo.masterResearchLevel;
    const int level = static_cast<size_t>(i) < levels.size() ? levels[static_cast<size_t>(i)] : 0;
    if (level <= 0) return 0.0f;
    const float value = research_[i].baseValue + research_[i].increaseValue * static_cast<float>(level - 1);
    if (type == eMasterResearchType::DungeonTicketMaxHoldIncrease || type == eMasterResearchType::PvPTicketMaxHoldIncrease)
        return value;
    return value * 0.01f;
}

void UserGuildData::RequestGuildInfo(bool needToForceUpdate) {
    RequestGuildInfoClass request;
    request.userID = DataManager::GetUserID();
    request.guildNo = guildInfo.guildNo;
    request.needToForceUpdate = needToForceUpdate;
    WWWManager::Instance()->CallServerAPI(nullptr, eServerAPIType::RequestGuildInfo, request.ToJson());
}
