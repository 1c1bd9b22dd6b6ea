#pragma once
// The description of one projectile, mark or ground area: skills and attacks fill it and hand it to the
// bullet manager, which fires a private copy. Units keep the records of the marks aimed at them and read
// their carried effects from them while the projectile lives.
#include <memory>
#include <string>
#include <vector>

#include "combat/eBuffType.h"
#include "combat/eBulletType.h"
#include "combat/eDamageType.h"
#include "combat/eEffectContainerType.h"
#include "combat/eEffectType.h"
#include "combat/eSkillEffectType.h"
#include "combat/SkillData.h"
#include "core/eGamePrefabType.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
class Effect;
class Unit;

// The mark a projectile leaves on every unit it damages.
struct AfterDamageEffectInfo {
    eEffectType effectType = eEffectType::None;  // the mark's template
    eSkillType skillType = eSkillType::Active;
    eSkillEffectType skillEffectType = eSkillEffectType::None;
    float skillEffectValue = 0;
    float skillEffectDurationTime = 0;  // base life before the damaged unit's resistance
};

class BulletInfo {
public:
    using Ptr = std::shared_ptr<BulletInfo>;

    eBulletType bulletType = eBulletType::FlyToGoal;
    eEffectContainerType containerType = eEffectContainerType::Head;
    eSkillType skillType = eSkillType::Active;
    int bulletCount = 1;          // projectiles fired from one record
    float delayPerBullet = 0;     // extra start delay of each further projectile
    float timeToGoal = 2;         // flight time of a curve shot
    float curveHeight = 2;        // extra height of a curve shot's control point
    bool justEffect = false;      // show only: no damage, no finishing effect
    bool destroyAfterEffect = false;  // damage and finishing effect when the projectile ends
    eGamePrefabType gpt = eGamePrefabType::Bullet;
    std::string ani;              // clip of a sprite projectile when it fires
    engine::Ref<Unit> attacker;
    int64_t damage = 0;
    float ignoreArmorRate = 1;
    eDamageType damageType = eDamageType::None;
    engine::Ref<Unit> target;
    engine::Vector2 initPos;
    float tickTimeToDamage = 0;   // tick period of a poison cloud
    engine::Vector3 initRotate;
    engine::Vector2 goalPos;
    engine::Vector3 goalDirection;
    bool isFissureEffect = false;
    std::string finishAni;        // clip played on arrival by a sprite projectile
    float velocity = 1;           // units per second of battle time
    bool canRotate = false;
    float initAngle = 90;
    float maxFlyDistance = 20;
    engine::Vector2 flyDirection;
    eEffectType effectType = eEffectType::Bullet;  // the template name
    float finishTime = 0;         // life of a timed projectile or mark; tick count of a ground area
    float affectRange = 0;
    float fixedDamage = 0;
    engine::Ref<engine::GameObject> parentTransform;  // a unit's effect container; none: the projectile layer
    float affectRangeDamageFactor = 0;
    bool realTimeRotate = false;
    bool destroyWhenTargetDead = false;
    float startDelayTime = 0;
    float sumTimeForStartDelay = 0;
    float initAngleY = 0;
    engine::Vector3 initScale;
    std::shared_ptr<Effect> finishEffect;
    Ptr multiBulletInfo;          // fired together with this one
    Ptr finishBulletInfo;         // fired on arrival when there is no finishEffect
    bool isPiercing = false;
    engine::Vector3 scale = engine::Vector3::one();
    float initZ = 0;
    int expandCount = 0;
    std::vector<engine::Vector2> posList;
    engine::Vector2 targetPos;
    bool rotationOnFire = false;
    float autoDestroyDelay = 3;
    bool isSciFiEffect = false;
    bool addLayerOrder = true;
    int orgSortOrder = 0;
    bool showTrail = false;
    float bulletScale = 1;
    std::string hitSound;
    float delayDestroyTime = 0.2f;
    float delayDamageTime = 0;
    bool forceStun = false;
    bool canKnockback = true;
    eBuffType buffType = eBuffType::None;
    eSkillEffectType skillEffectType = eSkillEffectType::None;
    float skillEffectValue = 0;
    eSkillEffectType skillEffectType2 = eSkillEffectType::None;
    float skillEffectValue2 = 0;
    eSkillEffectType finishSkillEffectType = eSkillEffectType::None;
    float finishSkillEffectValue = 0;
    std::shared_ptr<AfterDamageEffectInfo> afterDamageEffect;

    Ptr Copy() const { return std::make_shared<BulletInfo>(*this); }  // member-wise
};
