// The roster's battle step, the end-of-battle test, and the position queries of units, skills and
// projectiles. Queries walk the lists in order and return new lists.
#include <algorithm>
#include <random>

#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "battlemenu/Raid.h"
#include "combat/Unit.h"
#include "core/UtilNumber.h"
#include "core/UtilTime.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserArtifactData.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"

namespace {

// Start value of the nearest-enemy searches and also their outer limit: the comparison is strict,
// so a unit 999 or more away is not found.
constexpr float FAR_AWAY = 999;

float Distance(engine::Vector2 a, engine::Vector2 b) { return (a - b).Magnitude(); }

}  // namespace

// Returns a reference to the live list, not a copy, so a caller must not add or remove units while
// walking it.
const std::vector<Unit*>& UnitManager::OpposingList(const Unit* unit) const {
    return unit->IsAlly() ? enemyList : allyList;
}

// ---- the battle step

void UnitManager::BattleUpdate() {
    // The whole step waits until every listed unit is ready, including the picking timer and the
    // end-of-battle test.
    if (!IsAllReadyToBattle()) return;
    sumTimeForPicking += engine::Time::deltaTime();
    // Walked by index with the size read again each time, because a range-for would hold invalid
    // iterators if a unit's step changed unitList.
    for (size_t i = 0; i < unitList.size(); ++i) unitList[i]->BattleUpdate();
    GameManager* game = GameManager::Instance();
    const eGameType gt = game->GetCurrentGameType();
    const int64_t frame = engine::Time::frameCount();
    if (gt == eGameType::MaterialDungeon && frame % 60 == 0) game->UpdateBuffLabel(eBuffInfo::AliveAllyCountPenalty);
    // The guard keeps FinishBattle from being called again in later steps. The allies are tested
    // first, so if both teams are gone in the same step the battle is lost.
    if (!game->finishedBattle) {
        if (GetAliveUnitCount(eUnitTeam::Ally) == 0) game->FinishBattle(eBattleResult::Lose);
        else if (GetAliveUnitCount(eUnitTeam::Enemy) == 0) game->FinishBattle(eBattleResult::Win);
    }
    if (gt != eGameType::Raid) return;
    if (isMoving) DoControlMove();
    Raid::Instance()->BattleUpdate();
    if (frame % 120 == 0) SetUnitDepth();
}

// An empty roster counts as ready, as all_of is true for an empty range.
bool UnitManager::IsAllReadyToBattle() const {
    return std::all_of(unitList.begin(), unitList.end(), [](const Unit* u) { return u->readyToBattle; });
}

// Counts by IsCompletedDead, whereas the target queries go by IsAlive. A unit that can no longer
// be targeted still holds off the end of the battle until its death is completed.
int UnitManager::GetAliveUnitCount(eUnitTeam team) const {
    const auto& list = TeamList(team);
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const Unit* u) { return !u->IsCompletedDead(); }));
}

// ---- queries

Unit* UnitManager::GetNearestEnemy(const Unit* searcher, float searchRange) const {
    Unit* best = nullptr;
    float bestDistance = FAR_AWAY;
    const engine::Vector2 from = searcher->GetCurPos();
    for (Unit* u : OpposingList(searcher)) {
        if (!u->IsAlive()) continue;
        const float d = Distance(from, u->GetCurPos());
        // A searchRange of 0 means no range limit of its own. Otherwise the border is outside:
        // with range 5, a unit at 5.0 is ignored and one at 4.2 is taken. On equal distances the
        // earlier unit in the list wins.
        if (d < bestDistance && (searchRange == 0 || d < searchRange)) {
            best = u;
            bestDistance = d;
        }
    }
    return best;
}

// Each pass scans the opposing list for the nearest living unit not yet taken, so the result is
// ordered from near to far. Distances 3, 1, 2 with cnt 2 give the units at 1 and 2.
std::vector<Unit*> UnitManager::GetNearestEnemy(const Unit* searcher, int cnt) const {
    std::vector<Unit*> taken;
    const engine::Vector2 from = searcher->GetCurPos();
    for (int pass = 0; pass < cnt; ++pass) {
        Unit* best = nullptr;
        float bestDistance = FAR_AWAY;
        for (Unit* u : OpposingList(searcher)) {
            if (!u->IsAlive() || std::find(taken.begin(), taken.end(), u) != taken.end()) continue;
            const float d = Distance(from, u->GetCurPos());
            if (d < bestDistance) best = u, bestDistance = d;
        }
        // No candidate is left, so the result may be shorter than cnt.
        if (!best) break;
        taken.push_back(best);
    }
    return taken;
}

std::vector<Unit*> UnitManager::GetEnemies(const Unit* searcher) const {
    std::vector<Unit*> list;
    for (Unit* u : OpposingList(searcher))
        if (u->IsAlive()) list.push_back(u);
    return list;
}

Unit* UnitManager::GetRandomEnemy(const Unit* searcher) const {
    std::vector<Unit*> living = GetEnemies(searcher);
    if (living.empty()) return nullptr;
    // Relies on the upper bound being exclusive: with three living enemies the index is 0, 1 or 2.
    // The empty case has to be handled before the draw.
    return living[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(living.size())))];
}

std::vector<Unit*> UnitManager::GetRandomEnemy(const Unit* searcher, int count) const {
    std::vector<Unit*> living = GetEnemies(searcher);
    // Returns all living enemies in list order when at least that many are asked for. This test is
    // also what lets the loop below end, as it guarantees more candidates than draws.
    if (count >= static_cast<int>(living.size())) return living;
    std::vector<Unit*> drawn;
    while (static_cast<int>(drawn.size()) < count) {
        Unit* pick = living[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(living.size())))];
        // A unit drawn before is thrown away and drawn again, so the result holds no duplicates.
        if (std::find(drawn.begin(), drawn.end(), pick) == drawn.end()) drawn.push_back(pick);
    }
    return drawn;
}

// Measures from the hit position, unlike the same-team queries, which use the current position,
// and counts the border as inside. The given target is left out of the result.
std::vector<Unit*> UnitManager::GetInRangeEnemyTeamUnit(const Unit* searcher, const Unit* target, engine::Vector2 pivotPos,
                                                        float range) const {
    std::vector<Unit*> list;
    for (Unit* u : OpposingList(searcher))
        if (u != target && u->IsAlive() && Distance(u->GetHitPos(), pivotPos) <= range) list.push_back(u);
    return list;
}

std::vector<Unit*> UnitManager::GetInRangeEnemyTeamUnit(const Unit* searcher, engine::Vector2 pivotPos, float range) const {
    // A null target matches no listed unit, so nobody is left out.
    return GetInRangeEnemyTeamUnit(searcher, nullptr, pivotPos, range);
}

// The border is outside here, and a unit standing on the pivot is included; the overload taking a
// pivot unit leaves that unit out.
std::vector<Unit*> UnitManager::GetInRangeSameTeamUnit(eUnitTeam team, engine::Vector2 pivotPos, float range) const {
    std::vector<Unit*> list;
    for (Unit* u : unitList)
        if (u->unitTeam == team && u->IsAlive() && Distance(u->GetCurPos(), pivotPos) < range) list.push_back(u);
    return list;
}

std::vector<Unit*> UnitManager::GetInRangeSameTeamUnit(const Unit* pivotUnit, float range) const {
    std::vector<Unit*> list;
    const engine::Vector2 pivot = pivotUnit->GetCurPos();
    for (Unit* u : unitList)
        if (u != pivotUnit && u->unitTeam == pivotUnit->unitTeam && u->IsAlive() && Distance(u->GetCurPos(), pivot) < range)
            list.push_back(u);
    return list;
}

// There is no IsAlive test here, so the result can hold dead units that are still in the team
// list. The border counts as inside.
std::vector<Unit*> UnitManager::GetRangeInUnit(engine::Vector2 pos, float range, eUnitTeam team) const {
    std::vector<Unit*> list;
    for (Unit* u : TeamList(team))
        if (Distance(u->GetCurPos(), pos) <= range) list.push_back(u);
    return list;
}

// Despite the name nothing is drawn: it takes the first searchCount living units in creation
// order, so an unchanged team gives the same units again.
std::vector<Unit*> UnitManager::GetRandomAlly(eUnitTeam team, int searchCount) const {
    std::vector<Unit*> list;
    for (Unit* u : TeamList(team)) {
        if (static_cast<int>(list.size()) >= searchCount) break;
        if (u->IsAlive()) list.push_back(u);
    }
    return list;
}

std::vector<Unit*> UnitManager::GetSortyMinHPSameTeamUnitList(eUnitTeam team, int searchCount) const {
    std::vector<Unit*> living;
    for (Unit* u : TeamList(team))
        if (u->IsAlive()) living.push_back(u);
    // With fewer living units than asked for, all are returned in creation order, not sorted by
    // HP.
    if (static_cast<int>(living.size()) < searchCount) return living;
    // Ratios of 0.9, 0.4 and 0.7 with searchCount 2 give the units at 0.4 and 0.7. The stable sort
    // keeps creation order among equal ratios.
    std::stable_sort(living.begin(), living.end(), [](const Unit* a, const Unit* b) { return a->GetHPRatio() < b->GetHPRatio(); });
    const auto& list = TeamList(team);
    const bool anyHurt = std::any_of(list.begin(), list.end(), [](const Unit* u) { return u->curHP != u->maxHP; });
    // When a single unit is wanted and the whole team is at full HP, the sort would put the first
    // unit in front every time, so that case goes on to a random draw.
    if (anyHurt || searchCount != 1) {
        // A negative searchCount is raised to 0, as the cast to size_t would otherwise make it
        // huge.
        living.resize(static_cast<size_t>(std::max(searchCount, 0)));
        return living;
    }
    return {living[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(living.size())))]};
}

// Matches by the address of the character record, so a different record of the same hero is not
// found.
Unit* UnitManager::GetHero(const UserCharacterInfo* hero) const {
    if (!hero) return nullptr;
    for (Unit* unit : allyList)
        if (unit->characterInfo == hero) return unit;
    return nullptr;
}

UserCharacterInfo* UnitManager::GetMineHero() const {
    const int me = DataManager::Instance()->GetUserNo();
    for (Unit* unit : allyList)
        if (unit->characterInfo && unit->characterInfo->userNo == me) return unit->characterInfo;
    return nullptr;
}

bool UnitManager::IsWalkableUnit(const Unit* unit) const { return unit->IsHero() || unit->IsRaidBoss(); }

void UnitManager::RemoveUnit(Unit* unit) {
    std::erase(unitList, unit);
    // Membership has to be read before the erase below, which would make the answer false for
    // every unit.
    const bool ally = std::find(allyList.begin(), allyList.end(), unit) != allyList.end();
    std::erase(allyList, unit);
    std::erase(enemyList, unit);
    // The loss of an ally makes all remaining enemies refresh their stats; the loss of an enemy
    // does not affect the allies here.
    if (ally)
        for (Unit* enemy : enemyList) enemy->SetStat(true);
}

void UnitManager::ResetAllUnitAttackSumTime() {
    for (Unit* u : unitList) u->ResetAttackSumTime();
}

// With justStop only the manager's own coroutines and pending invokes end, and the units are left
// as they are.
void UnitManager::StopProcess(bool justStop) {
    StopAllCoroutines();
    CancelInvoke();
    if (justStop) return;
    // Each unit leaves the lists as it stops; walk a copy.
    const std::vector<Unit*> units = unitList;
    for (Unit* u : units) u->StopProcess();
}

void UnitManager::DoHealAliveHero() {
    UserData* user = DataManager::Instance()->userData.get();
    const float v = user ? user->userArtifactData.GetAbilityValue(eArtifactAbilityType::HPRecoveryWhenStageClear) : 0.0f;
    if (v <= 0) return;
    for (Unit* u : allyList) u->SetDamage(u, eDamageType::Heal, Util::ToLongMulti(u->maxHP, v), eSkillEffectType::None, 0, 1, 0);
}

void UnitManager::PickUnit(float x, float y) {
    // At least 0.2 seconds of battle time must lie between two picks. The timer starts at 0.2, so
    // the first pick goes through, and a pick that hits nothing restarts it as well.
    if (sumTimeForPicking < 0.2f) return;
    sumTimeForPicking = 0;
    Unit* best = nullptr;
    float bestDistance = 9999;
    const engine::Vector2 pos{x, y};
    for (Unit* u : unitList) {
        const float d = Distance(u->GetHitPos(), pos);
        // Allies can be picked within 1.0 of the hit position, enemies only within 0.5. The nearer
        // one still wins: an enemy at 0.4 beats an ally at 0.8, while an enemy at 0.6 is out of
        // reach.
        if (d < (u->IsAlly() ? 1.0f : 0.5f) && d < bestDistance) best = u, bestDistance = d;
    }
    if (best) best->Picking();
}

void UnitManager::DoMove(eUnitTeam team, engine::Vector2 pos, bool forceMove) {
    for (Unit* u : TeamList(team))
        if (u->IsAlive()) u->DoMove(GetMovePos(u, pos, false), forceMove);
}

engine::Vector2 UnitManager::GetMovePos(const Unit* hero, engine::Vector2 pos, bool setReverse) const {
    // Enemies and units without a character record go to the exact point; only heroes with a
    // record keep their slot's offset.
    if (hero->IsEnemy() || !hero->characterInfo) return pos;
    engine::Vector2 offset = GetMoveOffset(hero->characterInfo->GetUnitPosition(-1));
    // Mirrors the formation, so the rear rows come to stand to the right of the point instead of
    // the left.
    if (setReverse) offset.x = -offset.x;
    return pos + offset;
}

engine::Vector2 UnitManager::GetMoveOffset(eUnitPosition position) const {
    // Seeded by the server clock's minute and the slot: the same offsets for a whole minute.
    auto draw = [position] {
        std::mt19937 rng(static_cast<uint32_t>(Util::GetNowMin() + static_cast<int>(position)));
        return std::uniform_int_distribution<int>(7, 10)(rng);
    };
    const int b = draw();
    const int d = draw();
    const float e = static_cast<float>(b) / 10, f = e + 1.0f, v = static_cast<float>(d) / 10;
    using P = eUnitPosition;
    switch (position) {
        case P::A: return {0, v};
        case P::B: return {0, 0};
        case P::C: return {0, -v};
        case P::D: return {-e, v};
        case P::E: return {-e, 0};
        case P::F: return {-e, -v};
        case P::G: return {-f, v};
        case P::H: return {-f, 0};
        case P::I: return {-f, -v};
        default: return {0, 0};
    }
}
