/*
 * Keeps the client's copy of the guild state in step with the server and answers the rules derived
 * from it. Update sends the timed request, and the reply comes back through OnResult, which
 * replaces the record and then asks for the research lists that depend on its guild number. Level,
 * progress, rank and penalty are not stored but worked out from the record at each call. The two
 * research lists are built once, and later replies only change their entries in place.
 */
#include "guild/UserGuildData.h"

#include <algorithm>
#include <cmath>

#include "core/UtilLevel.h"
#include "core/UtilTime.h"
#include "engine/Time.h"
#include "guild/GuildGiftOutbox.h"
#include "guild/GuildResearchMasterItem.h"
#include "guild/GuildMenuBattle.h"
#include "guild/WorldMapGuild.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/CommonDefinition.h"
#include "server/GuildRequests.h"
#include "server/WWWManager.h"

UserGuildData::UserGuildData() {
    // The reserve is needed for correctness: each entry keeps a pointer to the one before it, and
    // growing the vector would move the entries and leave those pointers dangling. Nothing may be
    // added to either list beyond the reserved size.
    masterResearchList.reserve(9);
    for (int i = 0; i < 9; ++i)
        masterResearchList.emplace_back(static_cast<eMasterResearchType>(i), i == 0 ? nullptr : &masterResearchList.back());
    userResearchList.reserve(8);
    for (int i = 0; i < 8; ++i) {
        userResearchList.emplace_back(static_cast<eUserResearchType>(i), i == 0 ? nullptr : &userResearchList.back());
        // A line the server has not listed yet (no run so far) still names itself when its run is aborted.
        userResearchList.back().index = i;
    }
}

void UserGuildData::Update() {
    // Between refreshes only the clock moves. The completion check below runs in the same step as
    // the request, once per cycle, not at each step.
    if (sumTime < RELOAD_DELAY) {
        sumTime += engine::Time::deltaTime();
        return;
    }
    sumTime = 0;
    RequestGuildInfo(false);
    for (UserGuildUserResearchInfo& research : userResearchList) research.Update();
}

void UserGuildData::RequestGuildInfo(bool needToForceUpdate) {
    RequestGuildInfoClass request;
    request.userID = DataManager::GetUserID();
    request.needToForceUpdate = needToForceUpdate;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildInfo, request.ToJson());
}

void UserGuildData::RequestGuildResearchInfo() {
    if (!IsJoinedGuild()) return;
    RequestGuildInfoClass request;
    request.userID = DataManager::GetUserID();
    request.guildNo = guildInfo.guildNo;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestGuildResearchInfo, request.ToJson());
}

void UserGuildData::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    if (apiType == eServerAPIType::RequestGuildInfo) {
        const UserGuildInfo* reply = result == eServerResult::OK ? WWWRecord<UserGuildInfo>(data) : nullptr;
        if (reply) {
            // Read before the record is overwritten, since leaving a guild shows only as the
            // change from a guild number to 0.
            const bool wasJoined = IsJoinedGuild();
            guildInfo = *reply;
            // Left or sent away: the old guild's army and searches go with it.
            if (wasJoined && !IsJoinedGuild())
                if (GuildMenuBattle* hub = GuildMenuBattle::Live()) hub->Clear();
            if (guildInfo.guildNo != 0) {
                // The save data holds its own copy of the name and mark, refreshed with each reply
                // that carries a guild.
                if (UserData* user = DataManager::Instance()->userData.get()) {
                    user->userSaveData.guildName = guildInfo.guildName;
                    user->userSaveData.guildMark = guildInfo.guildMark;
                }
                const int n = static_cast<int>(guildInfo.guildMemerList.size());
                // Compared before the stored count is replaced. After the first reply with a
                // guild, the ally data is fetched again only when this count differs.
                const bool changed = n != prevGuildMember;
                prevGuildMember = n;
                // Has to follow the assignment of the record, whose guild number the request
                // sends.
                RequestGuildResearchInfo();
                GuildGiftOutbox::Instance()->SendPending();  // gifts of earlier tries, until confirmed
                if (!inited) {
                    inited = true;
                    WorldMapGuild::GetAllyData();
                    GuildMenuBattle::Instance()->RefreshCurrentBattleInfo();
                } else if (changed) {
                    WorldMapGuild::GetAllyData();
                }
            }
        }
        // A failed reply restarts the wait too and leaves the old record in force.
        sumTime = 0;
        return;
    }
    // A failed research reply leaves both lists as they were.
    if (apiType != eServerAPIType::RequestGuildResearchInfo || result != eServerResult::OK) return;
    const UserGuildResearchInfoClass* reply = WWWRecord<UserGuildResearchInfoClass>(data);
    if (!reply) return;
    // An index outside the lists names no research of this client; it is passed over.
    for (const UserGuildResearchMasterInfoClass& entry : reply->masterResearchList) {
        if (entry.index < 0 || static_cast<size_t>(entry.index) >= masterResearchList.size()) continue;
        UserGuildMasterResearchInfo& research = masterResearchList[static_cast<size_t>(entry.index)];
        research.index = entry.index;
        // A list read before or after a level-up that is still out cannot tell which: that answer decides.
        if (!GuildResearchMasterItem::LevelUpOut(entry.index)) research.level = entry.level;
    }
    for (const UserGuildResearchUserInfoClass& entry : reply->userResearchList) {
        if (entry.index < 0 || static_cast<size_t>(entry.index) >= userResearchList.size()) continue;
        UserGuildUserResearchInfo& research = userResearchList[static_cast<size_t>(entry.index)];
        research.index = entry.index;
        research.exp = entry.exp;
        // The server's rows replace the whole list, including a row that SetStartResearch added
        // locally.
        research.logList = entry.logList;
    }
}

// Swaps in the record without the follow-up requests of OnResult. The stored member count stays as
// it was, so the next reply still notices a count that changed here.
void UserGuildData::UpdateGuildInfo(const UserGuildInfo& info) {
    guildInfo = info;
    sumTime = 0;
}

bool UserGuildData::IsImMaster() const { return guildInfo.guildMasterNo == DataManager::Instance()->GetUserNo(); }

// The experience is a running total, and each level's need is taken off in turn until the rest
// turns negative. If level 1 needed 100, a total of 99 would stay at level 1 and 100 would give
// level 2. The loop stops at the top level without asking for a need beyond it.
int UserGuildData::GetGuildLevel() const {
    float e = static_cast<float>(guildInfo.guildExperience);
    int level = 1;
    for (;;) {
        e = e - static_cast<float>(Util::GetNeedExpForGuildLevelUp(level));
        if (e < 0.0f) return level;
        if (++level == CommonDefinition::MAX_GUILD_LEVEL) return level;
    }
}

float UserGuildData::GetGuildCurrentExp() const {
    const int level = GetGuildLevel();
    if (level == CommonDefinition::MAX_GUILD_LEVEL) return 0.0f;
    float e = static_cast<float>(guildInfo.guildExperience);
    // Repeats the subtractions of GetGuildLevel in the same order and precision, so the rest
    // agrees with the level found there.
    for (int l = 1; l < level; ++l) e = e - static_cast<float>(Util::GetNeedExpForGuildLevelUp(l));
    return e;
}

float UserGuildData::GetNeedExpNextLevel() const { return static_cast<float>(Util::GetNeedExpForGuildLevelUp(GetGuildLevel())); }

float UserGuildData::GetGuildExpProgress() const {
    // Tested first so that no need is looked up, or divided by, at the top level.
    if (GetGuildLevel() == CommonDefinition::MAX_GUILD_LEVEL) return 0.0f;
    return GetGuildCurrentExp() / GetNeedExpNextLevel();
}

bool UserGuildData::CanJoinOrCreate() const {
    // Never joined (no time): free at once. The hour difference of an empty time would read 0 and hold a
    // new player back for good.
    if (guildInfo.joinOrCreateTime.empty()) return true;
    // For whole hours this means the delay has been reached: with a delay of 10, a difference of 9
    // is refused and 10 passes.
    return Util::GetDiffHour(Util::Now(), guildInfo.joinOrCreateTime) > CommonDefinition::GUILD_REJOIN_DELAY_HOUR - 1;
}

int UserGuildData::GetRemainHour() const {
    if (guildInfo.joinOrCreateTime.empty()) return 0;
    return CommonDefinition::GUILD_REJOIN_DELAY_HOUR - Util::GetDiffHour(Util::Now(), guildInfo.joinOrCreateTime);
}

bool UserGuildData::ResearchingNow() const {
    return std::any_of(userResearchList.begin(), userResearchList.end(),
                       [](const UserGuildUserResearchInfo& r) { return r.IsResearchingNow(); });
}

float UserGuildData::GetMasterEffectValue(eMasterResearchType type) const {
    // A negative type turns into a huge unsigned number, so the one comparison below covers both
    // ends of the range.
    const auto i = static_cast<size_t>(static_cast<int>(type));
    return i < masterResearchList.size() ? masterResearchList[i].GetEffectValue() : 0.0f;
}

// A locked research has level 0 and so adds nothing. Level 4 of a research worth 2 per level gives
// 8.
int UserGuildData::GetUserResearchValue(eUserResearchType type) const {
    for (const UserGuildUserResearchInfo& research : userResearchList)
        if (research.researchType == type) return research.GetLevel() * research.baseValue;
    return 0;
}

int UserGuildData::GetMyResarchRanking() const {
    // Sorts a copy, so the record keeps the server's member order. Equal research times are ranked
    // by the lower index, which keeps the rank stable between calls.
    std::vector<GuildUserInfo> sorted = guildInfo.guildMemerList;
    std::stable_sort(sorted.begin(), sorted.end(), [](const GuildUserInfo& a, const GuildUserInfo& b) {
        if (a.totalResearchTime != b.totalResearchTime) return a.totalResearchTime > b.totalResearchTime;
        return a.index < b.index;
    });
    const int me = DataManager::Instance()->GetUserNo();
    for (size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i].userNo == me) return static_cast<int>(i) + 1;
    return CommonDefinition::MAXIMUM_GUILD_MEMBER_COUNT;
}

int UserGuildData::GetMyAllyPenalty() const {
    const int r = GetMyResarchRanking();
    const float n = static_cast<float>(guildInfo.guildMemerList.size());
    const float shares[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    // The test is strict, so a rank equal to the rounded-up share falls into the next band. With
    // 12 members the bounds are 3, 5, 8 and 10: ranks 1-2 pay 0, 3-4 pay 10, 5-7 pay 20, 8-9 pay
    // 30 and 10-12 pay 40.
    for (int k = 0; k < 4; ++k)
        if (static_cast<float>(r) < std::ceil(n * shares[k])) return 10 * k;
    return 40;
}

void UserGuildData::ConsumeBattleTicket() {
    // Changes the local count only. The clamp keeps it from going below 0 and also cuts a count
    // above the daily limit.
    guildInfo.battleTicketCount = std::clamp(guildInfo.battleTicketCount - 1, 0, CommonDefinition::GUILD_BATTLE_COUNT_PER_DAY);
}

bool UserGuildData::CanEliteBattle() const {
    const int me = DataManager::Instance()->GetUserNo();
    // The master may fight without being listed in the elite squad.
    if (IsImMaster()) return true;
    return std::find(guildInfo.eliteSquad.begin(), guildInfo.eliteSquad.end(), me) != guildInfo.eliteSquad.end();
}
