#pragma once
// The guild area's second set of hero figures (WorldMapGuild::GetMemberSpotList2), as the guild detail
// window uses it: one figure per spot, shown or hidden, filled with a member (WorldMapHero::SetShow,
// SetUserInfo and SetLayer(GuildUIUnit)). The area implements it and hands itself over through
// GuildDetailInfo::heroSpots once it has built that set; until then the detail window cannot open.
#include "server/GuildRecords.h"

class iGuildHeroSpots {
public:
    virtual ~iGuildHeroSpots() = default;
    virtual int GetSpotCount() const = 0;
    virtual void SetShow(int spot, bool show) = 0;
    // The member stands on the spot, shown, with its ring when asked, on the layer GuildUIUnit.
    virtual void SetUserInfo(int spot, const GuildUserInfo& member, bool showRing) = 0;
};
