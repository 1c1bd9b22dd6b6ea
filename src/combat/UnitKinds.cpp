// The hit of a normal attack by unit kind, and where projectiles leave a unit.
#include "battle/UnitManager.h"
#include "combat/BulletManager.h"
#include "combat/EffectManager.h"
#include "combat/Mage.h"
#include "combat/Melee.h"
#include "combat/Range.h"
#include "core/SoundManager.h"
#include "core/UtilNumber.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace {

// Chooses the units whose melee swing adds an area hit of a random damage type; DragonBoss is not
// among them.
bool IsDragon(eUnitID id) { return id == eUnitID::Ancientdragon || id == eUnitID::Youngdragon || id == eUnitID::Golddragon; }

// A plain hit: the damage is already worked out by the caller and no skill effect is attached.
void Hit(Unit* target, Unit* attacker, eDamageType type, int64_t damage) {
    target->SetDamage(attacker, type, damage, eSkillEffectType::None, 0, 1, 0);
}

}  // namespace

// Offsets along x are mirrored by f, so the point stays on the side the unit faces. A flipped
// Gryphonbow fires from 0.4 to the left and 0.7 up, an unflipped DragonBoss from 1.5 to the right
// and 0.2 up. The state passed in plays no part.
engine::Vector2 Unit::GetFirePos(eUnitState /*state*/) const {
    const float f = IsFlip() ? -1.0f : 1.0f;
    engine::Vector2 p = GetCurPos();
    p.x += 0.3f * f;
    switch (unitID) {
        case eUnitID::Gryphonbow: p = p + engine::Vector2{0.1f * f, 0.7f}; break;
        case eUnitID::SeaserpentBoss: p = p + engine::Vector2{0.8f * f, -0.2f}; break;
        case eUnitID::DragonBoss: p = p + engine::Vector2{1.2f * f, 0.2f}; break;
        default: break;
    }
    return p;
}

// The target takes a full physical hit first, then at most one area branch runs. The first match
// wins, so a dragon that is also a world map boss uses the dragon branch.
void Melee::ProcessAttack() {
    if (IsTargetIsNull(false)) return;
    Unit* t = target.get();
    UnitManager* roster = UnitManager::Instance();
    Hit(t, this, eDamageType::PhysicsDamage, GetAttack());
    if (IsDragon(unitID)) {
        // Range excludes its upper bound, so this is an even choice between 0 and 1. It is rolled
        // once per swing, and all units in the area get the same type.
        const eDamageType type = engine::Random::Range(0, 2) == 0 ? eDamageType::MagicDamage : eDamageType::PhysicsDamage;
        const float f = IsFlip() ? -1.0f : 1.0f;
        // The area is centred one unit ahead of the dragon and half a unit down, not on the
        // target.
        const engine::Vector2 pivot = GetCurPos() + engine::Vector2{1.0f * f, -0.5f};
        for (Unit* u : roster->GetInRangeEnemyTeamUnit(this, t, pivot, 1.2f)) Hit(u, this, type, GetAttack());
    } else if (unitID == eUnitID::Flameheart || unitLevelType == eUnitLevelType::WorldMapDungeonBoss || IsRaidBoss()) {
        for (Unit* u : roster->GetInRangeEnemyTeamUnit(this, t, GetCurPos(), 1.5f))
            Hit(u, this, eDamageType::PhysicsDamage, GetAttack());
    } else if (CanFireSplash()) {
        // Worked out once for the whole swing: an ability value of 0.25 with an attack of 1000
        // gives 250 to each unit found.
        const int64_t splash = Util::ToLong(GetWeaponAbilityValue() * static_cast<float>(GetAttack()));
        for (Unit* u : roster->GetInRangeEnemyTeamUnit(this, t, GetCurPos(), 1.5f)) Hit(u, this, eDamageType::PhysicsDamage, splash);
    }
    SoundManager::Instance()->PlayAttackSound(unitID, 0);
}

// Builds a fresh BulletInfo for each shot. The attack value is read at launch, so later changes to
// the attacker's stats do not alter the damage stored in it.
void Range::ProcessAttack() {
    if (IsTargetIsNull(true)) return;
    auto shot = std::make_shared<BulletInfo>();
    shot->velocity = 13;
    shot->ani = "ArrowN";
    shot->canRotate = true;
    shot->initPos = GetFirePos(unitState);
    shot->attacker = this;
    shot->target = target;
    shot->damage = GetAttack();
    shot->showTrail = true;
    shot->damageType = eDamageType::PhysicsDamage;
    shot->bulletScale = model ? model->transform().localScale().x : orgScale;
    const bool boss = unitLevelType == eUnitLevelType::WorldMapDungeonBoss || unitLevelType == eUnitLevelType::DungeonBoss;
    // Piercing shots fly towards the place where the target stood at launch. A boss gets the area
    // factor 0.5 even if it also has the piercing ability, while other piercing units get 1.
    if (boss || CanFirePiercing()) {
        shot->bulletType = eBulletType::FlyToDirection;
        shot->targetPos = target->GetCurPos();
        shot->isPiercing = true;
        shot->affectRange = 0.5f;
        shot->affectRangeDamageFactor = boss ? 0.5f : 1.0f;
    }
    BulletManager::Instance()->CreateBullet(shot);
    SoundManager::Instance()->PlayAttackSound(unitID, 0);
}

// Fires a catalogue effect as a projectile. Both effects are looked up on each call, and the first
// must exist in the catalogue because its result is used directly. A randomTarget shot ignores the
// unit's current target.
void Mage::Fire(eEffectType effect, eEffectType finish, float speed, bool randomTarget, float area, float areaFactor,
                const std::string& sound) {
    BulletInfo::Ptr shot = EffectManager::GetEffect(effect)->GetBulletInfo();
    shot->velocity = speed;
    shot->target = randomTarget ? GetRandomTarget() : target.get();
    shot->finishEffect = EffectManager::GetEffect(finish);
    shot->affectRange = area;
    shot->affectRangeDamageFactor = areaFactor;
    shot->damageType = eDamageType::MagicDamage;
    shot->initPos = GetFirePos(unitState);
    shot->attacker = this;
    shot->damage = GetAttack();
    // Replaces the caller's area values for this boss type. SetAbility runs afterwards, so a
    // freezing weapon still has the last word on the area.
    if (unitLevelType == eUnitLevelType::WorldMapDungeonBoss) shot->affectRange = 1.5f, shot->affectRangeDamageFactor = 1;
    SetAbility(*shot);
    BulletManager::Instance()->CreateBullet(shot);
    // An empty sound name means the default attack sound of the unit id.
    if (sound.empty()) SoundManager::Instance()->PlayAttackSound(unitID, 0);
    else SoundManager::Instance()->PlaySound(sound);
}

// The two boss ids are tested before the job, so their shots do not depend on it. Jobs without an
// entry of their own fall through to the cached template below.
void Mage::ProcessAttack() {
    if (IsTargetIsNull(true)) return;
    using E = eEffectType;
    if (unitID == eUnitID::DragonBoss) return Fire(E::BigFireBall, E::BigFireBallExplosion, 10, true, 1, 0.4f, "fire");
    if (unitID == eUnitID::SeaserpentBoss) return Fire(E::PoisonMissile, E::PoisonExplosion, 10, false, 0, 0, "");
    switch (GetJob()) {
        case eUnitJob::Buffer: return Fire(E::WaterMissle, E::WaterMissleExplosion, 8, false, 0, 0, "");
        case eUnitJob::Healer: return Fire(E::CFX3_LightBall_A, E::HolyFlash, 6, false, 0, 0, "");
        case eUnitJob::DarkMage: return Fire(E::ArcaneFlash2, E::ArcaneFlashExplosion, 6, false, 0, 0, "");
        default: break;
    }
    // FireMagicBall: a copy of the unit's own template.
    BulletInfo::Ptr shot = GetBulletInfo()->Copy();
    shot->velocity = 10;
    shot->target = target;
    // The template holds the position where the unit stood when it was first built, so each copy
    // needs its own starting point.
    shot->initPos = GetFirePos(unitState);
    shot->attacker = this;
    shot->damage = GetAttack();
    SetAbility(*shot);
    BulletManager::Instance()->CreateBullet(shot);
    // attackSound is filled in while GetBulletInfo builds the template, so it has to be read after
    // that call. Units whose template sets no sound use the default of their id.
    if (!attackSound.empty()) SoundManager::Instance()->PlaySound(attackSound);
    else SoundManager::Instance()->PlayAttackSound(unitID, 0);
}

namespace {

// A mage's shot: a catalogue effect's projectile with its finishing effect, or a plain sprite pair.
BulletInfo::Ptr EffectShot(eEffectType effect, eEffectType finish) {
    BulletInfo::Ptr shot = EffectManager::GetEffect(effect)->GetBulletInfo();
    shot->finishEffect = EffectManager::GetEffect(finish);
    return shot;
}
// Makes a new BulletInfo on each call; fields other than the two sprite names keep their defaults
// until the caller sets them.
BulletInfo::Ptr SpriteShot(const char* ani, const char* finishAni) {
    auto shot = std::make_shared<BulletInfo>();
    shot->ani = ani;
    shot->finishAni = finishAni;
    return shot;
}

}  // namespace

// Builds the template on the first call and returns the same object from then on. For the default
// case this means the random choice is made once and kept, so callers must copy it before changing
// it.
BulletInfo::Ptr Mage::GetBulletInfo() {
    if (bi) return bi;
    using E = eEffectType;
    switch (unitID) {
        case eUnitID::Greatmagef:
        case eUnitID::Enchantress:
        case eUnitID::Redmagef: bi = EffectShot(E::FireballFlash, E::FireballExplosion), attackSound = "flame-big-miss"; break;
        case eUnitID::Archmage: bi = EffectShot(E::GreenfireFlash, E::GreenFireExplosion), attackSound = "flame-big-miss"; break;
        case eUnitID::Eldermage:
        case eUnitID::Greatmage: bi = EffectShot(E::RainbowBall, E::RainbowExplosion), attackSound = "flame-big-miss"; break;
        case eUnitID::Mage: bi = SpriteShot("Magicball2", "MagicballEnd"); break;
        case eUnitID::Initiate:
        case eUnitID::Silvermage: bi = EffectShot(E::CFX3_IceBall_A, E::IceExplosion); break;
        case eUnitID::Silvermagef: bi = EffectShot(E::ArcaneFlash2, E::IceExplosion); break;
        // GetRandomBullet sets attackSound itself, for those choices that have one.
        default: bi = GetRandomBullet(); break;
    }
    bi->damageType = eDamageType::MagicDamage;
    bi->canRotate = true;
    bi->realTimeRotate = true;
    bi->velocity = 10;
    bi->initPos = GetCurPos();
    if (unitLevelType == eUnitLevelType::WorldMapDungeonBoss) bi->affectRange = 1.5f, bi->affectRangeDamageFactor = 1;
    return bi;
}

BulletInfo::Ptr Mage::GetRandomBullet() {
    using E = eEffectType;
    // Eight equally likely rolls, 0 to 7. The fireball flash has two of them, 2 and 5, and the
    // default branch is reached by 7 alone. Rolls 3, 6 and 7 leave attackSound as it was.
    switch (engine::Random::Range(0, 8)) {
        case 0: attackSound = "flame-big-miss"; return EffectShot(E::GreenfireFlash, E::GreenFireExplosion);
        case 1: attackSound = "flame-big-miss"; return EffectShot(E::RainbowBall, E::RainbowExplosion);
        case 2:
        case 5: attackSound = "flame-big-miss"; return EffectShot(E::FireballFlash, E::FireballExplosion);
        case 3: return EffectShot(E::CFX3_IceBall_A, E::IceExplosion);
        case 4: attackSound = "magic-missile-2-miss"; return EffectShot(E::ArcaneFlash2, E::ArcaneFlashExplosion);
        case 6: return SpriteShot("Magicball2", "MagicballEnd");
        default: {
            static const char* kEnds[] = {"FireballEnd", "Firebreath", "Fireburst"};
            return SpriteShot("Fireball", kEnds[engine::Random::Range(0, 3)]);
        }
    }
}

void Mage::SetAbility(BulletInfo& shot) {
    // Cleared first so that an effect already attached to the shot does not survive when the unit
    // cannot freeze.
    shot.afterDamageEffect.reset();
    if (!CanFireFrozen()) return;
    auto chill = std::make_shared<AfterDamageEffectInfo>();
    chill->skillEffectType = eSkillEffectType::Chilling;
    chill->effectType = eEffectType::IceExplosion;
    chill->skillType = eSkillType::Debuff;
    // GetAttackSpeed lengthens the victim's attack interval by this fraction: 0.5 turns an
    // interval of 2 into 3.
    chill->skillEffectValue = GetWeaponAbilityValue();
    chill->skillEffectDurationTime = 3;
    shot.afterDamageEffect = chill;
    shot.affectRange = 1.5f;
    // The damage factor of 0 also overrides the full area damage set earlier for a world map boss.
    shot.affectRangeDamageFactor = 0;
}
