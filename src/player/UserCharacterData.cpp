#include "player/UserCharacterData.h"

#include "player/UserData.h"

std::vector<UserCharacterInfo*> UserCharacterData::GetCharacterList() const {
    std::vector<UserCharacterInfo*> heroes;
    heroes.reserve(characterList.size());
    for (const auto& hero : characterList) heroes.push_back(hero.get());
    return heroes;
}

std::vector<UserCharacterInfo*> UserCharacterData::GetAllocatedCharacterList(int index) const {
    const int formation = index == -1 ? owner_->userSaveData.teamFormatinoIndex : index;
    std::vector<UserCharacterInfo*> placed;
    for (const auto& hero : characterList) {
        if (hero->GetPosition(formation) != eUnitPosition::None) placed.push_back(hero.get());
    }
    return placed;
}
