#pragma once
// Effect templates, None 0 .. BloodArea 122, Max 123; each member name is also its template's name
// ("Prefabs/Effect/{name}").
// Members the game rules name with their number keep it. Templates the rules name without a number take the
// free numbers from 6 on in alphabetical order (MagicRing, named later, the first free one after them); every
// other number is named Effect{number}.
#include <cstdint>

#include "codec/Enum.h"

#define E_EFFECT_TYPE_LIST(X) \
    X(None, 0) X(Bullet, 1) X(ArcaneFlash2, 2) X(FireballFlash, 3) \
    X(GreenfireFlash, 4) X(GreenFireExplosion, 5) X(BlackHole, 6) X(IceExplosion, 7) \
    X(BlackHoleExplosion, 8) X(Blessing, 9) X(BloodEffect1Flash, 10) X(BloodLust, 11) \
    X(BlueSparkleShield, 12) X(BombExplosion2, 13) X(CFX_SpikyAura_Character, 14) X(DarkExplosion, 15) \
    X(DarknessArrowExplosion, 16) X(DeathExplosion, 17) X(DotHeal, 18) X(ElectricExplosion, 19) \
    X(FX_Gore, 20) X(Gigantic, 21) X(GodShield, 22) X(GodShieldLow, 23) \
    X(StunEffect, 24) X(Electricity, 25) X(GodShieldMid, 26) X(FireRain, 27) \
    X(VisionBuff, 28) X(MagicArrow, 29) X(GroundImpact, 30) X(GroundRockHit, 31) \
    X(Blind, 32) X(HitReduce, 33) X(HealEffect1, 34) X(CFX3_IceBall_A, 35) \
    X(CFX3_LightBall_A, 36) X(HolyFlash, 37) X(RainbowExplosion, 38) X(FireballExplosion, 39) \
    X(ArcaneFlash, 40) X(ArcaneFlashExplosion, 41) X(HitCritical, 42) X(HitEffect1, 43) \
    X(HolyDefense, 44) X(LightningBall, 45) X(LightningBolt, 46) X(MegaFire, 47) \
    X(MeteoExplosion, 48) X(PoisonCloud, 49) X(ArrowFX_Fire, 50) X(Arrow1, 51) \
    X(Spear, 52) X(BlueLaserObj, 53) X(RageOfBlood, 54) X(WaterMissle, 55) \
    X(WaterMissleExplosion, 56) X(PoisonMissile, 57) X(PoisonExplosion, 58) X(RedSparkleShield, 59) \
    X(SkullMissileExplosion, 60) X(SleepyEffect, 61) X(Smoke, 62) X(MagicRing, 63) \
    X(Effect64, 64) X(Effect65, 65) X(Effect66, 66) X(Effect67, 67) \
    X(Effect68, 68) X(Effect69, 69) X(Effect70, 70) X(CFX4_PlasmaBall, 71) \
    X(Bomb, 72) X(Bolt, 73) X(ElvenArrow, 74) X(Effect75, 75) \
    X(MagicMissile, 76) X(Effect77, 77) X(Effect78, 78) X(Effect79, 79) \
    X(RainbowBall, 80) X(BigFireBall, 81) X(BigFireBallExplosion, 82) X(Effect83, 83) \
    X(Effect84, 84) X(Effect85, 85) X(Meteo, 86) X(Effect87, 87) \
    X(FireRock, 88) X(Effect89, 89) X(Effect90, 90) X(Effect91, 91) \
    X(Effect92, 92) X(DarkSoulMissile, 93) X(Effect94, 94) X(Effect95, 95) \
    X(FireHorseMassive, 96) X(WaterHorseMassive, 97) X(Effect98, 98) X(IceHammer, 99) \
    X(Effect100, 100) X(Effect101, 101) X(Effect102, 102) X(Effect103, 103) \
    X(Effect104, 104) X(Effect105, 105) X(Effect106, 106) X(Effect107, 107) \
    X(Effect108, 108) X(SkullMissile, 109) X(Effect110, 110) X(DarknessArrow, 111) \
    X(Effect112, 112) X(Effect113, 113) X(LevelUpEffect, 114) X(Effect115, 115) \
    X(Effect116, 116) X(Effect117, 117) X(StarEffect, 118) X(FearEffect, 119) \
    X(InterruptSkillCasting, 120) X(HellGate, 121) X(BloodArea, 122) X(Max, 123)

CODEC_ENUM(eEffectType, int32_t, E_EFFECT_TYPE_LIST)
