// The 52 skill definitions as one table (a row per skill) and the five casting routines, one per delivery
// kind. Every pass writes the row into the record (values that depend on the server group, the chosen main
// server, the graphics option or the raid level are read anew), fills the level-up list once, builds the
// effect description and, with a caster, fires it through the bullet manager.
#include <algorithm>
#include <iterator>
#include <memory>

#include "battle/GameManager.h"
#include "battle/UnitManager.h"
#include "battlemenu/Raid.h"
#include "combat/BulletInfo.h"
#include "combat/BulletManager.h"
#include "combat/EffectManager.h"
#include "combat/SkillData.h"
#include "combat/Unit.h"
#include "core/GameOption.h"
#include "core/UtilNumber.h"
#include "player/DataManager.h"

namespace {

using S = eSkillID;
using ST = eSkillType;
using TG = eTargetingType;
using TT = eTargetType;
using FX = eEffectType;
using D = eDamageType;
using SE = eSkillEffectType;
using B = eBuffType;
using LT = eLevelUpIncreaseType;

// One skill's base values, copied field by field into the record by WriteDefinition. The rows
// below are positional initialisers, so a field added or moved here shifts the values in every
// row. Neighbours of the same type, such as the six floats from costFactor on, would swap without
// a compile error.
struct SkillRow {
    S id;
    ST type;
    int atlas;
    const char* icon;
    float coolTime, durationTime;
    int targetCount;
    TG targeting;
    FX tmpl;  // effect template; None: a plain record
    float costFactor, baseDamageFactor, damagePerTarget, increaseValueFactor, affectRange, affectRangeDamageFactor;
    D damageType;
    SE effect;
    float effectValue;
    SE effect2;
    float effectValue2, effectDurationTime;
    B buffType;
    TT targetType;
    int limitLevel;
    float penetrationDamageFactor;
    int bulletCount;
    LevelUpIncreaseInfo up1, up2;  // the level-up list in order; None entries are left out
};

// Filler for an empty level-up slot. WriteDefinition drops entries whose type is None, so a
// default LevelUpIncreaseInfo has to keep None as its type.
constexpr LevelUpIncreaseInfo NO{};
constexpr LevelUpIncreaseInfo DI{LT::DamageIncrease, 0};
// Pairs a kind of growth with its cap: Up(LT::HPSteelRate, 40) is an entry with maxValue 40. For a
// few skills ServerMax puts another number in its place when the list is filled.
constexpr LevelUpIncreaseInfo Up(LT t, float max) { return {t, max}; }

// Values marked "server" or "raid" in the rules are the first-main-server or low-raid ones here and are
// replaced by ApplyServerAndRaidValues on every pass.
// clang-format off
constexpr SkillRow kSkills[] = {
// id                   type            at icon                    cool  dur tc targeting           template                      cost base dpt  incr   range rangeF damage      effect                        value  effect2              val2 effDur buff      target    limit pen  bullets level-up list
{S::Blow,               ST::Active,      1, "0045_swordstrike_64", 17,   0,  1, TG::NearestEnemy,   FX::BloodEffect1Flash,        1,   1,   1,   0.01f,  0,    0,     D::PhysicsDamage, SE::None,              0,     SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, DI, NO},
{S::HPSteel,            ST::Active,      2, "s_020",               32,   0,  1, TG::NearestEnemy,   FX::BloodEffect1Flash,        1,   1,   1,   0.01f,  0,    0,     D::MagicDamage,   SE::HPSteel,           0.05f, SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, Up(LT::HPSteelRate, 40), DI},
{S::HeroSmash,          ST::Active,      1, "icon_64x64_45",       32,   0,  1, TG::NearestEnemy,   FX::HitEffect1,               2,   1,   1,   0.01f,  1,    0.3f,  D::PhysicsDamage, SE::None,              0,     SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, DI, NO},
{S::ShieldHit,          ST::Active,      1, "0056_shieldbash_64",  24,   0,  1, TG::NearestEnemy,   FX::HitEffect1,               1,   1.5f,1,   0.01f,  0,    0,     D::PhysicsDamage, SE::Stun,              3,     SE::None,            0,   0,    B::Debuff,TT::Enemy, 0,   0,   0, DI, NO},
{S::Gigantic,           ST::Buff,        2, "1",                   34,   8,  1, TG::Self,           FX::Gigantic,                 1,   1,   1,   0.005f, 0,    0,     D::None,          SE::Gigantic,          30,    SE::None,            0,   0,    B::Buff,  TT::Self,  500, 0,   0, Up(LT::DamageDecrease, 80), NO},
{S::EarthQuake,         ST::Active,      1, "Seismic Slam 01",     55,   0,  9, TG::NearestEnemy,   FX::GroundImpact,             3,   1,   1,   0.005f, 0,    0,     D::MagicDamage,   SE::None,              0,     SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, DI, NO},
{S::Smoke,              ST::ActiveStand, 2, "ff_02",               45,   8,  1, TG::Self,           FX::Smoke,                    1.5f,1,   1,   0.005f, 0,    0,     D::None,          SE::AllDamageHitRateReduce, 30, SE::None,            0,   0,    B::Buff,  TT::None,  500, 0,   0, Up(LT::EnemyHitRateReduce, 80), NO},
{S::GroundRockHit,      ST::Active,      1, "icon_64x64_120",      45,   0,  1, TG::NearestEnemy,   FX::GroundRockHit,            2,   1,   1,   0.01f,  1.5f, 0.5f,  D::MagicDamage,   SE::None,              0,     SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, DI, NO},
{S::ThundClap,          ST::Active,      1, "Thunder Strike",      45,   0,  1, TG::NearestEnemy,   FX::GroundRockHit,            2,   1,   1,   0.01f,  1.5f, 0.5f,  D::MagicDamage,   SE::Stun,              5,     SE::None,            0,   0,    B::Debuff,TT::Enemy, 0,   0,   0, DI, NO},
{S::FireHorse,          ST::ActiveStand, 2, "s_083",               35,   2,  1, TG::NearestEnemy,   FX::FireHorseMassive,         1,   1,   1,   0.01f,  0.5f, 0.3f,  D::MagicDamage,   SE::FirseHorse,        0,     SE::None,            0,   4,    B::None,  TT::Enemy, 0,   0.6f,0, DI, NO},
{S::WaterHorse,         ST::ActiveStand, 2, "sk_n10",              28,   2,  1, TG::NearestEnemy,   FX::WaterHorseMassive,        1,   1,   1,   0.01f,  0.5f, 0.3f,  D::MagicDamage,   SE::None,              0,     SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0.6f,0, DI, NO},
{S::PoisonCloud,        ST::ActiveDebuff,2, "s_016",               70,   3,  1, TG::RandomEnemy,    FX::PoisonCloud,              5,   1,   1,   0.005f, 1.5f, 0,     D::MagicDamage,   SE::PoisonCloud,       5,     SE::None,            0,   0,    B::Debuff,TT::None,  600, 0,   0, Up(LT::HPReduceRate, 15), NO},
{S::Slaughter,          ST::Active,      2, "s_018",               43,   3,  1, TG::NearestEnemy,   FX::FX_Gore,                  2,   1,   1,   0.01f,  1.5f, 0.5f,  D::PhysicsDamage, SE::None,              0,     SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, DI, NO},
{S::LastHit,            ST::Active,      2, "sk_n09",              21,   0,  1, TG::NearestEnemy,   FX::BloodEffect1Flash,        1,   1,   1,   0.01f,  0,    0,     D::PhysicsDamage, SE::LastHit,           0.5f,  SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, Up(LT::DamageIncrease, 80), NO},
{S::SpikyAura,          ST::Buff,        2, "sk_f_09",             39,   8,  1, TG::Self,           FX::CFX_SpikyAura_Character,  1,   1,   1,   0.005f, 0,    0,     D::MagicDamage,   SE::DamageReflect,     30,    SE::None,            0,   0,    B::Buff,  TT::Self,  700, 0,   0, Up(LT::DamageReflectRate, 60), NO},
{S::Meteo,              ST::ActiveStand, 2, "s_039",               45,   0,  1, TG::RandomEnemy,    FX::Meteo,                    2,   1,   1,   0.02f,  1.5f, 0.5f,  D::MagicDamage,   SE::Stun,              0,     SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, DI, Up(LT::StunDurationTimeIncrease, 10)},
{S::BigFireBall,        ST::ActiveStand, 2, "s_034",               34,   5,  1, TG::NearestEnemy,   FX::BigFireBall,              2,   1,   1,   0.015f, 1.5f, 0.4f,  D::MagicDamage,   SE::None,              0,     SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, DI, NO},
{S::SkullMissile,       ST::ActiveStand, 2, "ff_07",               38,   5,  1, TG::NearestEnemy,   FX::SkullMissile,             2,   1,   1,   0.005f, 1.5f, 0.1f,  D::MagicDamage,   SE::HealEffectRateReduce, 50, SE::None,            0,   30,   B::None,  TT::Enemy, 0,   0,   0, DI, NO},
{S::RageOfBlood,        ST::Buff,        2, "s_061",               28,   5,  1, TG::Self,           FX::RageOfBlood,              1,   1,   1,   0.005f, 0,    0,     D::None,          SE::RageOfBlood,       0.3f,  SE::None,            0,   0,    B::Buff,  TT::Self,  500, 0,   0, Up(LT::SkillDurationTimeIncrease, 10), NO},
{S::RapidShot,          ST::ActiveStand, 2, "s_002",               31,   4,  1, TG::NearestEnemy,   FX::None,                     2,   1,   0.8f,0.01f,  0,    0,     D::PhysicsDamage, SE::None,              0,     SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   5, DI, NO},
{S::MultiShot,          ST::ActiveStand, 1, "Multishot",           22,   4,  3, TG::NearestEnemy,   FX::None,                     2,   1,   0.8f,0.01f,  0,    0,     D::PhysicsDamage, SE::None,              0,     SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, DI, Up(LT::TargetCountIncrease, 9)},
{S::ArrowRain,          ST::ActiveStand, 1, "icon_64x64_62",       50,   0,  1, TG::NearestEnemy,   FX::FireRain,                 2,   1,   1,   0.01f,  1.5f, 0.1f,  D::PhysicsDamage, SE::None,              0,     SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, DI, NO},
{S::AttackSpeedBuff,    ST::Buff,        1, "icon_64x64_87",       28,   5,  1, TG::Self,           FX::VisionBuff,               1,   1,   1,   0.005f, 0,    0,     D::None,          SE::AttackSpeedUp,     30,    SE::None,            0,   0,    B::Buff,  TT::Self,  600, 0,   0, Up(LT::SkillDurationTimeIncrease, 10), Up(LT::AttackSpeedIncrease, 60)},
{S::MagicArrow,         ST::ActiveStand, 1, "icon_64x64_63",       19,   2,  1, TG::NearestEnemy,   FX::MagicArrow,               1,   1,   1,   0.01f,  0.5f, 0.3f,  D::MagicDamage,   SE::None,              0,     SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0.6f,0, DI, NO},
{S::PhysicsShield,      ST::Buff,        1, "Elemental Shield",    28,   8,  3, TG::MinHPRatioAlly, FX::RedSparkleShield,         1,   1,   1,   0.005f, 0,    0,     D::None,          SE::InvinciblePhysics, 8,     SE::None,            0,   0,    B::Buff,  TT::Ally,  0,   0,   0, Up(LT::TargetCountIncrease, 9), Up(LT::SkillDurationTimeIncrease, 7)},
{S::MagicShield,        ST::Buff,        1, "icon_64x64_73",       29,   0,  3, TG::MinHPRatioAlly, FX::BlueSparkleShield,        1,   1,   1,   0.005f, 0,    0,     D::None,          SE::InvincibleMagic,   8,     SE::None,            0,   0,    B::Buff,  TT::Ally,  0,   0,   0, Up(LT::TargetCountIncrease, 3), Up(LT::SkillDurationTimeIncrease, 7)},
{S::GodShield,          ST::Buff,        1, "Divine Aura 01",      65,   4,  1, TG::MinHPRatioAlly, FX::GodShield,                4,   1,   1,   0.005f, 0,    0,     D::None,          SE::InvincibleAll,     0,     SE::None,            0,   0,    B::Buff,  TT::Ally,  500, 0,   0, Up(LT::TargetCountIncrease, 6), Up(LT::SkillDurationTimeIncrease, 10)},
{S::MinorHeal,          ST::Buff,        1, "0044_holyhand_64",    22,   1,  1, TG::MinHPRatioAlly, FX::HealEffect1,              3,   0.5f,1,   0.001f, 0,    0,     D::Heal,          SE::None,              0,     SE::None,            0,   0,    B::None,  TT::Ally,  0,   0,   0, Up(LT::HealAmountIncrease, 0), Up(LT::TargetCountIncrease, 9)},
{S::IceExplosion,       ST::ActiveStand, 1, "icon_64x64_2",        21,   3,  1, TG::RandomEnemy,    FX::IceExplosion,             1.5f,1,   1,   0.01f,  1,    0.2f,  D::MagicDamage,   SE::Chilling,          0.7f,  SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, DI, Up(LT::EnemyHasteDecreaseDurationTimeIncrease, 10)},
{S::ElectricExplosion,  ST::ActiveStand, 2, "s_025",               8,    2,  1, TG::NearestEnemy,   FX::ElectricExplosion,        1.5f,1,   1,   0.01f,  0,    0,     D::MagicDamage,   SE::None,              0,     SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, DI, NO},
{S::LightningBolt,      ST::ActiveStand, 2, "sk_n05",              39,   2,  1, TG::RandomEnemy,    FX::LightningBolt,            1.5f,1,   1,   0.01f,  1.5f, 0.4f,  D::MagicDamage,   SE::MagicDamageRateIncrease, 50, SE::None,          0,   0,    B::None,  TT::Enemy, 0,   0,   0, DI, Up(LT::MagicDamageIncreaseDurationTimeIncrease, 10)},
{S::DarkExplosion,      ST::ActiveStand, 1, "icon_64x64_81",       28,   2,  1, TG::NearestEnemy,   FX::DarkExplosion,            1.5f,1,   1,   0.005f, 0,    0,     D::MagicDamage,   SE::None,              0,     SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, DI, NO},
{S::BlackHole,          ST::ActiveStand, 1, "Force Push 02",       32,   5,  1, TG::NearestEnemy,   FX::BlackHole,                1,   1,   1,   0.01f,  2,    0.8f,  D::MagicDamage,   SE::Stun,              5,     SE::None,            0,   0,    B::Debuff,TT::Enemy, 0,   0,   0, DI, NO},
{S::DeathExplosion,     ST::ActiveStand, 1, "Raise Undead",        39,   2,  1, TG::NearestEnemy,   FX::DeathExplosion,           1.5f,1,   1,   0.01f,  1,    0.3f,  D::MagicDamage,   SE::None,              0,     SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, DI, NO},
{S::Blind,              ST::Debuff,      1, "0043_purpledebuff_64",36,   3,  3, TG::RandomEnemy,    FX::Blind,                    3,   1,   1,   0.005f, 0,    0,     D::None,          SE::AttackDamageReduce,20,    SE::ToughRateReduce, 80,  0,    B::Debuff,TT::Enemy, 500, 0,   0, Up(LT::SkillDurationTimeIncrease, 10), Up(LT::AttackDamageReduce, 80)},
{S::DarknessArrow,      ST::ActiveStand, 2, "s_024",               21,   5,  1, TG::NearestEnemy,   FX::DarknessArrow,            1,   1,   1,   0.005f, 0,    0,     D::MagicDamage,   SE::None,              0,     SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, DI, NO},
{S::LightExplosion,     ST::ActiveStand, 2, "10",                  18,   2,  1, TG::NearestEnemy,   FX::MegaFire,                 1.5f,1,   1,   0.01f,  1.5f, 0.3f,  D::MagicDamage,   SE::None,              0,     SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, DI, NO},
{S::Sleep,              ST::Debuff,      2, "p_sk_06",             45,   0,  3, TG::NearestEnemy,   FX::SleepyEffect,             4,   1,   1,   0.05f,  0,    0,     D::None,          SE::Stun,              3,     SE::None,            0,   0,    B::None,  TT::Enemy, 500, 0,   0, Up(LT::StunDurationTimeIncrease, 7), Up(LT::TargetCountIncrease, 7)},
{S::HolyDefense,        ST::Buff,        1, "Holy Shield",         55,   8,  1, TG::MinHPRatioAlly, FX::HolyDefense,              4,   1,   1,   0.005f, 0,    0,     D::None,          SE::ReduceDamage,      30,    SE::None,            0,   0,    B::Buff,  TT::Ally,  500, 0,   0, Up(LT::TargetCountIncrease, 6), Up(LT::DamageDecrease, 80)},
{S::Clean,              ST::Buff,        2, "y_01",                38,   10, 3, TG::NearestEnemy,   FX::HitCritical,              3,   1,   1,   0.005f, 0,    0,     D::None,          SE::HitCritical,       0.1f,  SE::None,            0,   0,    B::Buff,  TT::Ally,  600, 0,   0, Up(LT::HitCriticalRateIncrease, 50), Up(LT::TargetCountIncrease, 9)},
{S::BloodLust,          ST::Buff,        2, "s_135",               35,   6,  3, TG::ReandomAlly,    FX::BloodLust,                1,   1,   1,   0.005f, 0,    0,     D::None,          SE::BloodLust,         0.2f,  SE::None,            0,   0,    B::Buff,  TT::Ally,  600, 0,   0, Up(LT::SkillDurationTimeIncrease, 12), Up(LT::TargetCountIncrease, 9)},
{S::DotHeal,            ST::Buff,        2, "s_100",               52,   3,  1, TG::MinHPRatioAlly, FX::DotHeal,                  3,   1,   1,   0.005f, 0,    0,     D::Heal,          SE::DotHeal,           10,    SE::None,            0,   0,    B::Buff,  TT::Ally,  500, 0,   0, Up(LT::HealAmountPercentIncrease, 50), Up(LT::TargetCountIncrease, 9)},
{S::Blessing,           ST::Buff,        2, "s_071",               62,   3,  1, TG::MinHPRatioAlly, FX::Blessing,                 3,   1,   1,   0.005f, 1.5f, 0.03f, D::Heal,          SE::Blessing,          0.03f, SE::None,            0,   0,    B::Buff,  TT::Ally,  500, 0,   0, Up(LT::SkillDurationTimeIncrease, 8), NO},
{S::MindControl,        ST::Buff,        2, "s_100",               38,   8,  1, TG::ReandomAlly,    FX::HitCritical,              3,   1,   1,   0.005f, 0,    0,     D::None,          SE::HitCritical,       0,     SE::None,            0,   0,    B::Buff,  TT::Ally,  500, 0,   0, Up(LT::HitCriticalRateIncrease, 50), Up(LT::TargetCountIncrease, 9)},
{S::SunderArmor,        ST::Active,      1, "Cleave",              32,   0,  1, TG::NearestEnemy,   FX::HitEffect1,               2,   1,   1,   0.01f,  1.5f, 0.3f,  D::PhysicsDamage, SE::IgnoreArmor,       0.5f,  SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, DI, NO},
{S::Extermination,      ST::Active,      1, "icon_64x64_52",       35,   0,  1, TG::NearestEnemy,   FX::GroundRockHit,            2,   1,   1,   0.01f,  1.5f, 0.5f,  D::MagicDamage,   SE::FixedDamage1,      0.03f, SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, DI, Up(LT::FixedDamage1Increase, 20)},
{S::MultiPoisonMissile, ST::ActiveStand, 2, "s_116",               7,    0,  6, TG::NearestEnemy,   FX::PoisonMissile,            1,   1,   1,   0.005f, 0,    0,     D::MagicDamage,   SE::None,              0,     SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, DI, NO},
{S::CryOfFear,          ST::ActiveStand, 1, "icon_64x64_93",       45,   4,  9, TG::Self,           FX::FearEffect,               3,   1,   1,   0.005f, 0,    0,     D::None,          SE::DefenceAndCoolTimeReduce, 10, SE::None,         0,   0,    B::Debuff,TT::Enemy, 600, 0,   0, Up(LT::SkillDurationTimeIncrease, 10), Up(LT::DefenceAndCoolTimeReduce, 30)},
{S::ShoutOfBattleField, ST::ActiveStand, 1, "icon_64x64_56",       42,   4,  9, TG::Self,           FX::StarEffect,               3,   1,   1,   0.005f, 0,    0,     D::None,          SE::AttackAndDefenceIncrease, 10, SE::None,         0,   0,    B::Buff,  TT::Ally,  600, 0,   0, Up(LT::SkillDurationTimeIncrease, 10), Up(LT::AttackAndDefenceIncrease, 30)},
{S::BoomInstall,        ST::Active,      1, "icon_64x64_00",       48,   3,  1, TG::RandomEnemy,    FX::BombExplosion2,           4,   1,   1,   0.005f, 1.5f, 0.8f,  D::PhysicsDamage, SE::InterruptSkillCasting, 0, SE::None,            0,   0,    B::None,  TT::Enemy, 0,   0,   0, Up(LT::SkillDurationTimeIncrease, 10), DI},
{S::HellGate,           ST::ActiveDebuff,2, "icon_64x64_129",      40,   5,  1, TG::RandomEnemy,    FX::HellGate,                 5,   1,   1,   0.005f, 1.5f, 0,     D::MagicDamage,   SE::HellGate,          2,     SE::None,            0,   0,    B::Debuff,TT::None,  600, 0,   0, NO, NO},
{S::BloodArea,          ST::ActiveDebuff,2, "icon_64x64_99",       60,   10, 1, TG::RandomEnemy,    FX::BloodArea,                5,   1,   1,   0.005f, 1,    0,     D::MagicDamage,   SE::BloodArea,         1,     SE::None,            0,   0,    B::Debuff,TT::None,  600, 0,   0, NO, NO},
};
// clang-format on

const SkillRow* FindRow(S id) {
    // A linear search in which the first row with the id wins, so a second row for the same skill
    // would have no effect.
    for (const SkillRow& r : kSkills)
        if (r.id == id) return &r;
    // Null is how SetAndUseSkill and WriteDefinition learn that a skill has no definition, and
    // both stop on it. The shield branch further down dereferences the result without a test,
    // because WriteDefinition has already found the row by then.
    return nullptr;
}

// HellGate range and duration, BloodArea range, value and duration by the running raid's level.
struct RaidGround {
    // Lowest raid level the row covers. Rows must stay in descending order of this value, since
    // RaidGroundFor takes the first one that fits.
    int fromLevel;
    float hellRange, hellDuration, bloodRange, bloodValue, bloodDuration;
};
// Raid level 60 fails the 100 row and takes the 50 row: HellGate gets range 2 for a duration of 8,
// BloodArea range 1.6 and value 2.5 for 18. Level 20 exactly takes the 20 row.
constexpr RaidGround kRaidGround[] = {
    {100, 2, 10, 1.6f, 3, 20}, {50, 2, 8, 1.6f, 2.5f, 18}, {20, 1.8f, 7, 1.4f, 2, 14},
    {5, 1.6f, 6, 1.2f, 1.5f, 12}, {0, 1.5f, 5, 1, 1, 10},
};

const RaidGround& RaidGroundFor(int raidLevel) {
    for (const RaidGround& g : kRaidGround)
        if (raidLevel >= g.fromLevel) return g;
    // Reached only by a level below 0, which gets the same values as levels 0 to 4.
    return kRaidGround[std::size(kRaidGround) - 1];
}

// The values of the rules that branch on the server, the graphics option or the raid.
void ApplyServerAndRaidValues(SkillData& s, FX& tmpl) {
    // Two separate server tests are in play, the chosen main server being number 1 and the server
    // group. A case uses one or the other, so they can't be folded into a single flag. This runs
    // after the row has been copied, so what is set here wins over the table.
    const bool main1 = DataManager::settedMainServer == 1;
    const int group = DataManager::GetServerGroup();
    switch (s.skillID) {
        case S::ShieldHit: s.skillEffectValue = main1 ? 3 : 1; break;
        // Three steps: 5 in group 1, 2 in group 2 and 1 elsewhere. The result is the stun time
        // that SetAndUseSkillDirect hands to the target's GetDebuffDuration.
        case S::ThundClap: s.skillEffectValue = group == 1 ? 5.0f : group == 2 ? 2.0f : 1.0f; break;
        case S::BlackHole: s.skillEffectValue = main1 ? 5 : 2; break;
        case S::SpikyAura: s.skillEffectValue = group == 1 ? 30 : 15; break;
        case S::FireHorse: s.skillEffectDurationTime = main1 ? 4 : 1; break;
        // Away from main server 1 three values drop together: two targets instead of three, half
        // the base damage factor, and 0.6 instead of 0.8 per target.
        case S::MultiShot:
            s.targetCount = main1 ? 3 : 2;
            s.baseDamageFactor = main1 ? 1 : 0.5f;
            s.damagePerTarget = main1 ? 0.8f : 0.6f;
            break;
        case S::GodShield: {
            s.coolTime = group == 1 ? 65 : 88;
            s.costFactor = group == 1 ? 4 : 4.5f;
            const int graphics = GameOption::GetOptionValue(eOptionType::GameGraphics);
            // tmpl is the caller's variable, passed by reference, and WriteDefinition builds the
            // effect from it right after this pass. Option value 0 picks the low effect, 1 the mid
            // one, and other values the full one.
            tmpl = graphics == 0 ? FX::GodShieldLow : graphics == 1 ? FX::GodShieldMid : FX::GodShield;
            break;
        }
        case S::HellGate:
        case S::BloodArea: {
            // The level is read from the Raid instance on each pass, so a cast follows the level
            // held at that moment and not the one from an earlier pass.
            const RaidGround& g = RaidGroundFor(Raid::Instance()->level);
            if (s.skillID == S::HellGate) {
                s.affectRange = g.hellRange;
                s.durationTime = g.hellDuration;
            } else {
                // BloodArea also takes its effect value from the raid row, while HellGate keeps
                // the 2 from the skill table.
                s.affectRange = g.bloodRange;
                s.skillEffectValue = g.bloodValue;
                s.durationTime = g.bloodDuration;
            }
            break;
        }
        default: break;
    }
}

// The level-up maxima that branch on the server, taken when the list is built.
float ServerMax(S id, const LevelUpIncreaseInfo& info) {
    const bool main1 = DataManager::settedMainServer == 1;
    const int group = DataManager::GetServerGroup();
    switch (id) {
        // SpikyAura has a single growth entry, so the type of info needs no test. The cases below
        // do test it, because their other entry keeps the table's cap.
        case S::SpikyAura: return group == 1 ? 60 : 50;
        case S::Meteo:
            if (info.increaseType == LT::StunDurationTimeIncrease) return main1 ? 10 : 5;
            break;
        case S::MultiShot:
            if (info.increaseType == LT::TargetCountIncrease) return main1 ? 9 : 6;
            break;
        case S::Sleep:
            if (info.increaseType == LT::StunDurationTimeIncrease) return main1 ? 7 : 4;
            break;
        default: break;
    }
    // Taken by skills without a server rule and by the untouched entry of the skills above, such
    // as Sleep's TargetCountIncrease with its 7.
    return info.maxValue;
}

// ---- steps shared by the casts

BulletInfo::Ptr NewEffect(FX e) { return EffectManager::GetEffect(e)->GetBulletInfo(); }
// Last step of a cast, so fields have to be on the record beforehand. Strike, SelfBuff and
// GroundStart call it themselves. AimedHit and BurstOn leave it to their callers, which still add
// marks, delays or finish effects in between.
void Fire(const BulletInfo::Ptr& b) { BulletManager::Instance()->CreateBullet(b); }

// Fixes the effect to the spot where the unit stands at the cast: the position is read once here
// and stored in the record.
void AimAt(BulletInfo& b, Unit* u) {
    b.target = u;
    b.initPos = u->GetCurPos();
}
// Hangs the effect on one of the unit's containers instead of a point on the ground. containerType
// is read from the record, so the record must already be the one built from the skill's effect.
void AttachTo(BulletInfo& b, Unit* u) {
    b.target = u;
    b.parentTransform = u->GetEffectContainer(b.containerType);
}
// Copies the skill's current range and factor, thus the values after the server and raid changes.
// Code that wants other numbers, like the frozen weapon branch of ElectricExplosion, must write
// them after this call.
void Area(BulletInfo& b, const SkillData& s) {
    b.affectRange = s.affectRange;
    b.affectRangeDamageFactor = s.affectRangeDamageFactor;
}
// Damage kind and skill type only. The skill effect fields are not touched, so a caller that needs
// them on the bullet sets them itself.
void Stamp(BulletInfo& b, const SkillData& s) {
    b.damageType = s.damageType;
    b.skillType = s.skillType;
}

// Describes a follow-up that rides on a bullet in afterDamageEffect, not a bullet of its own.
// Value is the strength and duration the time: IceExplosion passes 0.7 and its chill time. Each
// call makes a new object, so a later cast cannot alter the mark of an earlier one.
std::shared_ptr<AfterDamageEffectInfo> Mark(FX e, ST type, SE effect, float value, float duration) {
    auto m = std::make_shared<AfterDamageEffectInfo>();
    m->effectType = e;
    m->skillType = type;
    m->skillEffectType = effect;
    m->skillEffectValue = value;
    m->skillEffectDurationTime = duration;
    return m;
}

// A hit on the caster's target with the skill's damage: finishTime 2, area, stamp.
void Strike(SkillData& s, Unit* c, Unit* t) {
    BulletInfo& b = *s.bi;
    b.attacker = c;
    b.finishTime = 2;
    b.target = t;
    b.addLayerOrder = true;
    b.damage = s.GetDamage();
    Area(b, s);
    Stamp(b, s);
    Fire(s.bi);
}

// A hit placed at a unit's spot with the skill's damage and area.
void AimedHit(SkillData& s, Unit* c, Unit* u, bool addLayerOrder, float finishTime) {
    BulletInfo& b = *s.bi;
    b.attacker = c;
    b.addLayerOrder = addLayerOrder;
    AimAt(b, u);
    b.damage = s.GetDamage();
    Area(b, s);
    Stamp(b, s);
    // The time is a parameter because the callers differ: 5 for ArrowRain, 2 for LightningBolt,
    // LightExplosion and Extermination, and the skill's own durationTime for the rest.
    b.finishTime = finishTime;
}

// An effect on a unit's container that hurts it when it shows, for the skill's duration.
void BurstOn(SkillData& s, Unit* c, Unit* u) {
    BulletInfo& b = *s.bi;
    AttachTo(b, u);
    b.attacker = c;
    b.finishTime = s.durationTime;
    b.addLayerOrder = true;
    b.damage = s.GetDamage();
    Area(b, s);
    Stamp(b, s);
}

// The splash weapon ability: every other living enemy near the caster takes the weapon's share at once,
// ignoring armour.
void Splash(Unit* c, Unit* t) {
    if (!c->CanFireSplash()) return;
    // The ability value is a share of the plain attack: 0.5 with an attack of 200 gives 100 for
    // each neighbour. The skill's GetDamage is not used, so the amount is the same whichever skill
    // calls this.
    const int64_t damage = Util::ToLong(c->GetWeaponAbilityValue() * static_cast<float>(c->GetAttack()));
    for (Unit* u : UnitManager::Instance()->GetInRangeEnemyTeamUnit(c, t, c->GetCurPos(), 1.5f))
        u->SetDamage(c, eDamageType::PhysicsDamage, damage, SE::None, 0, 1, 0);
}

// A mark on the caster itself.
void SelfBuff(SkillData& s, Unit* c) {
    BulletInfo& b = *s.bi;
    b.target = c;
    b.justEffect = true;
    b.parentTransform = c->GetEffectContainer(b.containerType);
    b.damage = s.GetDamage();
    b.damageType = s.damageType;
    b.skillType = s.skillType;
    // SpikyAura and AttackSpeedBuff keep the addLayerOrder their effect came with. attacker and
    // finishTime are not set in this helper, so callers have to write them first, as the record is
    // fired on the next line.
    if (s.skillID == S::Gigantic || s.skillID == S::RageOfBlood) b.addLayerOrder = false;
    Fire(s.bi);
}

// A lasting ground area on a random enemy's spot, hurting with the caster's plain attack.
void GroundStart(SkillData& s, Unit* c) {
    if (!c) return;
    Unit* u = c->GetRandomTarget();
    if (!u) return;
    // The effect type and value, the tick time and the range are already on the record, from the
    // first switch of SetAndUseSkillDirect. What is added here depends on the caster and the
    // chosen enemy.
    BulletInfo& b = *s.bi;
    b.attacker = c;
    b.addLayerOrder = false;
    b.finishTime = s.durationTime;
    AimAt(b, u);
    b.damageType = s.damageType;
    b.justEffect = true;
    b.damage = c->GetAttack();
    Fire(s.bi);
}

// Selection goes by the caster's unitTeam, so the same code serves either side: an enemy caster
// helps enemies.
std::vector<Unit*> LowestHPAllies(const Unit* c, int n) {
    return UnitManager::Instance()->GetSortyMinHPSameTeamUnitList(c->unitTeam, n);
}

}  // namespace

// ---- the definition pass

bool SkillData::WriteDefinition() {
    // Puts the defined values back into the record and points bi at a bullet description for this
    // pass. Each cast routine calls it first. False means there is no row and nothing has been
    // changed, so bi may still be empty or left from before, and the caller must stop.
    const SkillRow* row = FindRow(skillID);
    if (!row) return false;
    // Sleep's duration is the grown value of the effect the record holds before this pass.
    const float sleepDuration = GetSkillEffectValue(skillEffectType);
    skillType = row->type;
    atlas = row->atlas;
    icon = row->icon;
    coolTime = row->coolTime;
    durationTime = row->durationTime;
    targetCount = row->targetCount;
    targetingType = row->targeting;
    costFactor = row->costFactor;
    baseDamageFactor = row->baseDamageFactor;
    damagePerTarget = row->damagePerTarget;
    increaseValueFactor = row->increaseValueFactor;
    affectRange = row->affectRange;
    affectRangeDamageFactor = row->affectRangeDamageFactor;
    damageType = row->damageType;
    skillEffectType = row->effect;
    skillEffectValue = row->effectValue;
    skillEffectType2 = row->effect2;
    skillEffectValue2 = row->effectValue2;
    skillEffectDurationTime = row->effectDurationTime;
    buffType = row->buffType;
    targetType = row->targetType;
    limitLevel = row->limitLevel;
    penetrationDamageFactor = row->penetrationDamageFactor;
    bulletCount = row->bulletCount;
    FX tmpl = row->tmpl;
    ApplyServerAndRaidValues(*this, tmpl);
    // Filled only while empty, so repeated passes add no duplicates. For the same reason the caps
    // stay as taken on the first pass, unlike the values above. MultiShot gets DamageIncrease with
    // 0, then TargetCountIncrease with 9 on main server 1 or 6 elsewhere; Blow gets one entry, as
    // NO is skipped.
    if (levelUpIncreaseInfoList.empty()) {
        for (const LevelUpIncreaseInfo& info : {row->up1, row->up2})
            if (info.increaseType != LT::None) levelUpIncreaseInfoList.push_back({info.increaseType, ServerMax(skillID, info)});
    }
    // These two come after the row copy, which would otherwise overwrite them: the table holds 0
    // for Sleep's duration and 0 for Meteo's effect value.
    if (skillID == S::Sleep) durationTime = sleepDuration;
    if (skillID == S::Meteo) skillEffectValue = GetSkillEffectValue(SE::Stun);
    // RapidShot and MultiShot are the two rows without a template. They start from a plain
    // BulletInfo, so SetAndUseSkillBullet has to name the animation and the bullet type itself.
    bi = tmpl == FX::None ? std::make_shared<BulletInfo>() : NewEffect(tmpl);
    return true;
}

// Decides which cast routine runs. Skills not named here count as Direct, so a new projectile
// skill needs a case here as well as a row, and a new direct skill needs a branch in
// SetAndUseSkillDirect, whose default fires nothing.
eBulletType SkillData::GetSkillBulletType() const {
    switch (skillID) {
        case S::Meteo:
        case S::BigFireBall:
        case S::SkullMissile:
        case S::DarknessArrow:
        case S::MultiPoisonMissile: return eBulletType::FlyToGoal;
        case S::FireHorse:
        case S::WaterHorse:
        case S::MagicArrow: return eBulletType::FlyToDirection;
        case S::RapidShot: return eBulletType::CurveToGoal;
        case S::ArrowRain: return eBulletType::DelayDamage;
        case S::MultiShot: return eBulletType::Bullet;
        default: return eBulletType::Direct;
    }
}

// Entry point of a cast, which also works with a null caster: the chosen routine then fills the
// record and bi but fires nothing, and the timer and flags stay as they are.
void SkillData::SetAndUseSkill(Unit* c) {
    if (c && c->IsTargetIsNull(true)) {
        // Without a target the unit goes back to idle. This returns before the timer and flags are
        // reset, so the skill is as ready as it was and can be tried again.
        c->SetCurState(eUnitState::IDLE);
        return;
    }
    if (!FindRow(skillID)) return;
    switch (GetSkillBulletType()) {
        case eBulletType::FlyToGoal: SetAndUseSkillFlyToGoal(c); break;
        case eBulletType::FlyToDirection: SetAndUseSkillFlyToDirection(c); break;
        case eBulletType::DelayDamage: SetAndUseSkillDelayDirect(c); break;
        // RapidShot and MultiShot share one routine, which tells them apart by skillID.
        case eBulletType::CurveToGoal:
        case eBulletType::Bullet: SetAndUseSkillBullet(c); break;
        default: SetAndUseSkillDirect(c); break;
    }
    if (!c) return;
    // Reached after the routine returns, whether or not it fired. If GetRandomTarget gave null,
    // for example, the timer still starts again: it counts from the attempt, not from a hit.
    sumTime = 0;
    readySkill = false;
    queueingSkillToUse = false;
    c->SetUseSkill();
    PlaySkillSound();
}

// ---- strike, area, buff, heal, debuff and ground skills

void SkillData::SetAndUseSkillDirect(Unit* c) {
    // Works in two stages. The first switch fills in what the record holds even without a caster;
    // the second, which needs one, adds attacker, targets and times and fires. A skill that needs
    // both therefore has a case in each switch.
    if (!WriteDefinition()) return;
    // b is tied to the object bi holds at this moment. Branches that assign a new effect to bi,
    // such as Blind and the two shields, let go of that object and write through their own m
    // instead; b must not be used after such an assignment.
    BulletInfo& b = *bi;
    // May be null. Branches that hit the caster's target test it themselves, while those that pick
    // their own units do not look at it.
    Unit* t = c ? c->target.get() : nullptr;
    UnitManager* roster = c ? UnitManager::Instance() : nullptr;  // a record without a caster makes no roster

    // What the record carries before any caster test.
    switch (skillID) {
        case S::Gigantic:
        case S::SpikyAura:
        case S::AttackSpeedBuff:
            b.justEffect = true;
            b.buffType = buffType;
            b.skillEffectType = skillEffectType;
            b.skillEffectValue = GetSkillEffectValue();
            break;
        case S::RageOfBlood:
            b.justEffect = true;
            b.buffType = buffType;
            b.skillEffectType = skillEffectType;
            // The plain 0.3 from the row, not the grown value used for the three buffs above: this
            // skill's level-up entry works on the duration, which is set with the caster below.
            b.skillEffectValue = skillEffectValue;
            break;
        case S::Smoke:
        case S::PoisonCloud:
            b.justEffect = true;
            b.skillType = skillType;
            b.skillEffectType = skillEffectType;
            b.skillEffectValue = GetSkillEffectValue();
            if (skillID == S::PoisonCloud) {
                // Sets the step between ticks. Smoke shares this branch but keeps the tick time
                // and range its effect came with.
                b.tickTimeToDamage = 1;
                b.affectRange = 1.5f;
            }
            break;
        case S::HolyDefense:
            b.justEffect = true;
            b.buffType = buffType;
            b.skillEffectType = SE::ReduceDamage;
            b.skillEffectValue = GetSkillEffectValue();
            break;
        case S::Clean:
        case S::MindControl:
        case S::BloodLust:
        case S::DotHeal:
        case S::Blessing:
            b.justEffect = true;
            b.buffType = buffType;
            // The effect value is left out on purpose of order: it is written per cast below,
            // where DotHeal's also depends on the caster's side and the game type.
            b.skillEffectType = skillEffectType;
            break;
        case S::CryOfFear:
        case S::ShoutOfBattleField: b.justEffect = true; break;
        case S::HellGate:
        case S::BloodArea:
            b.justEffect = true;
            b.skillType = skillType;
            b.skillEffectType = skillEffectType;
            // skillEffectValue and affectRange already hold the numbers chosen by raid level. At
            // level 100 BloodArea carries value 3 over a range of 1.6, and HellGate value 2 over a
            // range of 2.
            b.skillEffectValue = skillEffectValue;
            b.tickTimeToDamage = 1;
            b.affectRange = affectRange;
            break;
        default: break;
    }
    // Past this point a caster is required; roster is null without one and the branches below use
    // it untested.
    if (!c) return;

    switch (skillID) {
        case S::Blow:
            if (!t) return;
            Strike(*this, c, t);
            Splash(c, t);
            return;
        case S::HPSteel:
        case S::LastHit:
            if (!t) return;
            // Effect type and value go on the record before Strike, because Strike ends by firing
            // it. The same holds for SunderArmor's ignoreArmorRate.
            b.skillEffectType = skillEffectType;
            b.skillEffectValue = GetSkillEffectValue();
            Strike(*this, c, t);
            return;
        case S::SunderArmor:
            if (!t) return;
            b.ignoreArmorRate = skillEffectValue;  // half the armour is ignored
            Strike(*this, c, t);
            return;
        case S::HeroSmash:
            if (t) Strike(*this, c, t);
            return;
        case S::ShieldHit:
            if (!t) return;
            b.attacker = c;
            b.finishTime = 2;
            AimAt(b, t);
            b.damage = GetDamage();
            Stamp(b, *this);
            // The hit goes out whether or not the target can be stunned. The stun is a second
            // record, shown on the head and linked through multiBulletInfo, so the link has to be
            // made before Fire. Its time starts from 3 on main server 1 or 1 elsewhere, then
            // passes through the target's GetDebuffDuration.
            if (t->CanStun()) {
                BulletInfo::Ptr stun = NewEffect(FX::StunEffect);
                stun->buffType = B::Debuff;
                stun->justEffect = true;
                stun->skillEffectType = SE::Stun;
                stun->finishTime = t->GetDebuffDuration(skillEffectValue, true);
                stun->parentTransform = t->GetEffectContainer(eEffectContainerType::Head);
                stun->target = t;
                b.multiBulletInfo = stun;
            }
            Fire(bi);
            Splash(c, t);
            return;
        case S::EarthQuake:
            // One hit per enemy returned, with up to nine asked for. Target, container and damage
            // are rewritten on b each time round, and Area is not called, in line with the row's
            // range of 0.
            for (Unit* u : roster->GetNearestEnemy(c, targetCount)) {
                b.attacker = c;
                b.target = u;
                b.damage = GetDamage();
                b.parentTransform = u->GetEffectContainer(b.containerType);
                b.finishTime = 0.5f;
                Stamp(b, *this);
                Fire(bi);
            }
            return;
        case S::GroundRockHit:
        case S::ThundClap:
        case S::Extermination:
            if (!t) return;
            // GroundRockHit and ThundClap pass durationTime, which their rows set to 0, while
            // Extermination has a time of 2 of its own.
            AimedHit(*this, c, t, false, skillID == S::Extermination ? 2 : durationTime);
            // The grown value, from a base of 0.03, goes into fixedDamage beside the ordinary
            // damage that AimedHit has just set.
            if (skillID == S::Extermination) b.fixedDamage = GetSkillEffectValue();
            // Here the stun travels as the finish effect of the hit itself, unlike ShieldHit's
            // linked record. A target that cannot be stunned still takes the hit, without these
            // three fields.
            if (skillID == S::ThundClap && t->CanStun()) {
                b.finishEffect = EffectManager::GetEffect(FX::StunEffect);
                b.finishSkillEffectType = SE::Stun;
                b.finishSkillEffectValue = t->GetDebuffDuration(skillEffectValue, true);
            }
            Fire(bi);
            return;
        case S::Slaughter:
            if (!t) return;
            AimedHit(*this, c, t, true, durationTime);
            Fire(bi);
            return;
        case S::IceExplosion: {
            // For this skill GetSkillEffectValue gives a time, not a strength. It goes into both
            // the effect and the mark, while the strength stays at 0.7, so levels lengthen the
            // chill without deepening it. The 0.7 is a literal here: changing the row alone would
            // not change it.
            const float chill = GetSkillEffectValue(SE::Chilling);
            b.skillEffectType = SE::Chilling;
            b.skillEffectValue = 0.7f;
            b.finishTime = chill;
            b.afterDamageEffect = Mark(FX::IceExplosion, ST::Debuff, SE::Chilling, 0.7f, chill);
            Unit* u = c->GetRandomTarget();
            if (!u) return;
            b.parentTransform = u->GetEffectContainer(b.containerType);
            b.finishTime = chill;
            b.attacker = c;
            b.target = u;
            b.addLayerOrder = true;
            b.damage = GetDamage();
            Area(b, *this);
            Stamp(b, *this);
            Fire(bi);
            return;
        }
        case S::ElectricExplosion:
            if (!t) return;
            BurstOn(*this, c, t);
            // A freezing weapon adds a chill of its own strength for 3 and widens the area from
            // the row's 0 to 1.5 with a damage factor of 0. This has to follow BurstOn, whose Area
            // call would put the row's range and factor back.
            if (c->CanFireFrozen()) {
                b.afterDamageEffect = Mark(FX::IceExplosion, ST::Debuff, SE::Chilling, c->GetWeaponAbilityValue(), 3);
                b.affectRange = 1.5f;
                b.affectRangeDamageFactor = 0;
            }
            Fire(bi);
            return;
        case S::LightningBolt: {
            // As with IceExplosion the strength is fixed, here at 50, and the grown value is the
            // duration. AimedHit does not touch afterDamageEffect, so the mark set now is still
            // there when the bullet is fired.
            b.afterDamageEffect = Mark(FX::Electricity, ST::Debuff, SE::MagicDamageRateIncrease, 50,
                                       GetSkillEffectValue(SE::MagicDamageRateIncrease));
            Unit* u = c->GetRandomTarget();
            if (!u) return;
            AimedHit(*this, c, u, true, 2);
            Fire(bi);
            return;
        }
        case S::DarkExplosion:
        case S::DeathExplosion:
            if (!t) return;
            BurstOn(*this, c, t);
            Fire(bi);
            return;
        case S::BlackHole:
            b.destroyAfterEffect = true;
            b.hitSound = "boom_explosion";
            b.finishEffect = EffectManager::GetEffect(FX::BlackHoleExplosion);
            b.finishSkillEffectType = SE::Stun;
            if (!t) return;
            b.parentTransform = t->GetEffectContainer(b.containerType);
            // Two times are in play. The effect itself runs from the row's duration of 5, and the
            // finish effect carries a stun that starts from 5 on main server 1 or 2 elsewhere.
            // Both pass through the target's GetDebuffDuration, so two targets can get different
            // times from the same cast.
            b.finishTime = t->GetDebuffDuration(durationTime, true);
            b.attacker = c;
            b.target = t;
            b.addLayerOrder = true;
            b.damage = GetDamage();
            Area(b, *this);
            Stamp(b, *this);
            b.finishSkillEffectValue = t->GetDebuffDuration(skillEffectValue, true);
            Fire(bi);
            return;
        case S::LightExplosion:
            if (!t) return;
            AimedHit(*this, c, t, true, 2);
            // AimedHit knows nothing of a delay, so it is added between that call and Fire. The
            // 0.6 lies inside the finish time of 2.
            b.delayDamageTime = 0.6f;
            Fire(bi);
            return;
        case S::BoomInstall:
            if (!t) return;
            AimedHit(*this, c, t, true, durationTime);
            b.finishEffect = EffectManager::GetEffect(FX::InterruptSkillCasting);
            b.finishSkillEffectType = SE::InterruptSkillCasting;
            // The effect runs for the defined duration of 3, but the finish effect gets the grown
            // one. Levels in SkillDurationTimeIncrease thus change the interruption and not the
            // time before it.
            b.finishSkillEffectValue = GetDurationTime();
            Fire(bi);
            return;

        case S::Gigantic:
        case S::SpikyAura:
            b.attacker = c;
            // The defined duration, 8 for both skills. Their level-up entries raise the effect
            // value instead, which the first switch has already taken in its grown form.
            b.finishTime = durationTime;
            SelfBuff(*this, c);
            return;
        case S::RageOfBlood:
        case S::AttackSpeedBuff:
            // These two do have a level-up entry for duration, so they use the grown time. It has
            // to be in place before SelfBuff, which fires.
            b.finishTime = GetDurationTime();
            b.attacker = c;
            SelfBuff(*this, c);
            return;
        case S::Smoke:
            b.attacker = c;
            b.addLayerOrder = true;
            b.finishTime = durationTime;
            // Smoke lies where the caster stands at the cast, so it needs no target; PoisonCloud
            // below is laid on the target's spot.
            b.initPos = c->GetCurPos();
            b.damageType = damageType;
            Fire(bi);
            return;
        case S::PoisonCloud:
            if (!t) return;
            b.attacker = c;
            b.addLayerOrder = true;
            b.finishTime = durationTime;
            AimAt(b, t);
            b.damageType = damageType;
            Fire(bi);
            return;
        case S::PhysicsShield:
        case S::MagicShield:
        case S::GodShield:
        case S::HolyDefense:
        case S::BloodLust:
            // BloodLust draws its allies at random, while the four defensive skills take those
            // lowest on HP. The count asked for is the grown one, so TargetCountIncrease reaches
            // these skills through this line.
            for (Unit* u : skillID == S::BloodLust ? roster->GetRandomAlly(c->unitTeam, GetTargetCount())
                                                   : LowestHPAllies(c, GetTargetCount())) {
                // The two shields make a new effect per unit; the others fire one record again and again.
                if (skillID == S::PhysicsShield || skillID == S::MagicShield) bi = NewEffect(FindRow(skillID)->tmpl);
                BulletInfo& m = *bi;
                m.justEffect = true;
                m.attacker = c;
                m.buffType = buffType;
                AttachTo(m, u);
                m.finishTime = GetDurationTime();
                m.damageType = damageType;
                m.skillEffectType = skillEffectType;
                // GodShield carries its duration; the others their defined value (HolyDefense's 30 is a
                // percent the unit reads as such).
                m.skillEffectValue = skillID == S::GodShield ? GetDurationTime() : skillEffectValue;
                m.skillType = skillType;
                Fire(bi);
            }
            return;
        case S::MinorHeal:
            for (Unit* u : LowestHPAllies(c, GetTargetCount())) {
                b.attacker = c;
                b.target = u;
                b.addLayerOrder = false;
                b.parentTransform = u->GetEffectContainer(b.containerType);
                b.finishTime = durationTime;
                b.skillEffectType = skillEffectType;
                b.skillEffectValue = skillEffectValue;
                b.damageType = D::Heal;
                // Healing travels in the damage field, and D::Heal set just above is what marks it
                // as healing, so the two have to be kept together.
                b.damage = GetDamage();
                b.skillType = skillType;
                Fire(bi);
            }
            return;
        case S::Blind:
            for (Unit* u : roster->GetRandomEnemy(c, targetCount)) {
                // A new record per enemy keeps one unit's finishTime apart from the next one's,
                // since GetDebuffDuration is asked of each unit. From here to Fire the branch
                // works on m.
                bi = NewEffect(FX::Blind);
                BulletInfo& m = *bi;
                m.justEffect = true;
                m.buffType = buffType;
                m.skillEffectType = SE::AttackDamageReduce;
                m.skillEffectValue = GetSkillEffectValue();
                m.skillEffectType2 = SE::ToughRateReduce;
                // The second effect sends the row's plain 80, while the first grows from 20
                // through the AttackDamageReduce entry.
                m.skillEffectValue2 = skillEffectValue2;
                m.parentTransform = u->GetEffectContainer(m.containerType);
                // Growth comes first and the target's own adjustment second. The stun calls pass
                // true as the second argument and this one false, so keep the difference when
                // copying a branch.
                m.finishTime = u->GetDebuffDuration(GetDurationTime(), false);
                m.attacker = c;
                m.target = u;
                m.addLayerOrder = true;
                m.damage = GetDamage();
                Stamp(m, *this);
                Fire(bi);
            }
            return;
        case S::Sleep: {
            const float stun = GetSkillEffectValue(SE::Stun);
            for (Unit* u : roster->GetRandomEnemy(c, GetTargetCount())) {
                // Units of job Buffer and those that cannot be stunned are passed over after the
                // draw and are not replaced. A cast that draws three units, one of them a Buffer,
                // puts at most two to sleep.
                if (u->GetJob() == eUnitJob::Buffer || !u->CanStun()) continue;
                b.attacker = c;
                b.target = u;
                // The sleep does no damage; the stun comes from the linked mark. The mark's time
                // goes through GetDebuffDuration, while the sleep effect itself uses the grown
                // time as it is.
                b.damage = 0;
                b.parentTransform = u->GetEffectContainer(b.containerType);
                b.finishTime = stun;
                b.damageType = damageType;
                BulletInfo::Ptr mark = NewEffect(FX::StunEffect);
                mark->justEffect = true;
                mark->target = u;
                mark->skillType = skillType;
                mark->parentTransform = u->GetEffectContainer(eEffectContainerType::Head);
                // Asked per unit, so the mark has to be made inside the loop and linked to b again
                // before each Fire.
                mark->finishTime = u->GetDebuffDuration(stun, true);
                mark->skillEffectType = SE::Stun;
                b.multiBulletInfo = mark;
                Fire(bi);
            }
            return;
        }
        case S::Clean:
        case S::MindControl:
            // One branch serves both, as their rows share the effect type. The numbers set them
            // apart: base value 0.1 against 0, duration 10 against 8 and three base targets
            // against one.
            for (Unit* u : roster->GetRandomAlly(c->unitTeam, GetTargetCount())) {
                b.attacker = c;
                b.justEffect = true;
                AttachTo(b, u);
                b.finishTime = durationTime;
                b.skillEffectType = SE::HitCritical;
                b.skillEffectValue = GetSkillEffectValue();
                b.damageType = damageType;
                b.addLayerOrder = false;
                b.skillType = skillType;
                Fire(bi);
            }
            return;
        case S::DotHeal: {
            // Worked out once before the loop, so the healed allies share one value. For an enemy
            // caster in the world map dungeon it is held between 0 and 0.1: a value of 0.25 is
            // sent as 0.1. Elsewhere, and for the player's side, it goes out unchanged.
            float v = GetSkillEffectValue();
            if (GameManager::Instance()->GetCurrentGameType() == eGameType::WorldMapDungeon && c->IsEnemy())
                v = std::clamp(v, 0.0f, 0.1f);
            for (Unit* u : LowestHPAllies(c, GetTargetCount())) {
                b.attacker = c;
                b.justEffect = true;
                AttachTo(b, u);
                b.finishTime = durationTime;
                b.skillEffectType = SE::DotHeal;
                b.skillEffectValue = v;
                b.damageType = damageType;
                b.skillType = skillType;
                Fire(bi);
            }
            return;
        }
        case S::Blessing:
            for (Unit* u : LowestHPAllies(c, targetCount)) {
                b.attacker = c;
                b.justEffect = true;
                // Blessing is placed at the ally's position at the cast instead of being attached
                // to a container, so the spot does not move with the unit.
                b.initPos = u->GetCurPos();
                b.finishTime = GetDurationTime();
                // Range here and value below are literals equal to the row's 1.5 and 0.03;
                // changing the row alone would not reach the bullet.
                b.affectRange = 1.5f;
                b.skillEffectType = SE::Blessing;
                b.skillEffectValue = 0.03f;
                b.damageType = damageType;
                b.addLayerOrder = false;
                b.skillType = skillType;
                Fire(bi);
            }
            return;
        case S::CryOfFear:
        case S::ShoutOfBattleField:
            // One branch for two opposites: fear asks for up to nine enemies, the shout for up to
            // nine allies. Time and value are grown for both, and the effect type from the row
            // tells the receiving unit which of the two it is.
            for (Unit* u : skillID == S::CryOfFear ? roster->GetRandomEnemy(c, targetCount)
                                                   : roster->GetRandomAlly(c->unitTeam, targetCount)) {
                b.attacker = c;
                b.target = u;
                b.parentTransform = u->GetEffectContainer(b.containerType);
                b.finishTime = GetDurationTime();
                b.skillEffectType = skillEffectType;
                b.skillEffectValue = GetSkillEffectValue();
                Stamp(b, *this);
                Fire(bi);
            }
            return;
        case S::HellGate:
        case S::BloodArea: GroundStart(*this, c); return;
        default: return;
    }
}

// ---- projectiles that fly to a unit or a point

void SkillData::SetAndUseSkillFlyToGoal(Unit* c) {
    if (!WriteDefinition()) return;
    BulletInfo& b = *bi;
    // Written before the caster test, so a record built without a caster still carries its effect,
    // as does SkullMissile's mark with strength 50 and a duration of 30.
    b.skillType = skillType;
    b.skillEffectType = skillEffectType;
    b.skillEffectValue = skillEffectValue;
    if (skillID == S::SkullMissile)
        b.afterDamageEffect = Mark(FX::HitReduce, ST::Debuff, SE::HealEffectRateReduce, 50, skillEffectDurationTime);
    if (!c) return;
    Unit* t = c->target.get();

    switch (skillID) {
        case S::Meteo: {
            // Meteo falls on a random enemy and leaves c->target alone, so it needs its own null
            // test.
            Unit* u = c->GetRandomTarget();
            if (!u) return;
            const engine::Vector2 hit = u->GetHitPos();
            b.attacker = c;
            // The start lies 5 above the hit point and 1 to the side. For a hit at (2, 0) an
            // ally's meteor starts at (3, 5) and an enemy's at (1, 5).
            b.initPos = hit + engine::Vector2{c->IsAlly() ? 1.0f : -1.0f, 5.0f};
            // skillEffectValue is the stun time that WriteDefinition has already grown. It is
            // passed as the value and, after GetDebuffDuration, as the duration. A target that
            // cannot be stunned gets null here, so the bullet carries no stun mark.
            b.afterDamageEffect = u->CanStun() ? Mark(FX::StunEffect, ST::Debuff, SE::Stun, skillEffectValue,
                                                      u->GetDebuffDuration(skillEffectValue, true))
                                               : nullptr;
            b.velocity = 9;
            b.goalPos = hit;
            b.damage = GetDamage();
            Area(b, *this);
            Stamp(b, *this);
            b.hitSound = "boom_explosion";
            b.finishEffect = EffectManager::GetEffect(FX::MeteoExplosion);
            Fire(bi);
            // The ring on the ground is a second record that shows the hit point and does no
            // damage. bi moves on to it, so the meteor has to be fired before this line, and b
            // must not be used after it.
            bi = NewEffect(FX::MagicRing);
            bi->attacker = c;
            bi->initPos = hit;
            bi->justEffect = true;
            bi->finishTime = 1;
            Fire(bi);
            return;
        }
        case S::BigFireBall:
        case S::SkullMissile:
        case S::DarknessArrow:
            if (!t) return;
            b.initPos = c->GetFirePos(eUnitState::ATTACK);
            b.attacker = c;
            b.target = t;
            b.velocity = 7.5f;
            b.damage = GetDamage();
            // DarknessArrow strikes a single unit: its row has range 0, and the area fields are
            // left as the effect came with them.
            if (skillID != S::DarknessArrow) Area(b, *this);
            Stamp(b, *this);
            if (skillID == S::BigFireBall) b.hitSound = "boom_explosion";
            b.finishEffect = EffectManager::GetEffect(skillID == S::BigFireBall    ? FX::BigFireBallExplosion
                                                      : skillID == S::SkullMissile ? FX::SkullMissileExplosion
                                                                                   : FX::DarknessArrowExplosion);
            // The two sides get opposite yaw, so an enemy's skull is an ally's turned by 180
            // degrees.
            if (skillID == S::SkullMissile) b.initRotate = {0, c->IsAlly() ? 90.0f : -90.0f, 0};
            Fire(bi);
            return;
        case S::MultiPoisonMissile:
            // One missile per enemy returned, with up to six asked for, all from the caster's fire
            // point. If none is returned nothing is fired.
            for (Unit* u : UnitManager::Instance()->GetNearestEnemy(c, targetCount)) {
                b.initPos = c->GetFirePos(eUnitState::ATTACK);
                b.attacker = c;
                b.target = u;
                b.velocity = 10;
                b.damage = GetDamage();
                Area(b, *this);
                Stamp(b, *this);
                b.finishEffect = EffectManager::GetEffect(FX::PoisonExplosion);
                Fire(bi);
            }
            return;
        default: return;
    }
}

// ---- piercing projectiles that fly on in a direction

void SkillData::SetAndUseSkillFlyToDirection(Unit* c) {
    if (!WriteDefinition()) return;
    BulletInfo& b = *bi;
    // MagicArrow is the one of the three that turns, leaves a trail and flies at 6. The two horses
    // fly at 4 and get a fixed starting rotation further down.
    b.canRotate = skillID == S::MagicArrow;
    b.showTrail = skillID == S::MagicArrow;
    b.velocity = skillID == S::MagicArrow ? 6.0f : 4.0f;
    b.isPiercing = true;
    if (!c) return;
    Unit* t = c->target.get();
    if (!t) return;
    b.initPos = c->GetFirePos(eUnitState::ATTACK);
    b.attacker = c;
    b.target = t;
    // These shots pierce and follow a direction, so besides the target they need the point it
    // stood at when the cast was made.
    b.targetPos = t->GetHitPos();
    b.damage = GetDamage();
    Area(b, *this);
    Stamp(b, *this);
    // Strength and time are separate for FireHorse: the row's value is 0, and the stun time starts
    // from 4 on main server 1 or 1 elsewhere. WaterHorse and MagicArrow carry no mark.
    if (skillID == S::FireHorse && t->CanStun())
        b.afterDamageEffect = Mark(FX::StunEffect, ST::Debuff, SE::Stun, skillEffectValue,
                                   t->GetDebuffDuration(skillEffectDurationTime, true));
    // The horses do not rotate in flight, so an enemy's horse needs its own starting angles, while
    // an ally's uses none.
    if (skillID != S::MagicArrow)
        b.initRotate = c->IsAlly() ? engine::Vector3{0, 0, 0} : engine::Vector3{61.30044f, 31.3f, -144.6901f};
    Fire(bi);
}

// ---- the rain that falls after a delay

void SkillData::SetAndUseSkillDelayDirect(Unit* c) {
    if (!WriteDefinition()) return;
    if (!c) return;
    Unit* t = c->target.get();
    if (!t) return;
    // The spot is fixed at the cast, and 5 is the life of the whole effect. The damage delay is
    // not part of AimedHit and has to be written before Fire.
    AimedHit(*this, c, t, false, 5);
    bi->delayDamageTime = 0.6f;
    Fire(bi);
}

// ---- arrows

void SkillData::SetAndUseSkillBullet(Unit* c) {
    if (!WriteDefinition()) return;
    BulletInfo& b = *bi;
    b.canRotate = true;
    b.showTrail = true;
    if (skillID == S::MultiShot) {
        // The type on the bullet differs from the one GetSkillBulletType returns for this skill:
        // that one only selects the routine, and this one describes the flight.
        b.bulletType = eBulletType::FlyToGoal;
        b.ani = "MissileFireN";
        b.damageType = D::PhysicsDamage;
        b.velocity = 10;
    } else {
        b.bulletType = eBulletType::CurveToGoal;
        // One RapidShot record stands for a whole volley: the row gives five arrows, and the
        // spacing and flight time follow. It is therefore fired once, whereas MultiShot fires for
        // each enemy.
        b.bulletCount = bulletCount;
        b.delayPerBullet = 0.07f;
        b.timeToGoal = 0.5f;
        b.ani = "MissileN";
    }
    if (!c) return;
    if (skillID == S::MultiShot) {
        // A piercing weapon turns the arrows from homing to straight ones, which is why targetPos
        // is written for each enemy below. MultiShot does not call Area, so the range of 0.5 and
        // full factor set here stay on the record.
        if (c->CanFirePiercing()) {
            b.bulletType = eBulletType::FlyToDirection;
            b.isPiercing = true;
            b.affectRange = 0.5f;
            b.affectRangeDamageFactor = 1;
        }
        // The grown target count is asked for: base 3 on main server 1, 2 elsewhere. The fire
        // point, scale and damage are read anew for each arrow.
        for (Unit* u : UnitManager::Instance()->GetNearestEnemy(c, GetTargetCount())) {
            b.initPos = c->GetFirePos(eUnitState::ATTACK);
            b.attacker = c;
            b.bulletScale = c->GetScale();
            b.target = u;
            b.targetPos = u->GetHitPos();
            b.damage = GetDamage();
            Stamp(b, *this);
            Fire(bi);
        }
        return;
    }
    Unit* t = c->target.get();
    // Only RapidShot gets this far; it needs the caster's own target, while MultiShot has found
    // its enemies through the unit manager.
    if (!t) return;
    b.finishTime = durationTime;
    b.initPos = c->GetFirePos(eUnitState::ATTACK);
    b.attacker = c;
    b.target = t;
    b.addLayerOrder = true;
    b.bulletScale = c->GetScale();
    b.damage = GetDamage();
    Area(b, *this);
    Stamp(b, *this);
    Fire(bi);
}
