/*
 * Runs pooled effects from start to hand-back. ShowEffect takes an instance from the pool, places
 * it and appends it to effectList; FixedUpdate adds up its run time and returns it to the pool
 * when the time is reached. The list alone says what is running, so a path that drops an entry
 * returns its instance first. FixedUpdate sleeps while there is nothing to time: ShowEffect wakes
 * it, and it puts itself back to sleep.
 */
#include "core/UIEffectManager.h"

#include <algorithm>

#include "core/PoolingManager.h"
#include "core/UtilScene.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "ui/UIManager.h"
#include "widgets/Sprite.h"

void UIEffectManager::Awake() {
    if (!container) container = engine::GameObject::Create("UIEffectContainer", gameObject());
}

void UIEffectManager::ShowEffect(eEffectType effectType, widgets::Sprite* icon, float playTime) {
    auto poi = PoolingManager::Instance()->GetPoolingObject(eGamePrefabType::Effect, codec::EnumName(effectType));
    ClearAll(effectType);  // the new one is not in the list yet
    // Checked after the clearing, so a failed fetch still ends the running effect of this type.
    if (!poi || !poi->go) return;
    engine::GameObject* go = poi->go.get();
    Util::SetLayer(&go->transform(), eLayerType::UIEffect, false);
    Util::SetParent(go, container ? &container->transform() : nullptr);
    go->transform().SetLocalScale(engine::Vector3::one());
    go->transform().SetLocalRotation(engine::Quaternion::identity());
    // Over the icon: its screen point through the UI camera, back into the world through the effect camera.
    if (icon) {
        UIManager* overlay = UIManager::Instance();
        engine::Camera* uiCamera = overlay->uiCamera.get();
        engine::Camera* effectCamera = overlay->uiEffectCamera.get();
        engine::Vector3 world = icon->transform().position();
        if (uiCamera && effectCamera) world = effectCamera->ScreenToWorldPoint(uiCamera->WorldToScreenPoint(world));
        // Only x and y come from the icon; the depth is fixed, whatever z the conversion gave.
        go->transform().SetPosition({world.x, world.y, EFFECT_DEPTH});
    }
    UIEffectInfo info;
    info.effectType = effectType;
    info.poi = std::move(poi);
    info.playTime = playTime;
    effectList.push_back(std::move(info));
    SetCallbackIdle(engine::eBehaviourCallback::FixedUpdate, false);
}

void UIEffectManager::ClearAll(eEffectType effectType) {
    // Backwards, so that an erase shifts only entries already visited.
    for (size_t i = effectList.size(); i-- > 0;) {
        if (effectList[i].effectType != effectType) continue;
        PoolingManager::Instance()->ReturnInPooling(effectList[i].poi);
        effectList.erase(effectList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Leaves FixedUpdate awake; its next step finds the list empty and goes idle.
void UIEffectManager::ClearAll() {
    for (size_t i = effectList.size(); i-- > 0;) PoolingManager::Instance()->ReturnInPooling(effectList[i].poi);
    effectList.clear();
}

void UIEffectManager::FixedUpdate() {
    float step = engine::Time::fixedDeltaTime();
    for (size_t i = effectList.size(); i-- > 0;) {
        UIEffectInfo& info = effectList[i];
        // The clamp lands exactly on playTime, which makes the equality test below reliable: with
        // a step of 0.02 and a play time of 0.05 the sum goes 0.02, 0.04, 0.05 and the effect ends
        // on the third step.
        info.sumTime = std::clamp(info.sumTime + step, 0.0f, info.playTime);
        if (info.sumTime != info.playTime) continue;
        PoolingManager::Instance()->ReturnInPooling(info.poi);
        effectList.erase(effectList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (effectList.empty()) SetCallbackIdle(engine::eBehaviourCallback::FixedUpdate, true);  // until the next effect
}
