#include "battlemenu/Raid.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/RaidJoystick.h"
#include "battle/UnitManager.h"
#include "battlemenu/DungeonInfo.h"
#include "combat/SkillData.h"
#include "combat/Unit.h"
#include "heroes/HeroSkillItem2.h"
#include "player/UserCharacterInfo.h"
#include "ui/UIManager.h"
#include "widgets/Grid.h"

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
    UnitManager* roster = UnitManager::Instance();
    roster->UpdateRaidAllyList();
    SetSelectHero(roster->GetRaidLeader());  // the first icon is selected at once
}

void Raid::DoFinishRaid() {
    battleView = false;
    UIManager::Instance()->ResetEnvironment();  // the normal battle cameras
    if (auto* joystick = gameObject()->GetComponent<RaidJoystick>()) joystick->SetEnabled(false);
}

void Raid::DoStartRaid() {
    deadUnitList.clear();
    selectedUnit = nullptr;
    StopCoroutine(ieAddHaveSkillList);
    HeroSkillItem::ReturnAll(haveSkillList, haveSkillPoolingList);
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
    if (!unit) return;
    selectedUnit = unit;
    AddHaveSkillList();
}

void Raid::BattleUpdate() {
    for (const auto& ref : haveSkillList)
        if (HeroSkillItem2* item = ref.get()) item->BattleUpdate();
}

engine::GameObject* Raid::GetSkillGrid() {
    if (engine::GameObject* grid = gameObject()->FindChild("SkillGrid")) return grid;
    engine::GameObject* grid = engine::GameObject::Create("SkillGrid", gameObject());
    grid->AddComponent<widgets::Grid>();
    return grid;
}

void Raid::AddHaveSkillList() {
    StopCoroutine(ieAddHaveSkillList);
    ieAddHaveSkillList = StartCoroutine(coAddHaveSkillList());
}

engine::Routine Raid::coAddHaveSkillList() {
    HeroSkillItem::ReturnAll(haveSkillList, haveSkillPoolingList);
    co_await engine::NextFrame{};

    Unit* leader = selectedUnit.get();
    UserCharacterInfo* hero = leader ? leader->characterInfo : nullptr;
    if (!hero) co_return;
    HeroSkillItem2::RegisterTemplate();
    engine::GameObject* grid = GetSkillGrid();
    const auto& owned = hero->GetSkillList();
    for (const UserCharacterInfo::SkillPtr& skill : hero->GetAllSkillList()) {
        if (!skill) continue;
        const bool have = std::any_of(owned.begin(), owned.end(), [&](const UserCharacterInfo::SkillPtr& s) {
            return s && s->skillID == skill->skillID;
        });
        std::shared_ptr<PoolingObjectInfo> poi;
        auto* item = dynamic_cast<HeroSkillItem2*>(HeroSkillItem::TakeFromPool(HeroSkillItem2::TEMPLATE_NAME, grid, poi));
        if (!item) continue;
        item->Init(skill, hero, have);
        haveSkillPoolingList.push_back(poi);
        haveSkillList.emplace_back(item);
    }
    if (auto* layout = grid->GetComponent<widgets::Grid>()) layout->Reposition();
}
