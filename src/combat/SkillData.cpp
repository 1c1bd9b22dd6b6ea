#include "combat/SkillData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/UtilNumber.h"
#include "items/eItemSpecialAbility.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"

namespace {

struct SkillDefinition {
    eSkillID id;
    eSkillType type;
    float costFactor;
    int limitLevel;
};

// Kind, level-up price factor and level limit of every skill id. GodShield's price factor depends on the
// server group and is set in SetDefinition.
constexpr SkillDefinition kDefinitions[] = {
    {eSkillID::Blow, eSkillType::Active, 1.0f, 0},
    {eSkillID::HPSteel, eSkillType::Active, 1.0f, 0},
    {eSkillID::HeroSmash, eSkillType::Active, 2.0f, 0},
    {eSkillID::ShieldHit, eSkillType::Active, 1.0f, 0},
    {eSkillID::Gigantic, eSkillType::Buff, 1.0f, 500},
    {eSkillID::EarthQuake, eSkillType::Active, 3.0f, 0},
    {eSkillID::Smoke, eSkillType::ActiveStand, 1.5f, 500},
    {eSkillID::GroundRockHit, eSkillType::Active, 2.0f, 0},
    {eSkillID::ThundClap, eSkillType::Active, 2.0f, 0},
    {eSkillID::FireHorse, eSkillType::ActiveStand, 1.0f, 0},
    {eSkillID::WaterHorse, eSkillType::ActiveStand, 1.0f, 0},
    {eSkillID::PoisonCloud, eSkillType::ActiveDebuff, 5.0f, 600},
    {eSkillID::Slaughter, eSkillType::Active, 2.0f, 0},
    {eSkillID::LastHit, eSkillType::Active, 1.0f, 0},
    {eSkillID::SpikyAura, eSkillType::Buff, 1.0f, 700},
    {eSkillID::Meteo, eSkillType::ActiveStand, 2.0f, 0},
    {eSkillID::BigFireBall, eSkillType::ActiveStand, 2.0f, 0},
    {eSkillID::SkullMissile, eSkillType::ActiveStand, 2.0f, 0},
    {eSkillID::RageOfBlood, eSkillType::Buff, 1.0f, 500},
    {eSkillID::RapidShot, eSkillType::ActiveStand, 2.0f, 0},
    {eSkillID::MultiShot, eSkillType::ActiveStand, 2.0f, 0},
    {eSkillID::ArrowRain, eSkillType::ActiveStand, 2.0f, 0},
    {eSkillID::AttackSpeedBuff, eSkillType::Buff, 1.0f, 600},
    {eSkillID::MagicArrow, eSkillType::ActiveStand, 1.0f, 0},
    {eSkillID::PhysicsShield, eSkillType::Buff, 1.0f, 0},
    {eSkillID::MagicShield, eSkillType::Buff, 1.0f, 0},
    {eSkillID::GodShield, eSkillType::Buff, 4.5f, 500},
    {eSkillID::MinorHeal, eSkillType::Buff, 3.0f, 0},
    {eSkillID::IceExplosion, eSkillType::ActiveStand, 1.5f, 0},
    {eSkillID::ElectricExplosion, eSkillType::ActiveStand, 1.5f, 0},
    {eSkillID::LightningBolt, eSkillType::ActiveStand, 1.5f, 0},
    {eSkillID::DarkExplosion, eSkillType::ActiveStand, 1.5f, 0},
    {eSkillID::BlackHole, eSkillType::ActiveStand, 1.0f, 0},
    {eSkillID::DeathExplosion, eSkillType::ActiveStand, 1.5f, 0},
    {eSkillID::Blind, eSkillType::Debuff, 3.0f, 500},
    {eSkillID::DarknessArrow, eSkillType::ActiveStand, 1.0f, 0},
    {eSkillID::LightExplosion, eSkillType::ActiveStand, 1.5f, 0},
    {eSkillID::Sleep, eSkillType::Debuff, 4.0f, 500},
    {eSkillID::HolyDefense, eSkillType::Buff, 4.0f, 500},
    {eSkillID::Clean, eSkillType::Buff, 3.0f, 600},
    {eSkillID::BloodLust, eSkillType::Buff, 1.0f, 600},
    {eSkillID::DotHeal, eSkillType::Buff, 3.0f, 500},
    {eSkillID::Blessing, eSkillType::Buff, 3.0f, 500},
    {eSkillID::MindControl, eSkillType::Buff, 3.0f, 500},
    {eSkillID::SunderArmor, eSkillType::Active, 2.0f, 0},
    {eSkillID::Extermination, eSkillType::Active, 2.0f, 0},
    {eSkillID::MultiPoisonMissile, eSkillType::ActiveStand, 1.0f, 0},
    {eSkillID::CryOfFear, eSkillType::ActiveStand, 3.0f, 600},
    {eSkillID::ShoutOfBattleField, eSkillType::ActiveStand, 3.0f, 600},
    {eSkillID::BoomInstall, eSkillType::Active, 4.0f, 0},
    {eSkillID::HellGate, eSkillType::ActiveDebuff, 5.0f, 600},
    {eSkillID::BloodArea, eSkillType::ActiveDebuff, 5.0f, 600},
};

int64_t AddClamped(int64_t sum, int64_t add) {
    if (add > 0 && sum > std::numeric_limits<int64_t>::max() - add) return std::numeric_limits<int64_t>::max();
    return sum + add;
}

}  // namespace

SkillData::SkillData(UserCharacterInfo* owner, eSkillID id, int index) : skillIndex(index), hero(owner) {
    skillID = id;
    SetDefinition();
}

void SkillData::SetDefinition() {
    for (const SkillDefinition& d : kDefinitions) {
        if (d.id != skillID) continue;
        skillType = d.type;
        costFactor = d.costFactor;
        limitLevel = d.limitLevel;
        if (skillID == eSkillID::GodShield && DataManager::GetServerGroup() == 1) costFactor = 4.0f;
        return;
    }
}

int SkillData::GetAdditionalSkillLevel() const {
    if (!hero) return 0;
    return hero->GetItemSpecialAbilityPercentage(eItemSpecialAbility::AllSkillLevelIncrease);
}

void SkillData::SetLevel(int newLevel) {
    if (newLevel == 0) return;
    int cap = limitLevel == 0 ? MAX_LEVEL_WITHOUT_LIMIT : limitLevel;
    level = std::clamp(newLevel, 0, cap);
}

bool SkillData::CanLevelUp(int increaseLevel) const {
    if (limitLevel == 0) return true;
    return static_cast<int64_t>(level) + increaseLevel + GetAdditionalSkillLevel() <= limitLevel;
}

void SkillData::DoIncreaseLevel(int increaseLevel) {
    if (CanLevelUp(increaseLevel)) level += increaseLevel;
}

void SkillData::Reset() { level = skillType == eSkillType::Passive ? 0 : 1; }

int64_t SkillData::GetCost(int forLevel) const {
    const bool firstServer = DataManager::settedMainServer == 1;
    const float p = firstServer ? 1.3f : 1.5f;
    const float k = firstServer ? 2.0f : 5.0f;
    const float price = std::pow(10.0f * static_cast<float>(forLevel), p) * costFactor * k;
    return Util::ToLong(price);
}

int64_t SkillData::GetLevelUpCost(int n) const {
    int64_t sum = 0;
    for (int i = 1; i <= n; ++i) sum = AddClamped(sum, GetCost(level + i));
    return sum;
}

int64_t SkillData::GetRefundAmount(int upToLevel) const {
    const int top = upToLevel == 0 ? level : upToLevel;
    int64_t sum = 0;
    for (int l = top; l >= 2; --l) sum = AddClamped(sum, GetCost(l));
    return sum;
}

int64_t SkillData::GetTotalCost() const {
    int64_t sum = 0;
    for (int l = 1; l < level; ++l) sum = AddClamped(sum, GetCost(l));
    return sum;
}

int64_t SkillData::GetTotalCost(int n) const {
    int64_t sum = 0;
    for (int i = 0; i < n; ++i) sum = AddClamped(sum, GetCost(level + i));
    return sum;
}

eUnitState SkillData::GetCastingSkillState() const {
    switch (skillIndex) {
        case 0: return eUnitState::CASTING_SKILL1;
        case 1: return eUnitState::CASTING_SKILL2;
        default: return eUnitState::CASTING_SKILL3;
    }
}

eUnitState SkillData::GetSkillState() const {
    switch (skillIndex) {
        case 0: return eUnitState::SKILL1;
        case 1: return eUnitState::SKILL2;
        default: return eUnitState::SKILL3;
    }
}

void SkillData::SetAndUseSkill(Unit* /*caster*/) {
    // The casting routines of the 52 skills come with the skills.
}
