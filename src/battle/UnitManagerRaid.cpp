// The raid formation: one leader the player steers and every other living hero following it in a wedge of
// up to 27 places behind it; the leader's choice, the followers' places, the steering and the draw order.
#include <algorithm>

#include "battle/UnitManager.h"
#include "battlemenu/Raid.h"
#include "combat/Unit.h"
#include "engine/Time.h"
#include "player/UserCharacterInfo.h"

namespace {

// Entry 0 is the leader's own place; the other 27 have a negative x, behind it, and y spreads them
// to both sides.
constexpr engine::Vector2 kRaidOffset[28] = {
    {0, 0},       {-1.2f, 0},     {-0.6f, 0.6f},  {-0.6f, -0.6f}, {-2.4f, 0},     {-1.8f, 0.6f},  {-1.8f, -0.6f},
    {-3.6f, 0},   {-3.0f, 0.6f},  {-3.0f, -0.6f}, {-1.2f, 1.2f},  {-1.2f, -1.2f}, {-2.4f, 1.2f},  {-2.4f, -1.2f},
    {-4.8f, 0},   {-4.2f, 0.6f},  {-4.2f, -0.6f}, {-3.6f, 1.2f},  {-3.6f, -1.2f}, {-3.0f, 1.8f},  {-3.0f, -1.8f},
    {-6.0f, 0},   {-5.4f, 0.6f},  {-5.4f, -0.6f}, {-4.8f, 1.2f},  {-4.8f, -1.2f}, {-4.2f, 1.8f},  {-4.2f, -1.8f},
};

int Hundredths(float v) { return static_cast<int>(v * 100); }  // truncated towards zero

}  // namespace

engine::Vector2 UnitManager::GetRaidUnitPosOffset(int index) {
    return index >= 0 && index < 28 ? kRaidOffset[index] : engine::Vector2{0, 0};
}

void UnitManager::MakeRaidPositionList() {
    raidPositionList.clear();
    for (int i = 0; i < 28; ++i) raidPositionList.push_back({i, GetRaidUnitPosOffset(i), nullptr});
    // Entry 0, the one place with x 0, sorts to the front, which lets the follower code start at
    // 1. Nearer places come next, higher y first at equal x: (-0.6, 0.6), (-0.6, -0.6), then
    // (-1.2, 1.2), (-1.2, 0), (-1.2, -1.2).
    std::stable_sort(raidPositionList.begin(), raidPositionList.end(), [](const RaidPositionInfo& a, const RaidPositionInfo& b) {
        const int ax = Hundredths(a.pos.x), bx = Hundredths(b.pos.x);
        if (ax != bx) return ax > bx;
        return Hundredths(a.pos.y) > Hundredths(b.pos.y);
    });
}

void UnitManager::CreateRaidHero() {
    // The places must exist before a leader is set, since SetRaidLeader hands them out.
    MakeRaidPositionList();
    Unit* first = nullptr;
    for (UserCharacterInfo* hero : Raid::Instance()->GetHeroList(true)) {
        Unit* unit = CreateUnit(eUnitTeam::Ally, hero->unitID, eUnitPosition::None, hero, eUnitLevelType::Hero, -1);
        if (!first) first = unit;
    }
    if (first) SetRaidLeader(first);
}

// Null picks the first living ally in list order; with none alive, nobody leads.
void UnitManager::SetRaidLeader(Unit* leader) {
    for (Unit* u : allyList) u->SetRaidLeader(false);
    if (!leader) {
        auto it = std::find_if(allyList.begin(), allyList.end(), [](const Unit* u) { return u->IsAlive(); });
        leader = it == allyList.end() ? nullptr : *it;
    }
    if (leader) leader->SetRaidLeader(true);
    // Both calls leave the leader out of the followers, so they run after the flag has moved.
    UpdateRaidAllyList();
    SetUnitDepth();
}

Unit* UnitManager::GetRaidLeader() const {
    auto it = std::find_if(allyList.begin(), allyList.end(), [](const Unit* u) { return u->isLeader; });
    return it == allyList.end() ? nullptr : *it;
}

void UnitManager::UpdateRaidAllyList() {
    raidAllyList.clear();
    // Clearing first keeps a follower that died or became leader from still holding a place.
    for (size_t i = 1; i < raidPositionList.size(); ++i) raidPositionList[i].allocatedUnit = nullptr;
    for (Unit* u : allyList)
        if (u->IsAlive() && !u->isLeader) raidAllyList.push_back(u);
    // The raid's hero order; a unit without a hero record keeps its place after those with one.
    std::stable_sort(raidAllyList.begin(), raidAllyList.end(), [](const Unit* a, const Unit* b) {
        const int jobA = static_cast<int>(a->GetJob()), jobB = static_cast<int>(b->GetJob());
        if (jobA != jobB) return jobA < jobB;
        // With no record on either side this is a tie, and the stable sort keeps their allyList
        // order.
        if (!a->characterInfo || !b->characterInfo) return a->characterInfo && !b->characterInfo;
        return Raid::CompareHero(a->characterInfo, b->characterInfo);
    });
    // Follower 0 takes entry 1 and so on; a 28th follower would stay in raidAllyList without a
    // place.
    for (size_t i = 0; i < raidAllyList.size() && i + 1 < raidPositionList.size(); ++i)
        raidPositionList[i + 1].allocatedUnit = raidAllyList[i];
}

engine::Vector2 UnitManager::GetRaidUnitOffsetPos(const Unit* unit) const {
    for (const RaidPositionInfo& place : raidPositionList)
        if (place.allocatedUnit == unit) return place.pos;
    // The leader and followers without a place end up here.
    return {0, 0};
}

// Also true when no follower is alive.
bool UnitManager::AllHeroesReached() const {
    return std::none_of(allyList.begin(), allyList.end(),
                        [](const Unit* u) { return u->IsAlive() && !u->isLeader && u->needToFollow; });
}

void UnitManager::SetStartMoving(engine::Vector2 dir) {
    direction = {dir.x, dir.y, 0};
    isMoving = true;
    for (Unit* u : allyList) u->ResetFollowSumTime();
}

void UnitManager::SetEndMoving() {
    isMoving = false;
    for (Unit* u : allyList)
        if (u->IsAlive()) u->SetCurState(eUnitState::IDLE);
}

void UnitManager::DoControlMove() {
    Unit* leader = GetRaidLeader();
    if (!leader) return;
    // The step scales with frame time: velocity 2 over 0.02 s gives 0.06, so direction (0.6, 0.8)
    // moves the leader by (0.036, 0.048). A longer direction vector moves it faster.
    const float step = leader->velocity * 1.5f * engine::Time::deltaTime();
    const engine::Vector2 pos = leader->GetCurPos();
    leader->DoMove({pos.x + direction.x * step, pos.y + direction.y * step}, true);
    // Under other control types only the leader moves here and the followers' flags stay as they
    // are.
    if (Raid::Instance()->currentRaidControlType != eRaidControlType::All) return;
    for (Unit* u : allyList)
        if (u != leader && u->IsAlive()) u->SetNeedToFollow(true);
}

void UnitManager::SetUnitDepth() {
    Unit* leader = GetRaidLeader();
    std::vector<Unit*> heroes;
    for (Unit* u : allyList)
        if (u->IsAlive() && u != leader) heroes.push_back(u);
    std::stable_sort(heroes.begin(), heroes.end(), [](const Unit* a, const Unit* b) {
        const engine::Vector2 pa = a->GetCurPos(), pb = b->GetCurPos();
        // Comparing whole hundredths makes smaller differences in position mostly count as ties,
        // so they rarely reorder the heroes.
        if (Hundredths(pa.x) != Hundredths(pb.x)) return Hundredths(pa.x) < Hundredths(pb.x);
        return Hundredths(pa.y) < Hundredths(pb.y);
    });
    if (leader && leader->IsAlive()) leader->SetDepth(10);
    const int n = static_cast<int>(heroes.size());
    const bool forward = leader && !leader->IsFlip();
    // Followers stay at 9 or below, under the leader's 10. Facing forward, nine of them from
    // lowest x up get 3, 4, 5, 6, 7, 8, 9, 9, 9; otherwise the order turns round, and three get 6,
    // 5, 4.
    for (int i = 0; i < n; ++i) heroes[static_cast<size_t>(i)]->SetDepth(std::clamp(forward ? i + 3 : n - i + 3, 0, 9));
}
