#pragma once
// The guild rows that the guild families share: the guild itself, its members as the replies show them,
// the experience a guild gains and its battle tickets and elite squad.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DevFamily.h"
#include "server/GuildRecords.h"

namespace devserver {

struct Guild {
    int64_t no = 0, masterNo = 0, mark = 0, experience = 0, point = 0;
    std::string name, welcome, message, createTime;
    bool joinManual = false;
};

// The guild of that number on that main server.
std::optional<Guild> FindGuild(DevSql& sql, int64_t guildNo, int mainServer);
// That guild when the caller is one of its members.
std::optional<Guild> OwnGuild(DevSql& sql, const FamilyRequest& r, int64_t guildNo);
int64_t MemberCount(DevSql& sql, int64_t guildNo);

// The columns of one person as a guild's member rows show them ("a" is the account), to be followed by
// FROM ... GUILD_PERSON_JOINS.
#define GUILD_PERSON_COLUMNS                                                                                 \
    "SELECT a.userNo, a.nickname, COALESCE(p.portrait, 0), COALESCE(p.realMaxStage, 0),"                    \
    "  COALESCE(h.heroUnitID, 0),"                                                                           \
    "  (SELECT COALESCE(SUM(r.hours), 0) FROM guild_research_runs r WHERE r.userNo = a.userNo AND r.done = 1)," \
    "  COALESCE(s.savedTime, '')"
#define GUILD_PERSON_JOINS                                                                                   \
    " LEFT JOIN profiles p ON p.userNo = a.userNo LEFT JOIN representative_heroes h ON h.userNo = a.userNo" \
    " LEFT JOIN saves s ON s.userNo = a.userNo"
// People of one guild, by a statement of GUILD_PERSON_COLUMNS with the guild number as ?1.
std::vector<GuildUserInfo> People(DevSql& sql, const char* select, int64_t guildNo);
// The guild's members in joining order.
std::vector<GuildUserInfo> Members(DevSql& sql, int64_t guildNo);
std::vector<int64_t> MemberNumbers(DevSql& sql, int64_t guildNo);
// The guild gains the experience of one log entry of that kind (and guild points), logged for the member.
bool AddGuildExperience(DevSql& sql, int64_t guildNo, int64_t userNo, eGuildExperienceLogType type, int64_t points);

// Guild battles: the tickets a member has left today and the guild's elite squad.
int GuildBattleTicketsLeft(DevSql& sql, int64_t userNo);
std::vector<int> EliteSquad(DevSql& sql, int64_t guildNo);

}  // namespace devserver
