#include "player/UserSaveDataClass.h"

#include <algorithm>

#define USER_SAVE_DATA_COPY_MEMBER(type, name, def) name = data.name;

void UserSaveDataOrgClass::SetData(const UserSaveDataClass& data) {
    USER_SAVE_DATA_MEMBERS(USER_SAVE_DATA_COPY_MEMBER)
}

void UserSaveDataClass::SetData(const UserSaveDataOrgClass& data) {
    USER_SAVE_DATA_MEMBERS(USER_SAVE_DATA_COPY_MEMBER)
    asset.resize(ASSET_COUNT, 0);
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
    SetData(org);
    return true;
}
