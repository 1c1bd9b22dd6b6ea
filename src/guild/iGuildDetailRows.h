#pragma once
// The read-only rows of the guild detail window's member and research tabs ("GuildMemberItemEx",
// "GuildResearchMasterItemEx", "GuildResearchUserItemEx"): the member and research windows' rows in the
// form that offers no action but the profile. The detail window fills a row through the one of these its
// template carries: the member row (GuildMemberItem with no managing window) and the two research rows
// implement them and register their "Ex" templates.
struct GuildUserInfo;
class UserGuildMasterResearchInfo;
class UserGuildUserResearchInfo;

class iGuildDetailMemberRow {
public:
    virtual ~iGuildDetailMemberRow() = default;
    virtual void InitReadOnly(const GuildUserInfo& member, bool isMaster) = 0;
};

class iGuildDetailResearchRow {
public:
    virtual ~iGuildDetailResearchRow() = default;
    // Exactly one of the two is given; the entry outlives the row (the window keeps it until it reopens).
    virtual void InitReadOnly(UserGuildMasterResearchInfo* master, UserGuildUserResearchInfo* member) = 0;
};
