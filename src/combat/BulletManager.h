#pragma once
// Owns every live projectile of the battle: fires them from pooled templates named after their effect
// type, steps them right after the roster, ends them in groups, and answers the hit-rate zone query of the
// damage rules.
#include <vector>

#include "combat/BulletInfo.h"
#include "core/Singleton.h"
#include "engine/GameObject.h"

class Bullet;
class Unit;

class BulletManager : public SingletonMono_Destroyable<BulletManager> {
public:
    engine::Ref<engine::GameObject> bulletContainer;  // the projectile layer
    std::vector<engine::Ref<Bullet>> bulletList;      // every live projectile, in creation order
    std::vector<engine::Ref<Bullet>> areaBulletList;  // the live ones that carry AllDamageHitRateReduce

    void Init();  // destroys every child of the projectile layer
    void BattleUpdate();
    void CreateBullet(const BulletInfo::Ptr& bi);  // bi, and its multiBulletInfo (one level)
    void FireBullet(const BulletInfo::Ptr& bi);    // bi->bulletCount projectiles
    void RemoveBullet(Bullet* bullet);             // forgets an ended projectile
    void RemoveBullet(Unit* owner);                // ends every mark on the unit's two containers
    void RemoveBullet(Unit* owner, eSkillType skillType);  // the first of that skill type fired by owner
    void DestroyAll();
    void DestroyGroundEffect();  // poison clouds, ownerless ones and the enemies'
    float GetEffectAreaValue(Unit* unit, eSkillEffectType effectType) const;

protected:
    void Awake() override;
};
