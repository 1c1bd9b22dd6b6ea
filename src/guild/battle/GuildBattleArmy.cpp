/*
 * Holds the guild army for the whole run and carries its traffic with the server. GetAllyData asks
 * for the army and SetArmy takes in the reply, while both formation setters go through Save. The
 * answers come back to OnResult, which chooses by API type. Defence and attack each have their own
 * save tracker, so an answer for one formation leaves the other alone.
 */
#include "guild/battle/GuildBattleArmy.h"

#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"
#include "ui/Toast.h"

GuildBattleArmy* GuildBattleArmy::Instance() {
    static GuildBattleArmy army;
    return &army;
}

void GuildBattleArmy::GetAllyData() {
    const UserData* user = DataManager::Instance()->userData.get();
    if (!user || !user->userGuildData.IsJoinedGuild()) return;
    RequestGuildArmyClass request;
    request.guildNo = user->userGuildData.guildInfo.guildNo;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildArmy, request.ToJson());
}

void GuildBattleArmy::SetArmy(const GuildArmyInfoClass& reply) {
    allyArmyData = reply;
    allyUserList.clear();
    // Each record becomes a shared UserData because GetAllyHeroList hands it out as owner.
    // Candidates taken from an earlier reply keep their member's state alive after the clear
    // above.
    for (const SaveDataClass& record : reply.ally) allyUserList.push_back(std::make_shared<UserData>(record));
    hasArmy = true;
    // Both Arrived calls must follow the copy into allyArmyData: they are given the live lists
    // inside it, and a later copy would overwrite anything they put there.
    defence_.Arrived(allyArmyData.guildDefaultDefencePosition.positionList, reply.guildDefaultDefencePosition.positionList);
    attack_.Arrived(allyArmyData.position.positionList, reply.position.positionList);
}

void GuildBattleArmy::Clear() {
    allyUserList.clear();
    allyArmyData = {};
    hasArmy = false;
    defence_ = {};
    attack_ = {};
}

std::vector<GuildBattleHeroInfo> GuildBattleArmy::GetAllyHeroList() const {
    std::vector<GuildBattleHeroInfo> list;
    if (const UserData* me = DataManager::Instance()->userData.get())
        list.push_back({me->GetUserNo(), me->GetNickName(), me->GetHeadHero(), nullptr});
    for (const auto& member : allyUserList)
        if (member) list.push_back({member->userSaveData.no, member->GetNickName(), member->GetHeadHero(), member});
    return list;
}

void GuildBattleArmy::SetDefaultDefencePosition(const std::vector<int>& position) {
    Save(defence_, allyArmyData.guildDefaultDefencePosition.positionList, position,
         eServerAPIType::SaveGuildDefaultBattlePosition);
}

void GuildBattleArmy::SetPosition(const std::vector<int>& position) {
    Save(attack_, allyArmyData.position.positionList, position, eServerAPIType::SaveGuildBattlePosition);
}

void GuildBattleArmy::Save(GuildFormationSave& save, std::vector<int>& live, const std::vector<int>& position,
                           eServerAPIType api) {
    // Recorded before the request goes out, so the tracker knows of the save before an answer can
    // reach OnResult.
    save.Sent(live, position);
    GuildArmyPositionInfoClass request;
    request.positionList = position;
    WWWManager::Instance()->CallServerAPI(this, api, request.ToJson());
}

void GuildBattleArmy::Answered(GuildFormationSave& save, std::vector<int>& live, bool accepted) {
    if (save.Answered(live, accepted)) Toast::Show(eToastType::CenterMessage, eToastMessage::OccurError, 2.3f);
}

void GuildBattleArmy::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    const bool ok = result == eServerResult::OK;
    switch (apiType) {
        case eServerAPIType::RequestGuildArmy:
            // reply is null when the result is not OK and also when the data yields no army
            // record. Either way the toast appears and the army held so far stays.
            if (const auto* reply = ok ? WWWRecord<GuildArmyInfoClass>(data) : nullptr)
                SetArmy(*reply);
            else
                Toast::Show(eToastType::CenterMessage, eToastMessage::OccurError, 2.3f);
            return;
        case eServerAPIType::SaveGuildDefaultBattlePosition:
            Answered(defence_, allyArmyData.guildDefaultDefencePosition.positionList, ok);
            return;
        case eServerAPIType::SaveGuildBattlePosition: Answered(attack_, allyArmyData.position.positionList, ok); return;
        default: return;
    }
}
