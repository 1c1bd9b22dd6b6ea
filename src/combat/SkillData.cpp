// The skill record: construction, the cool-down cycle with its ready event, the auto-cast preference,
// the slot's unit states, the skill sounds and the icon atlas.
#include "combat/SkillData.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "combat/BulletInfo.h"
#include "combat/Unit.h"
#include "core/SoundManager.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserCharacterInfo.h"
#include "ui/UIManager.h"

// ---- the ready event

void SkillReadyEventHandler::Subscribe(const void* owner, Handler handler) { handlers_.emplace_back(owner, std::move(handler)); }

void SkillReadyEventHandler::Unsubscribe(const void* owner) {
    // Removes every handler registered under this owner, so one call undoes several Subscribe
    // calls, and an unknown owner changes nothing.
    std::erase_if(handlers_, [owner](const auto& h) { return h.first == owner; });
}

void SkillReadyEventHandler::Raise(SkillData* skill) {
    // A handler may unsubscribe (its unit leaves the battle): walk a copy.
    const auto handlers = handlers_;
    // Because of the copy, a handler added during the walk first runs at the next Raise, and one
    // removed midway still gets this call.
    for (const auto& h : handlers) h.second(skill);
}

// ---- construction

void SkillData::Defaults() {
    icon.clear();
    costFactor = 1;
    baseDamageFactor = 1.5f;
    targetCount = 1;
    damagePerTarget = 1;
    increaseValueFactor = 0.005f;
    targetType = eTargetType::Enemy;
    targetingType = eTargetingType::NearestEnemy;
    levelUpIncreaseInfoList.clear();
    // Both flags start true, so the first GetCoolTime with a caster computes a value instead of
    // returning the cached one, and BattleUpdate can count before its first interrupt test.
    needToUpdateCoolTime = true;
    canUpdate = true;
}

SkillData::SkillData(UserCharacterInfo* owner, eSkillID id, int index) : skillIndex(index), hero(owner) {
    Defaults();
    skillID = id;
    // The auto-cast key names the hero also before its first battle unit exists (the skill bar reads it).
    if (owner) unitID = owner->unitID;
    SetAndUseSkill(nullptr);
}

SkillData::SkillData(eSkillID id, Unit* owner, int index) : skillIndex(index) {
    Defaults();
    // The id must be set before SetCaster, which calls GetKey: the key is built there from unitID,
    // skillID and skillIndex and then kept.
    skillID = id;
    SetCaster(owner);
    SetBaseCoolTime();
    SetAndUseSkill(nullptr);
    lastCoolTime = coolTime;
}

// ---- the caster and the cool-down cycle

void SkillData::SetCaster(Unit* unit) {
    caster = unit;
    if (unit) unitID = unit->unitID;
    // A skill casts by itself until the player switches it off: the first caster of a key turns it on.
    const std::string marker = GetKey() + "Set";
    // The marker tells a key that was never stored from one the player switched off, as both read
    // 0. Once it is 1, a new caster leaves the stored choice alone.
    if (engine::Settings::GetInt(marker, 0) == 0) {
        engine::Settings::SetInt(marker, 1);
        engine::Settings::SetInt(GetKey(), 1);
    }
}

Unit* SkillData::GetCaster() const { return caster.get(); }

void SkillData::SetBaseCoolTime() {
    Unit* c = caster.get();
    // The stat is used as a fraction of coolTime: 0.2 takes off a fifth. Without a caster there is
    // no reduction.
    baseCoolTime = c ? c->GetStatFloatValue(eStatType::Cooltime) : 0.0f;
}

void SkillData::BattleUpdate() {
    if (readySkill) return;
    Unit* c = caster.get();
    // The effect is looked up only on every INTERRUPT_TEST_FRAMES-th frame. In between, canUpdate
    // holds the last answer, so an interrupted skill stays frozen until a later test clears it.
    if (engine::Time::frameCount() % INTERRUPT_TEST_FRAMES == 0) {
        canUpdate = !(c && c->IsExistEffect(eSkillEffectType::InterruptSkillCasting));
        if (!canUpdate) return;
    } else if (!canUpdate) {
        return;
    }
    const float dt = GameManager::Instance()->GetDeltaTime(true);
    // GetCoolTime clears the flag when it recomputes; this timer sets it again after
    // COOL_TIME_RECOMPUTE_PERIOD, so stat and effect changes reach the cool-down with a delay.
    if (!needToUpdateCoolTime) {
        if (sumTimeForUpdateCoolTime < COOL_TIME_RECOMPUTE_PERIOD) {
            sumTimeForUpdateCoolTime += dt;
        } else {
            needToUpdateCoolTime = true;
            sumTimeForUpdateCoolTime = 0;
        }
    }
    // If SetReadySkill refuses because an interrupt began since the last test, sumTime is kept and
    // the next unfrozen update tries again.
    if (sumTime >= GetCoolTime()) {
        SetReadySkill();
        return;
    }
    sumTime += dt;
}

float SkillData::GetCoolTime() {
    Unit* c = caster.get();
    if (!c) return coolTime;
    if (!needToUpdateCoolTime) return lastCoolTime;
    // The caster's stat is read again only when the draw is 0. Otherwise the earlier baseCoolTime
    // serves, while BloodLust is read afresh on each recompute.
    if (engine::Random::Range(0, 4) == 0) SetBaseCoolTime();
    needToUpdateCoolTime = false;
    const float reduction = std::clamp(baseCoolTime + c->GetEffectValue(eSkillEffectType::BloodLust), 0.0f,
                                       DataManager::GetLimitSkillValue(eStatType::Cooltime));
    // With coolTime 60 and a reduction of 0.2 the cut is 12, leaving 48. The cut is never below 5,
    // even when the reduction is 0.
    const float cut = std::clamp(coolTime * reduction, 5.0f, 9999.0f);
    float t = coolTime - cut;
    if (IsExistLevelUpIncreaseType(eLevelUpIncreaseType::CoolTimeDecrease)) {
        // Each total skill level takes off 0.1 percent: at level 50, 48 becomes 45.6. This branch
        // has a fixed floor of 10 in place of the stat's limit.
        t = std::clamp(t * (1 - 0.001f * static_cast<float>(GetTotalSkillLevel())), 10.0f, 999.0f);
    } else {
        const float lowest = DataManager::GetLimitValue(eStatType::Cooltime);
        t = t < lowest ? lowest : std::min(t, 999.0f);
    }
    lastCoolTime = t;
    return t;
}

float SkillData::GetJustCoolTime() {
    Unit* c = caster.get();
    if (!c) return coolTime;
    // Reads the stat directly, leaving out BloodLust and the cached values, so calling it does not
    // disturb the running cool-down.
    float t = coolTime - coolTime * c->GetStatFloatValue(eStatType::Cooltime);
    if (IsExistLevelUpIncreaseType(eLevelUpIncreaseType::CoolTimeDecrease))
        t = std::clamp(t * (1 - 0.001f * static_cast<float>(GetTotalSkillLevel())), 10.0f, 999.0f);
    return std::clamp(t, DataManager::GetLimitValue(eStatType::Cooltime), 9999.0f);
}

void SkillData::SetReadySkill() {
    Unit* c = caster.get();
    if (c && c->IsExistEffect(eSkillEffectType::InterruptSkillCasting)) return;
    // Filling sumTime makes the remaining time 0 even when the skill is made ready early. Both
    // fields are set before the event, so handlers see a ready skill and may use it at once.
    sumTime = GetCoolTime();
    readySkill = true;
    skillReadyEvent.Raise(this);
}

float SkillData::GetCoolTimeRatio() {
    if (readySkill) return 1;
    const float t = GetCoolTime();
    // 12 seconds into a cool-down of 48 gives 0.25. A cool-down of zero counts as full, which
    // avoids the division.
    return t > 0 ? std::clamp(sumTime / t, 0.0f, 1.0f) : 1.0f;
}

int SkillData::GetRemainTime() {
    // Rounds up, so 0.2 seconds left shows as 1. A recompute can shorten the cool-down below
    // sumTime; the negative rest then becomes 0.
    const float left = std::ceil(GetCoolTime() - sumTime);
    if (left >= 1000) return 999;
    return left < 0 ? 0 : static_cast<int>(left);
}

void SkillData::SetUseSkill() {
    sumTime = 0;
    readySkill = false;
    queueingSkillToUse = false;
}

void SkillData::ResetSkill() {
    SetUseSkill();
    // Reads the stat now and forces a recompute, so the new cycle does not start from the cached
    // cool-down or wait for the random draw.
    needToUpdateCoolTime = true;
    SetBaseCoolTime();
}

// ---- auto-cast preference

const std::string& SkillData::GetKey() {
    if (key.empty())
        key = std::string(codec::EnumName(unitID)) + std::string(codec::EnumName(skillID)) + std::to_string(skillIndex);
    return key;
}

bool SkillData::IsAuto() { return engine::Settings::GetInt(GetKey(), 0) != 0; }

void SkillData::SetAuto(bool on) {
    Unit* c = caster.get();
    // BattleUpdate stops at a ready skill and will not raise the event again, so switching auto on
    // has to cast here. The cast runs before the new preference is stored.
    if (c && on && readySkill && !c->IsDead()) c->CastSkill(this);
    engine::Settings::SetInt(GetKey(), on ? 1 : 0);
}

// ---- states, sound, looks

eUnitState SkillData::GetCastingSkillState() const {
    // Any index other than 0 or 1 takes the third slot. GetSkillState maps the slots the same way,
    // and the two must stay in step.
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

void SkillData::PlaySkillSound() const {
    const char* sound = nullptr;
    switch (skillID) {
        case eSkillID::Blow: sound = "explosion"; break;
        case eSkillID::HeroSmash: sound = "sword-ring"; break;
        case eSkillID::ShieldHit: sound = "ShieldHit"; break;
        case eSkillID::RapidShot:
        case eSkillID::MultiShot: sound = "bow-puny-miss"; break;
        case eSkillID::ArrowRain: sound = "crossbow-fire"; break;
        case eSkillID::PhysicsShield:
        case eSkillID::MagicShield:
        case eSkillID::GodShield: sound = "magic-holy-3"; break;
        case eSkillID::MinorHeal: sound = "magic-holy-2"; break;
        case eSkillID::IceExplosion: sound = "frozen"; break;
        case eSkillID::ElectricExplosion: sound = "electric shock"; break;
        case eSkillID::LightningBolt: sound = "lightning"; break;
        case eSkillID::DeathExplosion: sound = "boom_explosion"; break;
        case eSkillID::Sleep: sound = "poison"; break;
        case eSkillID::HolyDefense: sound = "magic-holy-1"; break;
        // Skills without an entry stay silent, and sound is never null at the call below.
        default: return;
    }
    SoundManager::Instance()->PlaySound(sound);
}

widgets::Atlas* SkillData::GetAtlas() const {
    UIManager* ui = UIManager::Instance();
    // Every atlas value other than 2 falls back to the first icon sheet.
    return atlas == 2 ? ui->spellIcon2 : ui->spellIcon1;
}
