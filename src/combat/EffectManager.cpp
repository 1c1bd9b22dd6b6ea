/*
 * Decides from fixed lists how an effect travels and whether it sits on the head or the body, and
 * turns that entry into a bullet record. GetEffect does the lookup, and GetBulletInfo copies the
 * result into a new BulletInfo.
 */
#include "combat/EffectManager.h"

namespace {

using E = eEffectType;

constexpr E kFlyToGoal[] = {E::ArcaneFlash2,   E::FireballFlash, E::GreenfireFlash, E::CFX3_IceBall_A,
                            E::CFX3_LightBall_A, E::ArcaneFlash, E::ArrowFX_Fire,   E::Arrow1,
                            E::BlueLaserObj,   E::WaterMissle,   E::PoisonMissile,  E::CFX4_PlasmaBall,
                            E::Bomb,           E::Bolt,          E::ElvenArrow,     E::MagicMissile,
                            E::RainbowBall,    E::BigFireBall,   E::Meteo,          E::FireRock,
                            E::DarkSoulMissile, E::SkullMissile, E::DarknessArrow};
constexpr E kFlyToDirection[] = {E::MagicArrow, E::LightningBall, E::Spear, E::FireHorseMassive,
                                 E::WaterHorseMassive, E::IceHammer};
constexpr E kOnHead[] = {E::StunEffect, E::Electricity, E::VisionBuff, E::Blind,
                         E::HitReduce, E::StarEffect, E::FearEffect, E::InterruptSkillCasting};

// N is deduced from the array, so a list can grow without a separate count to maintain.
template <size_t N>
bool In(const E (&list)[N], E e) {
    for (E x : list)
        if (x == e) return true;
    return false;
}

}  // namespace

BulletInfo::Ptr Effect::GetBulletInfo() const {
    auto bi = std::make_shared<BulletInfo>();
    bi->gpt = eGamePrefabType::Effect;
    bi->effectType = effectType;
    bi->bulletType = bulletType;
    bi->containerType = containerType;
    return bi;
}

// Returns a new object on each call, so a caller may change its copy freely. Travel and container
// are looked up independently: Spear becomes FlyToDirection on the Body, StunEffect becomes Direct
// on the Head. An effect in no list is Direct on the Body.
std::shared_ptr<Effect> EffectManager::GetEffect(eEffectType effectType) {
    auto effect = std::make_shared<Effect>();
    effect->effectType = effectType;
    if (In(kFlyToGoal, effectType)) effect->bulletType = eBulletType::FlyToGoal;
    else if (In(kFlyToDirection, effectType)) effect->bulletType = eBulletType::FlyToDirection;
    else if (effectType == E::FireRain) effect->bulletType = eBulletType::DelayDamage;
    else effect->bulletType = eBulletType::Direct;
    effect->containerType = In(kOnHead, effectType) ? eEffectContainerType::Head : eEffectContainerType::Body;
    return effect;
}
