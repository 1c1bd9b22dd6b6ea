// The skills of a battle unit: the list it fights with (a hero's from its record, a monster's by its level
// type and job at a level that follows the mode's difficulty), the queue of ready skills, and the ready
// list of the battle skill bar.
#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "combat/UnitGame.h"
#include "battlemenu/Raid.h"
#include "combat/SkillData.h"
#include "combat/Unit.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "heroes/HeroSkillUI.h"
#include "player/UserCharacterInfo.h"

namespace {

using S = eSkillID;


// The five monster skills of a job, in the order they are added (the first ones are those low stages see).
std::vector<S> MonsterSkillsOf(eUnitJob job, bool forest) {
    switch (job) {
        case eUnitJob::WarriorTanker: return {S::Blow, S::ShieldHit, S::Gigantic, S::ThundClap, S::SpikyAura};
        case eUnitJob::Knight:
            if (forest) return {S::Blow, S::HeroSmash, S::GroundRockHit, S::EarthQuake, S::FireHorse};
            return {S::HeroSmash, S::GroundRockHit, S::ShoutOfBattleField, S::EarthQuake, S::FireHorse};
        case eUnitJob::WarriorDelaer:
            if (forest) return MonsterSkillsOf(eUnitJob::WarriorTanker, true);
            return {S::RageOfBlood, S::SunderArmor, S::Extermination, S::CryOfFear, S::EarthQuake};
        case eUnitJob::Assassin:
            return {S::LastHit, S::HPSteel, S::Slaughter, forest ? S::Smoke : S::BoomInstall, S::PoisonCloud};
        case eUnitJob::Buffer: return {S::Sleep, S::Clean, S::WaterHorse, S::BloodLust, S::DotHeal};
        case eUnitJob::Mage: return {S::IceExplosion, S::ElectricExplosion, S::BigFireBall, S::LightningBolt, S::Meteo};
        case eUnitJob::Healer: return {S::GodShield, S::MinorHeal, S::HolyDefense, S::LightExplosion, S::Blessing};
        case eUnitJob::DarkMage: return {S::DarknessArrow, S::BlackHole, S::Blind, S::DeathExplosion, S::SkullMissile};
        case eUnitJob::Range: return {S::MagicArrow, S::MultiShot, S::AttackSpeedBuff, S::RapidShot, S::ArrowRain};
        default: return {};
    }
}

// A battle-menu dungeon boss's skills by its unit id.
std::vector<S> DungeonBossSkillsOf(eUnitID id) {
    switch (id) {
        case eUnitID::Flameheart: return {S::PhysicsShield, S::EarthQuake};
        case eUnitID::DragonBoss: return {S::BigFireBall, S::Meteo, S::MagicShield, S::Blessing};
        case eUnitID::SeaserpentBoss: return {S::MultiPoisonMissile, S::PoisonCloud, S::MagicShield, S::Blessing};
        default: return {};
    }
}

// How many skills a monster of the stage ladder may have on a stage; -1: no limit.
int StageSkillLimit(int stage) {
    if (stage >= 500) return -1;
    return stage / 100 + 1;
}

bool LeftOutInBasement(S id) {
    return id == S::GodShield || id == S::HolyDefense || id == S::DotHeal || id == S::Blessing;
}

}  // namespace

// ---- the list

void Unit::SetSkillList() {
    // The first caster of a skill key stores its auto-cast setting: a new kind of monster stores several,
    // made durable together when the list is done rather than each with its own sync.
    engine::Settings::Batch settingsBatch;
    UnsubscribeSkills();
    skillList.clear();
    skillQueue.clear();
    readySkillList.clear();
    currentSkill.reset();

    GameManager* game = Game();
    if (unitLevelType == eUnitLevelType::Hero) {
        if (!characterInfo) return;
        const bool basement = game->GetCurrentGameType() == eGameType::BasementDungeon;
        for (const auto& skill : characterInfo->GetSkillList()) {
            if (basement && LeftOutInBasement(skill->skillID)) continue;
            AdoptSkill(skill);
        }
        return;
    }

    const int level = GetEnemySkillLevel();
    switch (unitLevelType) {
        case eUnitLevelType::Normal:
        case eUnitLevelType::Elite:
        case eUnitLevelType::InfinityDungeonBoss:
        case eUnitLevelType::WorldMapDungeonBoss:
        case eUnitLevelType::MaterialEnemy:
            for (S id : MonsterSkillsOf(GetJob(), game->GetCurrentStageMode() == eStageMode::Forest)) AddSkill(id, level);
            break;
        case eUnitLevelType::DungeonBoss: {
            const float power = std::ceil(engine::Mathf::Pow(1.07f, static_cast<float>(game->dungeonLevel)));
            const int bossLevel = static_cast<int>(std::clamp(power, 1.0f, 2000.0f));
            for (S id : DungeonBossSkillsOf(unitID)) AddSkill(id, bossLevel);
            break;
        }
        case eUnitLevelType::RaidBoss:
            AddSkill(S::Meteo, level);
            AddSkill(S::GroundRockHit, level);
            break;
        default: break;
    }
    if (unitLevelType == eUnitLevelType::MaterialEnemy || unitLevelType == eUnitLevelType::InfinityDungeonBoss) {
        static constexpr S kExtra[] = {S::MagicShield, S::Blessing, S::PhysicsShield};
        AddSkill(kExtra[engine::Random::Range(0, 3)], level);
    }
}

void Unit::AdoptSkill(const std::shared_ptr<SkillData>& skill) {
    skill->SetCaster(this);
    skill->ResetSkill();
    SubscribeReady(*skill);
    skillList.push_back(skill);
}

void Unit::AddSkill(eSkillID skillID, int level) {
    GameManager* game = Game();
    if (game->GetCurrentGameType() == eGameType::Stage) {
        const int limit = StageSkillLimit(game->GetCurrentStage());
        if (limit >= 0 && static_cast<int>(skillList.size()) >= limit) return;
    }
    auto skill = std::make_shared<SkillData>(skillID, this, static_cast<int>(skillList.size()));
    skill->SetLevel(level);
    SubscribeReady(*skill);
    skillList.push_back(std::move(skill));
}

int Unit::GetEnemySkillLevel() const {
    GameManager* game = Game();
    const int stage = game->GetCurrentStage();
    switch (unitLevelType) {
        case eUnitLevelType::InfinityDungeonBoss: return std::clamp(10 * stage, 1, 1000);
        case eUnitLevelType::WorldMapDungeonBoss: return std::clamp(diffLevel / 30, 1, 700);
        case eUnitLevelType::MaterialEnemy: return std::clamp(30 * stage, 1, 1000);
        case eUnitLevelType::RaidBoss: return std::clamp(50 * Raid::Instance()->level + 100, 0, 800);
        default: return std::clamp(stage / 100, 1, 700);
    }
}

void Unit::AddNewSkill() {
    if (!characterInfo) return;
    const auto& list = characterInfo->GetSkillList();
    if (!list.empty()) AdoptSkill(list.back());
}

void Unit::SubscribeReady(SkillData& skill) {
    // Held by handle: a hero's skill outlives the unit, which may go without leaving the battle first.
    engine::Ref<Unit> self(this);
    skill.skillReadyEvent.Subscribe(this, [self](SkillData* s) {
        if (Unit* u = self.get()) u->Skill_skillReadyEvent(s);
    });
}

void Unit::UnsubscribeSkills() {
    for (const auto& skill : skillList) skill->skillReadyEvent.Unsubscribe(this);
}

std::shared_ptr<SkillData> Unit::Owned(SkillData* skill) const {
    for (const auto& s : skillList)
        if (s.get() == skill) return s;
    return nullptr;
}

// ---- the queue

void Unit::Skill_skillReadyEvent(SkillData* skill) {
    if (!IsHero() || skill->IsAuto()) CastSkill(skill);
}

void Unit::CastSkill(SkillData* skill) {
    if (!skill || curHP <= 0 || IsExistEffect(eSkillEffectType::InterruptSkillCasting) || !skill->readySkill) return;
    std::shared_ptr<SkillData> owned = Owned(skill);
    if (!owned) return;
    if (std::find(skillQueue.begin(), skillQueue.end(), owned) != skillQueue.end()) return;
    skill->SetQueueingSkillToUse(true);
    skillQueue.push_back(owned);
    if (IsHero()) AddReadySkill(skill);
}

void Unit::SetUseSkill() {
    if (currentSkill && currentSkill->GetTargetingType() == eTargetingType::RandomEnemy) SetTarget(nullptr, false);
    if (currentSkill) RemoveReadySkill(currentSkill.get());
    currentSkill.reset();
}

// ---- the ready list of the skill bar

void Unit::AddReadySkill(SkillData* skill) {
    if (std::shared_ptr<SkillData> owned = Owned(skill)) readySkillList.push_back(std::move(owned));
    UpdateReadySkillList();
}

void Unit::RemoveReadySkill(SkillData* skill) {
    auto it = std::find_if(readySkillList.begin(), readySkillList.end(), [skill](const auto& s) { return s.get() == skill; });
    if (it != readySkillList.end()) readySkillList.erase(it);
    UpdateReadySkillList();
}

void Unit::ClearReadySkill() {
    if (unitTeam != eUnitTeam::Ally || unitLevelType != eUnitLevelType::Hero) return;
    readySkillList.clear();
    UpdateReadySkillList();
}

void Unit::UpdateReadySkillList() { HeroSkillUI::OnReadySkillListChanged(this); }
