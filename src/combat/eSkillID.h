/*
 * Pairs the skill names with numbers in one list and builds the enum from it through CODEC_ENUM.
 * Zero is Blow, a real skill, so a zeroed id cannot stand for "no skill".
 */
#pragma once
// The 52 skill ids of heroes and monsters; saves and the wire carry them by name.
#include "codec/Enum.h"

// Names shared with eSkillEffectType have other numbers there: BloodLust is 40 here and 10 there,
// HPSteel 1 here and 18 there. Map one to the other by name; a cast would pick an unrelated
// effect.
#define E_SKILL_ID_LIST(X) \
    X(Blow, 0) \
    X(HPSteel, 1) \
    X(HeroSmash, 2) \
    X(ShieldHit, 3) \
    X(Gigantic, 4) \
    X(EarthQuake, 5) \
    X(Smoke, 6) \
    X(GroundRockHit, 7) \
    X(ThundClap, 8) \
    X(FireHorse, 9) \
    X(WaterHorse, 10) \
    X(PoisonCloud, 11) \
    X(Slaughter, 12) \
    X(LastHit, 13) \
    X(SpikyAura, 14) \
    X(Meteo, 15) \
    X(BigFireBall, 16) \
    X(SkullMissile, 17) \
    X(RageOfBlood, 18) \
    X(RapidShot, 19) \
    X(MultiShot, 20) \
    X(ArrowRain, 21) \
    X(AttackSpeedBuff, 22) \
    X(MagicArrow, 23) \
    X(PhysicsShield, 24) \
    X(MagicShield, 25) \
    X(GodShield, 26) \
    X(MinorHeal, 27) \
    X(IceExplosion, 28) \
    X(ElectricExplosion, 29) \
    X(LightningBolt, 30) \
    X(DarkExplosion, 31) \
    X(BlackHole, 32) \
    X(DeathExplosion, 33) \
    X(Blind, 34) \
    X(DarknessArrow, 35) \
    X(LightExplosion, 36) \
    X(Sleep, 37) \
    X(HolyDefense, 38) \
    X(Clean, 39) \
    X(BloodLust, 40) \
    X(DotHeal, 41) \
    X(Blessing, 42) \
    X(MindControl, 43) \
    X(SunderArmor, 44) \
    X(Extermination, 45) \
    X(MultiPoisonMissile, 46) \
    X(CryOfFear, 47) \
    X(ShoutOfBattleField, 48) \
    X(BoomInstall, 49) \
    X(HellGate, 50) \
    X(BloodArea, 51)

CODEC_ENUM(eSkillID, int, E_SKILL_ID_LIST)
