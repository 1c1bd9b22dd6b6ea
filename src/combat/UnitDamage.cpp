// Damage and healing of a unit, the effects aimed at it (its list of live projectile records), stun and
// debuff rules, the heal over time, the attack value and the weapon's enchant abilities.
#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "combat/UnitGame.h"
#include "battle/UnitManager.h"
#include "combat/BulletManager.h"
#include "combat/CombatTextManager.h"
#include "combat/DPSManager.h"
#include "combat/HPBar.h"
#include "combat/Unit.h"
#include "core/UtilNumber.h"
#include "engine/Random.h"
#include "engine/SpriteAnimator.h"
#include "items/ItemInfo.h"
#include "player/DataManager.h"
#include "player/UserArtifactData.h"
#include "player/UserCharacterInfo.h"
#include "player/UserData.h"

namespace {


// Without user data the ability counts as 0, so the caller's formula leaves the damage unchanged.
float PlayerArtifact(eArtifactAbilityType type) {
    UserData* user = DataManager::Instance()->userData.get();
    return user ? user->userArtifactData.GetAbilityValue(type) : 0.0f;
}

// The artifact that raises the player's hits on a unit of that job.
eArtifactAbilityType ArtifactForJobHit(eUnitJob job) {
    // The job passed in is that of the unit being hit, not of the attacker. Every job without a
    // case of its own falls under the mage artifact.
    switch (job) {
        case eUnitJob::WarriorTanker:
        case eUnitJob::Knight:
        case eUnitJob::WarriorDelaer:
        case eUnitJob::Assassin: return eArtifactAbilityType::MeleeAttackIncrease;
        case eUnitJob::Range: return eArtifactAbilityType::RangeAttackIncrease;
        default: return eArtifactAbilityType::MageAttackIncrease;
    }
}

// Modes where the hits of both teams grow with battle time. Raid, MaterialDungeon and
// ResourcesIslandVSCom also have a growth of their own for enemy hits in SetDamage, and there the
// two multiply.
bool GrowsInLongBattles(eGameType gt) {
    switch (gt) {
        case eGameType::PvP:
        case eGameType::GuildHeadHeroBattle:
        case eGameType::GuildEliteBattle:
        case eGameType::TestMatch:
        case eGameType::InfinityDungeon:
        case eGameType::ResourcesIslandVSCom:
        case eGameType::ResourcesIslandVsPlayer:
        case eGameType::MaterialDungeon:
        case eGameType::BasementDungeon:
        case eGameType::Raid: return true;
        default: return false;
    }
}

// One draw for a chance roll. Callers compare strictly, so a chance of 0 never succeeds.
float Uniform() { return engine::Random::Value(); }

}  // namespace

// ---- HP

void Unit::SetHP(int64_t hp) {
    // Sets the HP and takes maxHP afresh from the Stamina stat, so call it after the stats are in
    // place. The value is only held at zero from below, not cut to the new maxHP. The bar is
    // refreshed last because it should see both fields updated.
    curHP = std::max<int64_t>(0, hp);
    maxHP = std::max<int64_t>(0, GetStatLongValue(eStatType::Stamina));
    RefreshHPBar(false);
}

// Adds or, with a negative value, takes away HP. The gain is compared as curHP > maxHP - increase
// so that a huge heal can't overflow the sum: with 900 of 1000 HP and a gain of 300, 900 > 700
// gives 1000 directly. A loss takes the plain sum and is clamped at 0.
void Unit::UpdateHp(int64_t increase) {
    const int64_t sum = increase > 0 && curHP > maxHP - increase ? maxHP : curHP + increase;
    curHP = std::clamp<int64_t>(sum, 0, maxHP);
    RefreshHPBar(false);
}

// Divides in double because large 64-bit HP values would lose digits in float. A unit whose maxHP
// isn't set yet reports 0 instead of dividing by zero.
float Unit::GetHPRatio() const {
    return maxHP > 0 ? static_cast<float>(static_cast<double>(curHP) / static_cast<double>(maxHP)) : 0.0f;
}

// Hits and heals pass true to bring the bar up; SetHP and UpdateHp pass false and only update its
// content. A unit without a bar is fine.
void Unit::RefreshHPBar(bool show) {
    HPBar* bar = hpBar.get();
    if (!bar) return;
    bar->UpdateHPBar();
    if (show) bar->ShowHPBar(true);
}

// ---- effects aimed at the unit

void Unit::RemoveBullet(const BulletInfo* record) {
    // Finds the record by identity, not by its content, so another record with the same effect
    // stays. An unknown record is ignored.
    auto it = std::find_if(bulletList.begin(), bulletList.end(), [record](const BulletInfo::Ptr& b) { return b.get() == record; });
    if (it != bulletList.end()) bulletList.erase(it);
}

// Looks at the first effect slot of each record only; GetEffectValue reads the second slot as
// well.
bool Unit::IsExistEffect(eSkillEffectType type) const {
    for (const BulletInfo::Ptr& b : bulletList)
        if (b->skillEffectType == type) return true;
    return false;
}

// The first match in list order wins and values are not summed: with records of 10 and then 30 for
// the same effect the result is 10. A result of 0 can mean either no such effect or an effect of
// value 0.
float Unit::GetEffectValue(eSkillEffectType type) const {
    for (const BulletInfo::Ptr& b : bulletList) {
        if (b->skillEffectType == type) return b->skillEffectValue;
        if (b->skillEffectType2 == type) return b->skillEffectValue2;
    }
    return 0;
}

void Unit::RemoveDebuff() { BulletManager::Instance()->RemoveBullet(this, eSkillType::Debuff); }

// ---- the damage rules

void Unit::SetDamage(Unit* attacker, eDamageType damageType, int64_t damage, eSkillEffectType skillEffectType,
                     float skillEffectValue, float ignoreArmorRate, float fixedDamageRate) {
    // A dead attacker does nothing, and this holds for heals too, whose healer is passed as the
    // attacker. The follow-up calls further down rely on it.
    if (!attacker || attacker->curHP <= 0) return;
    GameManager* game = Game();
    const eGameType gt = game->GetCurrentGameType();
    const float T = game->GameSumTimeForBattle();
    // Keeps the damage as it came in. The time growth of enemy hits starts from it, and so does
    // the minimum damage near the end, which therefore doesn't grow with time.
    const int64_t d0 = damage;
    eCombatTextType textType = eCombatTextType::NormalDamage;
    int64_t shown = damage;

    if (damageType == eDamageType::PhysicsDamage || damageType == eDamageType::MagicDamage) {
        const bool physical = damageType == eDamageType::PhysicsDamage;
        // Checked before any roll or number, so a blocked hit leaves no text, no flash and no
        // follow-up effect.
        if (IsInvincibleTo(physical)) return;

        // Enemy hits grow in the long battles of some modes.
        if (attacker->IsEnemy()) {
            bool fallenBonus = false;
            switch (gt) {
                case eGameType::WorldMapDungeon:
                case eGameType::Dungeon:
                case eGameType::Raid:
                case eGameType::ResourcesIslandVSCom:
                    // After 30 seconds the hit scales with battle time: at T = 60 a hit of 100
                    // becomes 200.
                    if (damage >= 1 && T > 30) damage = Util::ToLong(T / 30 * static_cast<float>(d0));
                    fallenBonus = true;
                    break;
                case eGameType::MaterialDungeon:
                    // Grows earlier and with a jump: just past 20 seconds the hit is already about
                    // three times as strong, and at T = 40 a hit of 100 becomes 600.
                    if (damage >= 1 && T > 20) damage = Util::ToLong(T / 20 * 3 * static_cast<float>(d0));
                    fallenBonus = true;
                    break;
                case eGameType::Stage:
                    // Only stages whose number divides by 500 grow, and they get no bonus for
                    // fallen allies.
                    if (game->GetCurrentStage() % 500 == 0 && damage >= 1 && T > 30)
                        damage = Util::ToLong(T / 30 * static_cast<float>(d0));
                    break;
                default: break;
            }
            if (fallenBonus) {
                // Each missing ally adds 10 percent to the hit. The count is at least 1 and at
                // most the member count, so even a full team takes the first 10 percent. With 5
                // members and 3 alive, k is 2 and a hit of 200 becomes 240.
                const int members = game->GetTotalMemberCount();
                const int k = std::min(std::max(members - UnitManager::Instance()->GetAliveUnitCount(eUnitTeam::Ally), 1), members);
                damage += Util::ToLong(static_cast<float>(k) * 0.1f * static_cast<float>(damage));
            }
        }
        // Applies to attackers of either team and multiplies what the enemy growth above has
        // produced. In a Raid at T = 60 with one ally fallen, an enemy hit of 100 goes to 200,
        // then 220, then 440. The factor is T / 30 but starts past 40 seconds, so it sets in at
        // about 1.33.
        if (GrowsInLongBattles(gt) && damage >= 1 && T > 40) damage = Util::ToLong(T / 30 * static_cast<float>(damage));

        // Evasion: the hit-rate zone of the unit's own team first, then its own roll.
        if (BulletManager::Instance()->GetEffectAreaValue(this, eSkillEffectType::AllDamageHitRateReduce) > Uniform() ||
            CanEvade(attacker)) {
            // The text carries the grown damage, before armour or any reduction, and no HP is
            // lost.
            CombatTextManager::Instance()->Show(eCombatTextType::Evade, damageType, this, damage);
            return;
        }

        int64_t dmg = std::max<int64_t>(damage, 1);
        // The player's artifacts count only in these two modes and only for allied attackers. An
        // ability value of 0.2 turns 100 into 120.
        if ((gt == eGameType::Stage || gt == eGameType::Training) && attacker->IsAlly()) {
            const float v = PlayerArtifact(ArtifactForJobHit(GetJob()));
            dmg = Util::ToLong(v * static_cast<float>(dmg) + static_cast<float>(dmg));
        }
        // A share of the HP held before this hit. It bypasses armour, reductions and the critical
        // roll and is added only at the end: 1000 HP at a rate of 0.1 adds 100.
        const int64_t fixedPart = fixedDamageRate > 0 ? Util::ToLong(static_cast<float>(curHP) * fixedDamageRate) : 0;

        float armour;
        if (characterInfo) {
            const float rate = std::clamp(
                ignoreArmorRate + characterInfo->GetItemSpecialAbilityRate(eItemSpecialAbility::IgnoreTargetArmor), 0.0f, 0.8f);
            armour = 1 - rate;
        } else {
            armour = ignoreArmorRate < 1 ? 1 - ignoreArmorRate : ignoreArmorRate;
        }

        int64_t c;
        eStatType reduceStat;
        if (physical) {
            // Armour is subtracted, not applied as a percentage: damage 100 against Defence 60
            // with half the armour ignored leaves 70. Defence above the damage still lets 1
            // through.
            c = std::max<int64_t>(
                Util::ToLong(static_cast<float>(dmg) - armour * static_cast<float>(GetStatLongValue(eStatType::Defence))), 1);
            reduceStat = eStatType::DamageReduce;
        } else {
            c = Util::ToLong(static_cast<float>(dmg) - armour * static_cast<float>(GetStatLongValue(eStatType::MagicDefence)));
            const float e = GetEffectValue(eSkillEffectType::MagicDamageRateIncrease);
            // The effect value is in percent: 20 turns 70 into 84. The c >= 1 test keeps a
            // negative remainder from being scaled before it is raised to 1.
            if (c >= 1 && e != 0) c += Util::ToLong(e * static_cast<float>(c) * 0.01f);
            c = std::max<int64_t>(c, 1);
            reduceStat = eStatType::MagicDamageReduce;
        }

        // Both parts are fractions and add up before the cap from DataManager. A negative sum is
        // ignored, so it never strengthens the hit. A sum of 0.25 turns 84 into 63.
        float rho = attacker->GetEffectValue(eSkillEffectType::AttackDamageReduce) + GetStatFloatValue(reduceStat);
        if (rho >= 0) {
            rho = std::min(rho, DataManager::GetLimitSkillValue(reduceStat));
            if (rho > 0) c -= Util::ToLong(rho * static_cast<float>(c));
        }
        c = std::max<int64_t>(c, 1);

        // The target's Tough comes straight off the attacker's Critical: 0.5 against 0.2 leaves a
        // chance of 0.3, which is then held under the limit.
        const float kappa = std::clamp(attacker->GetStatFloatValue(eStatType::Critical) - GetStatFloatValue(eStatType::Tough),
                                       0.0f, DataManager::GetLimitSkillValue(eStatType::Critical));
        const bool critical = Uniform() < kappa;
        // The product is added on top of c, so a critical hit with no CriticalDamage bonus deals
        // three times the damage: 63 becomes 189.
        if (critical)
            c += Util::ToLong((attacker->GetStatFloatValue(eStatType::CriticalDamage) + 2) * static_cast<float>(c));

        c = std::max<int64_t>(c, 1);
        // The ratio is read before this hit takes any HP, so the blow can't bring the unit under
        // its own threshold.
        if (skillEffectType == eSkillEffectType::LastHit && GetHPRatio() < skillEffectValue) c *= 2;

        // Cuts the hit to the HP left. For a unit already at 0 HP this gives 0, and the return
        // below keeps a dead unit from being hit again.
        if (c >= curHP) c = curHP;
        if (c == 0) return;
        // A hit deals at least 5 percent of its incoming damage however strong the defence: an
        // incoming 1000 reduced to 1 is raised to 50, but not above the HP left.
        const int64_t floor = Util::ToLong(0.05f * static_cast<float>(d0));
        if (c < floor) c = std::min(floor, curHP);
        if (c == 0) return;

        // From here on x is the hit as the later steps see it: the reflection, the life steal, the
        // damage meter and the number shown all use it. The clamp below keeps HP from going under
        // zero when the two parts together exceed what is left.
        int64_t x = fixedPart + c;
        curHP = std::clamp<int64_t>(curHP - x, 0, maxHP);

        const float recovery = ItemInfo::GetItemSpecialAbilityBaseValueRate(eItemSpecialAbility::HPRecoveryWhenDamaged);
        if (characterInfo) {
            const float q = characterInfo->GetItemSpecialAbilityRate(eItemSpecialAbility::HPRecoveryWhenDamaged);
            // The unit heals itself by a percentage of its maxHP: a base value of 5 at 2000 maxHP
            // gives 100. It is passed as its own healer, so a unit killed by this hit fails the
            // check at the top of SetDamage and isn't revived.
            if (q > 0 && Uniform() < q)
                SetDamage(this, eDamageType::Heal, Util::ToLong(recovery * static_cast<float>(maxHP) * 0.01f),
                          eSkillEffectType::None, 0, 1, 0);
        }
        if (attacker->characterInfo) {
            const float q = attacker->characterInfo->GetItemSpecialAbilityRate(eItemSpecialAbility::HPRecoveryWhenAttack);
            if (q > 0 && Uniform() < q)
                attacker->SetDamage(this, eDamageType::Heal,
                                    Util::ToLong(ItemInfo::GetItemSpecialAbilityBaseValueRate(
                                                     eItemSpecialAbility::HPRecoveryWhenAttack) *
                                                 static_cast<float>(maxHP) * 0.01f),
                                    eSkillEffectType::None, 0, 1, 0);
        }

        if (physical) {
            const float reflect = GetEffectValue(eSkillEffectType::DamageReflect);
            if (reflect > 0) {
                // Sent back as magic damage on purpose of the physical test above: a reflected hit
                // can't be reflected again, which ends the recursion between two reflecting units.
                // A unit killed by the hit reflects nothing, since it would be a dead attacker.
                attacker->SetDamage(this, eDamageType::MagicDamage, Util::ToLong(reflect * static_cast<float>(x)),
                                    eSkillEffectType::None, 0, 1, 0);
                // HP has already been reduced by the full x; only the amount used by the steps
                // below shrinks. With x = 200 and a reflect of 0.25, 50 goes back and 150 is
                // carried on.
                x = Util::ToLong(static_cast<float>(x) - reflect * static_cast<float>(x));
                if (x == 0) return;
            }
            // The attacker heals itself here, and likewise for HPSteel below. If the reflection
            // has just killed it, the heal is dropped by the dead-attacker check.
            if (attacker->IsExistEffect(eSkillEffectType::RageOfBlood)) {
                int64_t h = Util::ToLong(static_cast<float>(x) * 0.1f);
                if (h < 0) h = 1;
                const int64_t g = Util::ToLong(static_cast<float>(GetStatLongValue(eStatType::Stamina)) * 0.1f);
                attacker->SetDamage(attacker, eDamageType::Heal, std::min(h, g), eSkillEffectType::None, 0, 1, 0);
            }
        }
        if (skillEffectType == eSkillEffectType::HPSteel) {
            const int64_t h = Util::ToLong(static_cast<float>(x) * skillEffectValue);
            attacker->SetDamage(attacker, eDamageType::Heal, h < curHP ? h : curHP, eSkillEffectType::None, 0, 1, 0);
        }

        // In these two modes the hits of the whole allied team are metered; elsewhere only those
        // of the player's own heroes.
        const bool meter = gt == eGameType::GuildHeadHeroBattle || gt == eGameType::MaterialDungeon
                               ? attacker->IsAlly()
                               : attacker->characterInfo && attacker->characterInfo->IsMine();
        if (meter) DPSManager::Instance()->AddDamage(gt, attacker->characterInfo, damageType, x);

        damageColor = {1, 0, 0, 1};
        // Restarts the hit flash at its full length, 0.08 seconds with the default times, even if
        // an earlier flash is still running.
        damageEffectTime = damageEffectTime1 + damageEffectTime2;
        RefreshHPBar(true);
        textType = critical ? eCombatTextType::CriticalDamage : eCombatTextType::NormalDamage;
        shown = x;
    } else if (damageType == eDamageType::Heal) {
        // A heal gives at least 1 before reduction. The reducing effect is in percent: 30 turns
        // 100 into 70. The number shown is the whole heal, even when part of it goes past maxHP.
        int64_t h = std::max<int64_t>(damage, 1);
        const float r = GetEffectValue(eSkillEffectType::HealEffectRateReduce);
        if (r * 0.01f > 0) h = Util::ToLong(static_cast<float>(h) - r * 0.01f * static_cast<float>(h));
        curHP = std::clamp<int64_t>(curHP + h, 0, maxHP);
        RefreshHPBar(true);
        textType = eCombatTextType::Heal;
        shown = h;
    }

    // A damage type handled by neither branch arrives here with HP untouched and just shows its
    // number.
    ShowHitText(attacker, textType, damageType, shown);
}

bool Unit::IsInvincibleTo(bool physical) const {
    if (IsExistEffect(eSkillEffectType::InvincibleAll)) return true;
    return IsExistEffect(physical ? eSkillEffectType::InvinciblePhysics : eSkillEffectType::InvincibleMagic);
}

// Shared ending of the two pure damage methods. It starts the flash and brings up the bar, but
// shows no text and sets off no recovery, reflection or metering.
void Unit::TakePureLoss(int64_t loss) {
    curHP = std::clamp<int64_t>(curHP - loss, 0, maxHP);
    damageEffectTime = damageEffectTime1 + damageEffectTime2;
    RefreshHPBar(true);
}

// Reads the attacker without a null check, so callers must have tested it first, as all three
// damage methods do.
void Unit::ShowHitText(const Unit* attacker, eCombatTextType textType, eDamageType damageType, int64_t shown) {
    if (Game()->GetCurrentGameType() == eGameType::WorldMapDungeon && attacker->IsAlly() &&
        !(attacker->characterInfo && attacker->characterInfo->IsMine()))
        return;
    CombatTextManager::Instance()->Show(textType, damageType, this, shown);
}

// A shorter path than SetDamage: no time growth, evasion, critical roll, percentage reduction or
// minimum damage. The full defence is subtracted, so 100 against a defence of 120 does nothing and
// shows nothing. Between units of the same team no HP is lost, yet the number still appears.
void Unit::SetPureDamage(Unit* attacker, eDamageType damageType, int64_t damage) {
    if (!attacker || attacker->curHP <= 0) return;
    int64_t shown = damage;
    if (damageType == eDamageType::PhysicsDamage || damageType == eDamageType::MagicDamage) {
        const bool physical = damageType == eDamageType::PhysicsDamage;
        if (IsInvincibleTo(physical)) return;
        if (unitTeam != attacker->unitTeam) {
            const eStatType defence = physical ? eStatType::Defence : eStatType::MagicDefence;
            int64_t d = Util::ToLong(static_cast<float>(damage) - static_cast<float>(GetStatLongValue(defence)));
            const float e = GetEffectValue(eSkillEffectType::MagicDamageRateIncrease);
            if (d >= 1 && e != 0) d += Util::ToLong(e * static_cast<float>(d) * 0.01f);
            if (d >= curHP) d = curHP;
            if (d <= 0) return;
            TakePureLoss(d);
            shown = d;
        }
    }
    ShowHitText(attacker, eCombatTextType::NormalDamage, damageType, shown);
}

// Like SetPureDamage but without defence or damage effects: invincibility and the HP left are the
// only limits.
void Unit::SetPureDamage2(Unit* attacker, eDamageType damageType, int64_t damage) {
    if (!attacker || attacker->curHP <= 0) return;
    int64_t shown = damage;
    if (damageType == eDamageType::PhysicsDamage || damageType == eDamageType::MagicDamage) {
        const bool physical = damageType == eDamageType::PhysicsDamage;
        if (IsInvincibleTo(physical)) return;
        if (unitTeam != attacker->unitTeam) {
            const int64_t d = std::min(damage, curHP);
            if (d <= 0) return;
            TakePureLoss(d);
            shown = d;
        }
    }
    ShowHitText(attacker, eCombatTextType::NormalDamage, damageType, shown);
}

int64_t Unit::GetAttack() {
    const int64_t attack = GetStatLongValue(eStatType::Attack);
    if (!IsHero()) return attack;
    return Util::ToLong(static_cast<float>(attack) * (1 + GetWeaponAbilityValue()));
}

// Evade and hit are clamped separately before the subtraction, so piling up one side beyond its
// limit gains nothing. HitRateReduce is in percent, the other values are fractions: 0.3 evade plus
// a reduction of 20 gives 0.5, and a hit of 0.1 leaves a chance of 0.4. The final cap of 0.8 means
// some hits can always land.
bool Unit::CanEvade(Unit* attacker) {
    const float evade = std::clamp(GetStatFloatValue(eStatType::Evade) + attacker->GetEffectValue(eSkillEffectType::HitRateReduce) * 0.01f,
                                   0.0f, 1.7f);
    const float hit = std::clamp(attacker->GetEffectValue(eSkillEffectType::HitCritical) + attacker->GetStatFloatValue(eStatType::Hit),
                                 0.0f, 1.6f);
    const float chance = std::clamp(evade - hit, 0.0f, 0.8f);
    return Uniform() < chance;
}

// ---- stun and debuffs

bool Unit::CanStun() const {
    // Despite the name it also gates every debuff, because GetDebuffDuration returns 0 when this
    // is false. A level without a case here depends on the server group.
    switch (unitLevelType) {
        case eUnitLevelType::Normal:
        case eUnitLevelType::Elite:
        case eUnitLevelType::DungeonBoss:
        case eUnitLevelType::Hero: return true;
        case eUnitLevelType::InfinityDungeonBoss:
        case eUnitLevelType::WorldMapDungeonBoss:
        case eUnitLevelType::WorldBoss:
        case eUnitLevelType::MaterialEnemy:
        case eUnitLevelType::RaidBoss: return false;
        default: return DataManager::GetServerGroup() == 1;
    }
}

// A result of 0 means the debuff can't take hold. A stun of 4 seconds is halved to 2 under
// AttackAndDefenceIncrease, and a Resist of 0.25 then leaves 1.5. Other debuffs skip the halving.
float Unit::GetDebuffDuration(float time, bool isStun) {
    if (!CanStun()) return 0;
    if (isStun && IsExistEffect(eSkillEffectType::AttackAndDefenceIncrease)) time *= 0.5f;
    return time * (1 - GetStatFloatValue(eStatType::Resist));
}

// Not a plain query: each call also pauses or resumes the animator to match the answer. Since the
// attack clip's frame calls the hit, pausing it holds back a blow in progress. The levels listed
// return early and leave the animator alone.
bool Unit::IsStunNow() {
    switch (unitLevelType) {
        case eUnitLevelType::DungeonBoss:
        case eUnitLevelType::InfinityDungeonBoss:
        case eUnitLevelType::WorldMapDungeonBoss:
        case eUnitLevelType::MaterialEnemy:
        case eUnitLevelType::RaidBoss: return false;
        default: break;
    }
    const bool stunned = IsExistEffect(eSkillEffectType::Stun);
    if (engine::SpriteAnimator* a = animator.get()) {
        if (stunned) a->Pause();
        else a->Resume();
    }
    return stunned;
}

// Spreads healPercent, a fraction of maxHP, over duration ticks, the first at once and the rest a
// second apart: 0.5 of 1000 HP over 5 gives 100 at 0, 1, 2, 3 and 4 seconds. The caster is looked
// up anew at each tick, and once it is gone or dead, SetDamage drops the heal. A duration of 0
// skips the loop, so there is no division by zero.
engine::Routine Unit::coStartDotHeal(engine::Ref<Unit> caster, float healPercent, int duration) {
    GameManager* game = Game();
    for (int tick = 0; tick < duration; ++tick) {
        if (tick > 0) {
            // Starts from zero for each tick, so time beyond the second isn't carried over and
            // long frames stretch the whole heal slightly.
            float waited = 0;
            while (waited < 1.0f) {
                co_await engine::NextFrame{};
                waited += game->GetDeltaTime(true);
            }
        }
        const int64_t amount =
            Util::ToLong(healPercent * static_cast<float>(maxHP) / static_cast<float>(duration));
        SetDamage(caster.get(), eDamageType::Heal, amount, eSkillEffectType::None, 0, 1, 0);
    }
}

// ---- weapon enchant abilities

int Unit::HeroWeaponAbility() const {
    // Monsters and heroes without a weapon give 0, which belongs to none of the three groups
    // below.
    if (!characterInfo) return 0;
    ItemInfo::Ptr weapon = characterInfo->GetItem(eEquipSlotType::Weapon);
    return weapon ? static_cast<int>(weapon->itemAbility) : 0;
}

bool Unit::IsAbilitySplash() const {
    const int a = HeroWeaponAbility();
    // The values 1 to 9 split into three groups, each a step of 3 apart. A weapon is in one group
    // at most: a value of 5 is frozen only.
    return a == 1 || a == 4 || a == 7;
}
bool Unit::IsAbilityFrozen() const {
    const int a = HeroWeaponAbility();
    return a == 2 || a == 5 || a == 8;
}
bool Unit::IsAbilityPiercing() const {
    const int a = HeroWeaponAbility();
    return a == 3 || a == 6 || a == 9;
}

// The chance used by the CanFire rolls. It is 0 without a record or weapon, so those rolls fail.
int Unit::GetWeaponAbilityPercentage() const {
    if (!characterInfo) return 0;
    ItemInfo::Ptr weapon = characterInfo->GetItem(eEquipSlotType::Weapon);
    return weapon ? weapon->GetItemAbilityValuePercentage() : 0;
}

// The same ability as a factor, which GetAttack adds to 1 for heroes.
float Unit::GetWeaponAbilityValue() const {
    if (!characterInfo) return 0;
    ItemInfo::Ptr weapon = characterInfo->GetItem(eEquipSlotType::Weapon);
    return weapon ? weapon->GetItemAbilityValueFactor() : 0.0f;
}

// The group is tested first, so a weapon of another group uses up no random draw. As the groups
// exclude each other, at most one of the three CanFire methods can succeed for a given weapon.
// Each call rolls anew, so ask once per shot and keep the answer.
bool Unit::CanFireSplash() const { return IsAbilitySplash() && engine::Random::Range(0, 100) < GetWeaponAbilityPercentage(); }
bool Unit::CanFireFrozen() const { return IsAbilityFrozen() && engine::Random::Range(0, 100) < GetWeaponAbilityPercentage(); }
bool Unit::CanFirePiercing() const {
    return IsAbilityPiercing() && engine::Random::Range(0, 100) < GetWeaponAbilityPercentage();
}
