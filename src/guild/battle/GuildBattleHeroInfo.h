#pragma once
// One formation candidate: a member's user number, nickname and representative hero. `owner` keeps another
// member's state (the army's record) alive while a window shows its hero; the player's own is none.
#include <memory>
#include <string>

class UserData;
class UserCharacterInfo;

struct GuildBattleHeroInfo {
    int userNo = 0;
    std::string nickname;
    UserCharacterInfo* hero = nullptr;  // owned by `owner`, or by the player's live state
    std::shared_ptr<const UserData> owner;
};
