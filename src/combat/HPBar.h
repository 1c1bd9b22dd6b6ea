#pragma once
// The health bar over a battle unit. Only what the units need of it so far: it follows its unit's HP
// ratio and is shown while its unit is shown and has been hit; drawing and its curves come with the battle
// HUD.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"

class PoolingObjectInfo;
class Unit;

class HPBar : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "HPBar";

    std::shared_ptr<PoolingObjectInfo> poi;
    engine::Ref<Unit> unit;
    float ratio = 1;     // the HP ratio last drawn
    bool show = false;   // asked to show by a hit
    bool visible = false;
    float scale = 1;

    static void RegisterTemplate();
    void Init(std::shared_ptr<PoolingObjectInfo> pooled, Unit* owner);
    void BattleUpdate() {}
    void UpdateHPBar();               // redraws the ratio
    void ShowHPBar(bool s) { show = s; SetSow(); }
    void SetSow();                    // visible while the unit is shown, alive and was hit
    void SetScale(float s) { scale = s; }
    void Remove();                    // back to the pool
};
