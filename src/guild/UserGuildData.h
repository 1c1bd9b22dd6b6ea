#pragma once
// The player's guild state, not saved: the guild record the server last sent, the nine guild-master and
// the eight member research entries, the level bonuses' level and the member rules other subsystems read
// (research bonuses, the material dungeon's ally penalty, joining, points, tickets). It asks the server
// again every 120 s of unpaused play and after every load of the save.
#include <vector>

#include "guild/UserGuildInfo.h"
#include "guild/UserGuildMasterResearchInfo.h"
#include "guild/UserGuildUserResearchInfo.h"
#include "guild/eMasterResearchType.h"
#include "guild/eUserResearchType.h"
#include "server/iWWWResult.h"

class UserGuildData : public iWWWResult {
public:
    static constexpr float RELOAD_DELAY = 120.0f;  // seconds between two requests of the record

    UserGuildInfo guildInfo;                                     // guild number 0: in no guild
    std::vector<UserGuildMasterResearchInfo> masterResearchList;  // by eMasterResearchType
    std::vector<UserGuildUserResearchInfo> userResearchList;      // by eUserResearchType
    bool inited = false;  // a reply carrying a guild has been applied
    float sumTime = 0;    // seconds since the last reply
    int prevGuildMember = 0;

    UserGuildData();
    // The entries point at their prerequisites in the same lists: the data stays where it was made.
    UserGuildData(const UserGuildData&) = delete;
    UserGuildData& operator=(const UserGuildData&) = delete;

    void Update();  // one unpaused fixed step: the 120-second refresh and the research completion check
    void Init() { RequestGuildInfo(true); }
    void RequestGuildInfo(bool needToForceUpdate);  // the reply comes back to this object
    void RequestGuildResearchInfo();                // only while in a guild
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void UpdateGuildInfo(const UserGuildInfo& info);  // a record a guild window received; restarts the cycle

    bool IsJoinedGuild() const { return guildInfo.guildNo != 0; }
    bool IsImMaster() const;
    // ---- level from the experience (single precision), 1 to 15; membership is not tested
    int GetGuildLevel() const;
    float GetGuildCurrentExp() const;  // within the current level; 0 at level 15
    float GetNeedExpNextLevel() const;
    float GetGuildExpProgress() const;  // 0..1; 0 at level 15

    const std::vector<GuildUserInfo>& GetGuildMemberList() const { return guildInfo.guildMemerList; }
    const GuildUserInfo* GetGuildMember(int userNo) const { return guildInfo.GetMemberInfo(userNo); }
    // Ten whole hours after the last join, creation or leave; a player who never joined may at once.
    bool CanJoinOrCreate() const;
    int GetRemainHour() const;
    bool IsEnoughGuildPoint(int amount) const { return guildInfo.guildPoint >= amount; }
    void ConsumeGuildPoint(int amount) { guildInfo.guildPoint -= amount; }
    void SetGuildPoint(int amount) { guildInfo.guildPoint = amount; }
    bool ResearchingNow() const;

    // ---- research effects
    float GetMasterEffectValue(eMasterResearchType type) const;  // 0 for a type outside the list
    int GetUserResearchValue(eUserResearchType type) const;     // per cent; 0 for a type outside the list
    // ---- research rank and the material dungeon's ally penalty
    int GetMyResarchRanking() const;  // 1-based; 20 when the player is not listed
    int GetMyAllyPenalty() const;     // 0, 10, 20, 30 or 40 per cent
    float GetMyAllyPenaltyRate() const { return static_cast<float>(GetMyAllyPenalty()) * 0.01f; }

    void ConsumeBattleTicket();
    bool CanEliteBattle() const;
};
