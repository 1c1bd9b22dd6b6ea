#include "worldmapmodes/WorldMapUnit.h"

#include "player/UserData.h"

std::string WorldMapUnit::GetTeamMemberNickname() const {
    std::string names;
    for (const auto& user : startBattleFriendUserDataList) {
        if (!user) continue;
        if (!names.empty()) names += ',';
        names += user->GetNickName();
    }
    return names;
}
