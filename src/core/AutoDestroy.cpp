/*
 * Adds up frame time until the limit is reached; the removal itself happens in the next Update,
 * not in the one that reaches it.
 */
#include "core/AutoDestroy.h"

#include "core/PoolingManager.h"
#include "core/PoolingObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

void AutoDestroy::Update() {
    if (autoDestroyTime > sumTime) {
        sumTime += engine::Time::deltaTime();
        return;
    }
    if (auto* pooled = GetComponent<PoolingObject>())
        PoolingManager::Instance()->ReturnInPooling(pooled->poi);
    else
        engine::Destroy(gameObject());
}
