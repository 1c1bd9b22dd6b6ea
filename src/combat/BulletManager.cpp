/*
 * Turns a BulletInfo into live projectiles and keeps track of them until they end. CreateBullet
 * hands the info to FireBullet, which takes an object from the pool, places it, gives its Bullet a
 * private copy of the info and registers it in bulletList, in areaBulletList when it reduces hit
 * rate, and with the target unit. RemoveBullet(Bullet*) undoes that registration. It only blanks
 * entries of bulletList, so code that walks the list must skip empty references, and the sweeps in
 * BattleUpdate and DestroyGroundEffect drop them later.
 */
#include "combat/BulletManager.h"

#include <algorithm>

#include "combat/Bullet.h"
#include "combat/Unit.h"
#include "core/PoolingManager.h"
#include "engine/Transform.h"

void BulletManager::Awake() {
    if (!bulletContainer) bulletContainer = engine::GameObject::Create("BulletContainer", gameObject());
}

void BulletManager::Init() {
    // Walks from the last child down, so taking one away never shifts those still to visit.
    // Projectiles parented to a unit do not hang under this container: they are only dropped from
    // the lists here.
    if (engine::GameObject* container = bulletContainer.get())
        for (size_t i = container->childCount(); i-- > 0;) engine::Destroy(container->GetChild(i));
    bulletList.clear();
    areaBulletList.clear();
}

void BulletManager::BattleUpdate() {
    // The index and the size are read anew each turn. If a step fires more projectiles, the grown
    // list stays walkable and the new ones are stepped in the same pass.
    for (size_t i = 0; i < bulletList.size(); ++i)
        if (Bullet* b = bulletList[i].get()) b->BattleUpdate();
    std::erase_if(bulletList, [](const engine::Ref<Bullet>& r) { return !r; });
}

void BulletManager::CreateBullet(const BulletInfo::Ptr& bi) {
    if (!bi) return;
    FireBullet(bi);
    if (bi->multiBulletInfo) FireBullet(bi->multiBulletInfo);
}

void BulletManager::FireBullet(const BulletInfo::Ptr& bi) {
    PoolingManager* pool = PoolingManager::Instance();
    // A bulletCount of 0 or less fires nothing. When the pool gives no object, just that
    // projectile is skipped and the later ones keep their own delays.
    for (int i = 0; i < bi->bulletCount; ++i) {
        std::shared_ptr<PoolingObjectInfo> poi = pool->GetPoolingObject(bi->gpt, codec::EnumName(bi->effectType));
        if (!poi || !poi->go) continue;
        engine::GameObject* go = poi->go.get();
        engine::GameObject* parent = bi->parentTransform.get();
        if (parent && bi->buffType != eBuffType::None) {
            // A new buff or debuff mark replaces the old one of the same effect.
            for (size_t c = parent->childCount(); c-- > 0;) {
                // Ending one mark may take several children off the parent. With 5 children, if
                // ending number 4 leaves 2, indexes 3 and 2 are passed over and the walk goes on
                // at 1.
                if (c >= parent->childCount()) continue;
                Bullet* old = parent->GetChild(c)->GetComponent<Bullet>();
                if (old && !old->IsEnded() && old->bi && old->bi->effectType == bi->effectType) old->DoDestroy();
            }
        }
        go->SetParent(parent ? parent : bulletContainer.get(), false);
        // A pooled object can still carry the transform of its last use, so it is reset after it
        // has its new parent.
        go->transform().SetLocalPosition({0, 0, 0});
        go->transform().SetLocalScale({1, 1, 1});
        go->transform().SetLocalRotation(engine::Quaternion::identity());
        // Written into the shared info before Copy, so each copy can take its own delay: with
        // delayPerBullet 0.1 the projectiles get 0, 0.1 and 0.2.
        bi->startDelayTime = bi->delayPerBullet * static_cast<float>(i);
        Bullet* bullet = go->GetComponent<Bullet>();
        if (!bullet) bullet = go->AddComponent<Bullet>();
        bullet->poi = poi;
        if (go->childCount() > 0) bullet->trail = go->GetChild(0);
        // Each projectile needs an info of its own, because the target is later told which one to
        // forget by the info's address.
        BulletInfo::Ptr own = bi->Copy();
        bullet->Init(own);
        bulletList.emplace_back(bullet);
        if (own->skillEffectType == eSkillEffectType::AllDamageHitRateReduce) areaBulletList.emplace_back(bullet);
        if (Unit* target = own->target.get()) target->AddBullet(own);
    }
}

void BulletManager::RemoveBullet(Bullet* bullet) {
    if (!bullet) return;
    if (bullet->bi)
        if (Unit* target = bullet->bi->target.get()) target->RemoveBullet(bullet->bi.get());
    auto same = [bullet](const engine::Ref<Bullet>& r) { return r.get() == bullet; };
    // Cleared in place: BattleUpdate may be walking the list.
    for (auto& r : bulletList)
        if (same(r)) r.reset();
    // Erased at once, unlike the main list: GetEffectAreaValue is the walker of this list and it
    // ends nothing on the way.
    std::erase_if(areaBulletList, same);
}

void BulletManager::RemoveBullet(Unit* owner) {
    if (!owner) return;
    for (eEffectContainerType type : {eEffectContainerType::Head, eEffectContainerType::Body}) {
        engine::GameObject* go = owner->GetEffectContainer(type);
        if (!go) continue;
        // Covers marks that are direct children of the head and body containers; projectiles
        // parented elsewhere go on, even when they aim at this unit.
        for (size_t c = go->childCount(); c-- > 0;) {
            if (c >= go->childCount()) continue;
            if (Bullet* b = go->GetChild(c)->GetComponent<Bullet>(); b && !b->IsEnded()) b->DoDestroy();
        }
    }
}

void BulletManager::RemoveBullet(Unit* owner, eSkillType skillType) {
    for (const auto& r : bulletList) {
        Bullet* b = r.get();
        // Creation order makes this the oldest match. The return right after DoDestroy matters, as
        // the loop must not go on over a list that the ending may have changed.
        if (b && !b->IsEnded() && b->bi->skillType == skillType && b->bi->attacker.get() == owner) {
            b->DoDestroy();
            return;
        }
    }
}

void BulletManager::DestroyAll() {
    for (size_t i = bulletList.size(); i-- > 0;)
        if (Bullet* b = bulletList[i].get()) b->DoDestroy();
    bulletList.clear();
    areaBulletList.clear();
}

void BulletManager::DestroyGroundEffect() {
    for (size_t i = bulletList.size(); i-- > 0;) {
        Bullet* b = bulletList[i].get();
        if (!b) continue;
        Unit* attacker = b->bi->attacker.get();
        // A projectile whose attacker is alive and no enemy survives unless it is a poison cloud.
        // An attacker that is already gone counts as ownerless.
        if (b->bi->skillEffectType == eSkillEffectType::PoisonCloud || !attacker || attacker->IsEnemy()) b->DoDestroy();
    }
    std::erase_if(bulletList, [](const engine::Ref<Bullet>& r) { return !r; });
}

// Zones do not add up: the oldest one that matches and reaches the unit decides. With two
// overlapping zones of 0.2 and then 0.3 the answer is 0.2. The attacker must still exist and be of
// the unit's own team, the edge of the range counts as inside, and 0 means no zone applies.
float BulletManager::GetEffectAreaValue(Unit* unit, eSkillEffectType effectType) const {
    for (const auto& r : areaBulletList) {
        Bullet* b = r.get();
        if (!b || b->bi->skillEffectType != effectType) continue;
        Unit* attacker = b->bi->attacker.get();
        if (!attacker || attacker->unitTeam != unit->unitTeam) continue;
        if ((b->GetCurPos() - unit->GetCurPos()).Magnitude() <= b->bi->affectRange) return b->bi->skillEffectValue;
    }
    return 0;
}
