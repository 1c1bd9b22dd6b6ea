#pragma once
// The formation grid: an edited copy of one of the player's four formations (0..2 the normal ones, 3 the
// resource island team) in nine places A..I. Taps and the automatic placement change only the grid;
// Apply writes it into the hero records and keeps the representative hero in step.
#include <array>
#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"

class PositionItem;
class TeamManagementUI;
class UserCharacterInfo;
class UserData;

class Position : public SingletonMono_Destroyable<Position> {
public:
    static constexpr int SLOT_COUNT = 9;
    static constexpr int ISLAND_FORMATION = 3;

    std::array<engine::Ref<PositionItem>, SLOT_COUNT> positionItem;  // places A..I
    TeamManagementUI* teamUI = nullptr;
    int curFormationIndex = 0;
    engine::Ref<PositionItem> searchedEmptyPosition;

    void Init(TeamManagementUI* owner);
    void SetPosition(int formationIndex);  // reads that formation from the hero records
    void SetAutoPosition();                // by the fixed job order, nine at most
    void StartActiveEffect();
    void StopActiveEffect();
    void SetEmptyPosition(const UserCharacterInfo* hero);
    bool CanApply() const;
    void Apply(bool needToResetSilverLevel);
    int64_t GetBattlePower() const;
    bool IsHeroInPosition(const UserCharacterInfo* hero) const;
    int GetCurrentFormation() const { return curFormationIndex; }

    // The heroes in the grid, in place order (empty places left out).
    std::vector<UserCharacterInfo*> GetPlacedHeroes() const;

private:
    void RefreshListMarks() const;
    static void FollowRepresentationHero(UserData& user, int formation);
};
