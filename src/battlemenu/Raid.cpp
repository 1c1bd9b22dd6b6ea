#include "battlemenu/Raid.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/RaidJoystick.h"
#include "battle/UnitManager.h"
#include "battlemenu/DungeonInfo.h"
#include "combat/Unit.h"
#include "ui/UIManager.h"
#include "player/UserCharacterInfo.h"

namespace {

engine::Vector2 Clamp(engine::Vector2 p, engine::Vector2 lo, engine::Vector2 hi) {
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
}

}  // namespace

void Raid::SetRaid(std::shared_ptr<DungeonInfo> raidDungeon, int raidLevel) {
    dungeon = std::move(raidDungeon);
    level = raidLevel;
}

bool Raid::CompareHero(UserCharacterInfo* a, UserCharacterInfo* b) {
    const int jobA = static_cast<int>(a->GetJob()), jobB = static_cast<int>(b->GetJob());
    if (jobA != jobB) return jobA < jobB;
    const int posA = a->GetPositionValue(-1), posB = b->GetPositionValue(-1);
    if (posA != posB) return posA < posB;
    const int64_t powerA = a->GetTotalBattlePower(), powerB = b->GetTotalBattlePower();
    if (powerA != powerB) return powerA > powerB;
    if (a->grade != b->grade) return a->grade > b->grade;
    if (a->reinforceLevel != b->reinforceLevel) return a->reinforceLevel > b->reinforceLevel;
    return a->level > b->level;
}

std::vector<UserCharacterInfo*> Raid::GetHeroList(bool sort) const {
    std::vector<UserCharacterInfo*> list = heroList;
    if (sort) std::stable_sort(list.begin(), list.end(), CompareHero);
    return list;
}

void Raid::ReadyToBattle() {
    battleView = true;
    GetJoystick()->SetEnabled(true);
    UnitManager::Instance()->UpdateRaidAllyList();
}

void Raid::DoFinishRaid() {
    battleView = false;
    UIManager::Instance()->ResetEnvironment();  // the normal battle cameras
    if (auto* joystick = gameObject()->GetComponent<RaidJoystick>()) joystick->SetEnabled(false);
}

void Raid::DoStartRaid() {
    deadUnitList.clear();
    selectedUnit = nullptr;
    GameManager::Instance()->StartRaid();
}

void Raid::IncreaseClearLevel() {
    if (dungeon) dungeon->IncreaseClearLevel(level, false);
}

RaidJoystick* Raid::GetJoystick() {
    auto* joystick = gameObject()->GetComponent<RaidJoystick>();
    if (joystick) return joystick;
    joystick = gameObject()->AddComponent<RaidJoystick>();
    joystick->SetEnabled(false);  // until a raid battle begins
    return joystick;
}

void Raid::DoCameraMove(engine::Vector2 pos) { cameraPos = Clamp(pos, cameraAreaMin, cameraAreaMax); }

engine::Vector2 Raid::GetLimitPos(engine::Vector2 pos) const { return Clamp(pos, movingAreaMin, movingAreaMax); }

void Raid::SetDead(Unit* unit) {
    if (!unit) return;
    for (const auto& dead : deadUnitList)
        if (dead.get() == unit) return;
    deadUnitList.emplace_back(unit);
}

void Raid::SetSelectHero(Unit* unit) {
    if (unit) selectedUnit = unit;
}
