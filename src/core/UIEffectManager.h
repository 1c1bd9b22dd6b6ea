#pragma once
// Plays a pooled particle effect over a widget of the interface (the level-up burst over a portrait) on the
// UI-effect layer, for a play time counted in fixed steps, then hands it back. One effect of each type runs
// at a time: showing a type again replaces the running one.
#include <vector>

#include "combat/eEffectType.h"
#include "core/Singleton.h"
#include "core/UIEffectInfo.h"
#include "engine/GameObject.h"

namespace widgets {
class Sprite;
}

class UIEffectManager : public SingletonMono<UIEffectManager> {
public:
    static constexpr float EFFECT_DEPTH = 10;  // the effect's world z over the icon

    engine::Ref<engine::GameObject> container;  // parent of running effects
    std::vector<UIEffectInfo> effectList;       // in the order they were started

    UIEffectManager() { SetCallbackIdle(engine::eBehaviourCallback::FixedUpdate, true); }  // no effect yet
    void Init() {}
    void ShowEffect(eEffectType effectType, widgets::Sprite* icon, float playTime);
    void ClearAll(eEffectType effectType);  // hands back every running effect of the type
    void ClearAll();

protected:
    void Awake() override;
    void FixedUpdate() override;
};
