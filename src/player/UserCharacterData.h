#pragma once
// The player's hero roster. Only what the player state reads so far: the heroes and who stands in which
// formation. The save text is carried unchanged until the roster's save form is modelled.
#include <memory>
#include <string>
#include <vector>

#include "player/UserCharacterInfo.h"

class UserData;

class UserCharacterData {
public:
    explicit UserCharacterData(UserData* owner) : owner_(owner) {}

    std::vector<std::unique_ptr<UserCharacterInfo>> characterList;

    std::vector<UserCharacterInfo*> GetCharacterList() const;
    // The heroes placed in a formation: -1 the one in use, 0 all, 1 stage, 2 PvP, 3 island.
    std::vector<UserCharacterInfo*> GetAllocatedCharacterList(int index) const;

    std::string ToJson() const { return savedText_; }
    void SetData(const std::string& data) {
        if (!data.empty()) savedText_ = data;
    }

private:
    UserData* owner_;  // not owned: the state this roster belongs to
    std::string savedText_;
};
