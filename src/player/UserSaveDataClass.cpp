/*
 * Converts the player record between its live form and its JSON form, in both directions. Saving
 * copies the live members into a temporary JSON form and writes that as text. Loading parses into
 * a temporary, checks its time texts and only then copies it over the live record, a copy that
 * also corrects the asset length and the ticket caps.
 */
#include "player/UserSaveDataClass.h"

#include <algorithm>

#include "codec/Json.h"
#include "core/UtilTime.h"

// Expands to one assignment per listed member and reads from a variable named data, so both
// SetData methods must keep that parameter name.
#define USER_SAVE_DATA_COPY_MEMBER(type, name, def) name = data.name;

namespace {

// The members that hold a time text; the empty text means not set.
struct TimeMember {
    const char* name;
    std::string UserSaveDataOrgClass::*member;
};
// A time member added to the member list needs a row here too, or its text is loaded unchecked.
constexpr TimeMember kTimeMembers[] = {
    {"dungeonTicketCrateTime", &UserSaveDataOrgClass::dungeonTicketCrateTime},
    {"pvpTicketCrateTime", &UserSaveDataOrgClass::pvpTicketCrateTime},
    {"lastSaveTime", &UserSaveDataOrgClass::lastSaveTime},
    {"finishSpeedTime", &UserSaveDataOrgClass::finishSpeedTime},
    {"finish3xSpeedTime", &UserSaveDataOrgClass::finish3xSpeedTime},
    {"dailyJewelPackageFinishTime", &UserSaveDataOrgClass::dailyJewelPackageFinishTime},
    {"liteDailyJewelPackageFinishTime", &UserSaveDataOrgClass::liteDailyJewelPackageFinishTime},
    {"respectTime", &UserSaveDataOrgClass::respectTime},
    {"finishAutoLevelUpTime", &UserSaveDataOrgClass::finishAutoLevelUpTime},
    {"finishAutoExtractTime", &UserSaveDataOrgClass::finishAutoExtractTime},
    {"finishGoldBuffTime", &UserSaveDataOrgClass::finishGoldBuffTime},
    {"dailyInfinityDungeonDate", &UserSaveDataOrgClass::dailyInfinityDungeonDate},
    {"islandShieldTime", &UserSaveDataOrgClass::islandShieldTime},
    {"islandLastGetItemTime", &UserSaveDataOrgClass::islandLastGetItemTime},
    {"dailyMaterialDungeonDate", &UserSaveDataOrgClass::dailyMaterialDungeonDate},
    {"dailyBasementDungeonDate", &UserSaveDataOrgClass::dailyBasementDungeonDate},
};

}  // namespace

void UserSaveDataOrgClass::SetData(const UserSaveDataClass& data) {
    USER_SAVE_DATA_MEMBERS(USER_SAVE_DATA_COPY_MEMBER)
}

void UserSaveDataClass::SetData(const UserSaveDataOrgClass& data) {
    USER_SAVE_DATA_MEMBERS(USER_SAVE_DATA_COPY_MEMBER)
    asset.resize(ASSET_COUNT, 0);
    // A loaded cap of 9 becomes 7 and one of -1 becomes 0.
    maxDungeonTicketCount = std::clamp(maxDungeonTicketCount, 0, MAX_TICKET_CAP);
    maxPvPTicketCount = std::clamp(maxPvPTicketCount, 0, MAX_TICKET_CAP);
}

std::string UserSaveDataClass::ToJson() const {
    UserSaveDataOrgClass org;
    org.SetData(*this);
    return codec::ToJsonText(org);
}

bool UserSaveDataClass::LoadJson(const std::string& text, std::string* error) {
    UserSaveDataOrgClass org;
    if (!codec::FromJsonText(text, org, error)) return false;
    // Every timer parses these later, on every frame: a text that is not a time fails the load here.
    for (const TimeMember& m : kTimeMembers) {
        if (Util::ReadTimeText(org.*m.member, std::string("_userSaveData.") + m.name)) continue;
        if (error) *error = std::string(m.name) + ": not a time text";
        return false;
    }
    // A text without attendanceCount sets the live count to 1 here, the JSON form's default, not
    // the constructor's 0.
    SetData(org);
    return true;
}
