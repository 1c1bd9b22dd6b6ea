#pragma once
// A unit that fires a magic projectile: by its id or job one of six shots; other mages keep one shot
// template (drawn once when no row names them) for their whole life.
#include "combat/Unit.h"

class Mage : public Unit {
public:
    void ProcessAttack() override;
    eUnitClass GetUnitClass() const override { return eUnitClass::Mage; }

    BulletInfo::Ptr GetBulletInfo();     // the shot template, built on the first magic ball
    BulletInfo::Ptr GetRandomBullet();   // a template drawn from the eight shared looks
    void SetAbility(BulletInfo& shot);   // the frozen ability of the hero's weapon

private:
    void Fire(eEffectType effect, eEffectType finish, float speed, bool randomTarget, float area, float areaFactor,
              const std::string& sound);
};
