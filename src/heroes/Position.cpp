/*
 * Moves one formation between the hero records and nine slots. SetPosition loads the slots from
 * the records, taps and SetAutoPosition change the slots alone, and Apply writes them back.
 * curFormationIndex, set by SetPosition, decides which record field Apply writes, so a load has to
 * come before a write. After a load or an automatic placement the hero list is told to redraw its
 * marks.
 */
#include "heroes/Position.h"

#include "guild/UserGuildData.h"
#include "heroes/PositionItem.h"
#include "heroes/TeamManagementHeroList.h"
#include "heroes/TeamManagementUI.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"

namespace {

UserData* User() { return DataManager::Instance()->userData.get(); }

// The hero record's place in formation f (0 common, 1 stage, 2 PvP, 3 island).
eUnitPosition& Field(UserCharacterInfo& hero, int f) {
    // An index outside 1 to 3 falls through to the common formation's field, so it writes
    // allPosition instead of failing.
    switch (f) {
        case 1: return hero.stagePosition;
        case 2: return hero.pvpPosition;
        case 3: return hero.islandPosition;
        default: return hero.allPosition;
    }
}

// Automatic placement goes through the jobs in this order (healers and dark mages before mages).
constexpr eUnitJob kAutoJobOrder[] = {eUnitJob::WarriorTanker, eUnitJob::Knight,   eUnitJob::WarriorDelaer,
                                      eUnitJob::Assassin,      eUnitJob::Buffer,   eUnitJob::Healer,
                                      eUnitJob::DarkMage,      eUnitJob::Mage,     eUnitJob::Range};

}  // namespace

void Position::Init(TeamManagementUI* owner) {
    teamUI = owner;
    searchedEmptyPosition = {};
}

void Position::SetPosition(int formationIndex) {
    curFormationIndex = formationIndex;
    UserData* user = User();
    const std::vector<UserCharacterInfo*> placed =
        user ? user->userCharacterData.GetAllocatedCharacterList(formationIndex) : std::vector<UserCharacterInfo*>{};
    for (int k = 0; k < SLOT_COUNT; ++k) {
        PositionItem* slot = positionItem[k].get();
        if (!slot) continue;
        // Slot k stands for enum value k + 1: slot 0 gets value 1 and slot 8 gets value 9.
        const auto place = static_cast<eUnitPosition>(k + 1);
        // Init also empties the slot, so a place that no hero claims does not keep the hero of the
        // formation shown before.
        slot->Init(place);
        // If two records claim the same place, the first in the list gets it.
        for (UserCharacterInfo* hero : placed) {
            if (hero->GetPosition(formationIndex) == place) {
                slot->SetHero(hero);
                break;
            }
        }
    }
    RefreshListMarks();
}

void Position::SetAutoPosition() {
    for (int k = 0; k < SLOT_COUNT; ++k)
        if (PositionItem* slot = positionItem[k].get()) slot->SetHero(nullptr);
    UserData* user = User();
    if (!user) return;
    const int formation = teamUI ? teamUI->GetTeamFormatinoIndex() : curFormationIndex;
    const std::vector<UserCharacterInfo*> candidates = user->userCharacterData.GetPurchasedCharacterList(false, formation);
    std::vector<UserCharacterInfo*> chosen;
    // Each job takes its candidates in list order until nine are chosen. With four tankers, three
    // knights and five of the third job, the first two jobs fill seven places and the third gives
    // only its first two heroes.
    for (eUnitJob job : kAutoJobOrder) {
        for (UserCharacterInfo* hero : candidates) {
            if (chosen.size() == SLOT_COUNT) break;
            if (hero->GetJob() == job) chosen.push_back(hero);
        }
        if (chosen.size() == SLOT_COUNT) break;
    }
    // The chosen list never exceeds nine, so the index stays inside the slot array; with fewer
    // heroes the remaining places stay empty from the clearing above.
    for (size_t i = 0; i < chosen.size(); ++i)
        if (PositionItem* slot = positionItem[i].get()) slot->SetHero(chosen[i]);
    RefreshListMarks();
}

// Arms every place for the next tap and remembers the first empty one in place order, which gets
// the guide arrow. A full grid leaves the reference empty and shows no arrow.
void Position::StartActiveEffect() {
    searchedEmptyPosition = {};
    for (const auto& ref : positionItem) {
        PositionItem* slot = ref.get();
        if (!slot) continue;
        slot->StartActiveEffect();
        if (!searchedEmptyPosition && slot->IsEmpty()) searchedEmptyPosition = slot;
    }
    if (PositionItem* empty = searchedEmptyPosition.get()) empty->ShowQuestArrow();
}

void Position::StopActiveEffect() {
    for (const auto& ref : positionItem)
        if (PositionItem* slot = ref.get()) slot->StopActiveEffect();
}

// Used before a hero is put into a tapped place, so a hero who already stands elsewhere in the
// grid moves instead of appearing twice.
void Position::SetEmptyPosition(const UserCharacterInfo* hero) {
    for (const auto& ref : positionItem)
        if (PositionItem* slot = ref.get(); slot && slot->GetHero() == hero) slot->SetHero(nullptr);
}

bool Position::CanApply() const {
    for (const auto& ref : positionItem)
        if (const PositionItem* slot = ref.get(); slot && !slot->IsEmpty() && slot->GetPosition() != eUnitPosition::None)
            return true;
    return false;
}

std::vector<UserCharacterInfo*> Position::GetPlacedHeroes() const {
    std::vector<UserCharacterInfo*> heroes;
    for (const auto& ref : positionItem)
        if (const PositionItem* slot = ref.get(); slot && slot->GetHero()) heroes.push_back(slot->GetHero());
    return heroes;
}

void Position::Apply(bool needToResetSilverLevel) {
    UserData* user = User();
    if (!user) return;
    const int f = curFormationIndex;
    // The island team must not become the saved index, because that index goes on naming the
    // normal formation in use and is read back just below.
    if (f != ISLAND_FORMATION) user->userSaveData.teamFormatinoIndex = f;
    // Everyone in this formation is taken out first. The loop below visits only heroes still in a
    // slot, so a hero dropped from the grid would otherwise keep the old place.
    for (UserCharacterInfo* hero : user->userCharacterData.GetAllocatedCharacterList(f)) Field(*hero, f) = eUnitPosition::None;

    const int inUse = user->userSaveData.teamFormatinoIndex;
    for (const auto& ref : positionItem) {
        PositionItem* slot = ref.get();
        if (!slot || !slot->GetHero()) continue;
        UserCharacterInfo& hero = *slot->GetHero();
        if (needToResetSilverLevel) hero.ResetLevel();
        if (f == ISLAND_FORMATION) {
            // An island hero stands in no normal formation but the one in use, whose place it keeps.
            for (int other = 0; other < ISLAND_FORMATION; ++other)
                if (other != inUse) Field(hero, other) = eUnitPosition::None;
        }
        Field(hero, f) = slot->GetPosition();
    }
    // The representative is drawn from normal formations only, so an island team leaves it alone.
    if (f == ISLAND_FORMATION) return;
    FollowRepresentationHero(*user, f);
}

// Keeps the saved representative if that hero is still placed, and otherwise takes the first
// placed one. With nobody placed the old choice stands.
void Position::FollowRepresentationHero(UserData& user, int formation) {
    const std::vector<UserCharacterInfo*> placed = user.userCharacterData.GetAllocatedCharacterList(formation);
    if (placed.empty()) return;
    UserSaveData& save = user.userSaveData;
    const UserCharacterInfo* representative = placed.front();
    for (const UserCharacterInfo* hero : placed) {
        if (static_cast<int>(hero->unitID) == save.representationHeroID) {
            representative = hero;
            break;
        }
    }
    save.representationHeroID = static_cast<int>(representative->unitID);
    // Written even when the hero stays the same, since the hero may have moved to another place.
    save.representationHeroIndex = static_cast<int>(representative->GetPosition(formation));

    UserGuildData& guild = user.userGuildData;
    if (!guild.IsJoinedGuild()) return;
    const int own = DataManager::Instance()->GetUserNo();
    // The guild's member list holds its own copy of the representative, so the player's entry
    // there is updated as well.
    for (GuildUserInfo& member : guild.guildInfo.guildMemerList) {
        if (member.userNo != own) continue;
        member.representationHeroID = static_cast<eUnitID>(save.representationHeroID);
        break;
    }
}

int64_t Position::GetBattlePower() const {
    int64_t sum = 0;
    // Sums the heroes in the grid, so the figure follows edits before Apply has stored them.
    for (UserCharacterInfo* hero : GetPlacedHeroes()) sum += hero->GetTotalBattlePower(eUserInfoType::Normal);
    return sum;
}

bool Position::IsHeroInPosition(const UserCharacterInfo* hero) const {
    // The null test on the hero matters: an empty slot holds null too and would otherwise match.
    for (const auto& ref : positionItem)
        if (const PositionItem* slot = ref.get(); slot && hero && slot->GetHero() == hero) return true;
    return false;
}

void Position::RefreshListMarks() const {
    if (TeamManagementHeroList* list = TeamManagementHeroList::Current()) list->UpdateActiveFrame();
}
