#pragma once
// The guild's army and its two formations as the formation windows read and save them (until the battle
// hub holds them): the other members' saved states of the last army reply, the default defence formation
// and the attack formation, each a member user number per slot (0: empty).
//
// A save is kept at once (the windows close without waiting); one the server refuses is reported with the
// error toast and the formation goes back to the one the server holds (GuildFormationSave).
//
// The hub's operations of the same names take this one's place once the hub holds the army.
#include <memory>
#include <vector>

#include "guild/battle/GuildBattleHeroInfo.h"
#include "guild/battle/GuildFormationSave.h"
#include "server/GuildRecords.h"
#include "server/iWWWResult.h"

class UserData;

class GuildBattleArmy : public iWWWResult {
public:
    static GuildBattleArmy* Instance();  // one for the run

    std::vector<std::shared_ptr<UserData>> allyUserList;  // the other members, in reply order
    GuildArmyInfoClass allyArmyData;
    bool hasArmy = false;  // an army reply has arrived

    void GetAllyData();                                 // RequestGuildArmy
    void SetArmy(const GuildArmyInfoClass& reply);      // an army reply
    void Clear();

    // The player first, then each other member of the army in reply order.
    std::vector<GuildBattleHeroInfo> GetAllyHeroList() const;
    const std::vector<int>& GetDefaultDefencePosition() const { return allyArmyData.guildDefaultDefencePosition.positionList; }
    const std::vector<int>& GetAllyPosition() const { return allyArmyData.position.positionList; }
    void SetDefaultDefencePosition(const std::vector<int>& position);  // SaveGuildDefaultBattlePosition
    void SetPosition(const std::vector<int>& position);                // SaveGuildBattlePosition

    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

private:
    GuildFormationSave defence_, attack_;
    void Save(GuildFormationSave& save, std::vector<int>& live, const std::vector<int>& position, eServerAPIType api);
    void Answered(GuildFormationSave& save, std::vector<int>& live, bool accepted);
};
