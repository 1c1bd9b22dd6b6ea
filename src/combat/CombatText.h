#pragma once
// One floating combat number (pooled template "CombatText"): pops, rises and fades over its target's
// head, or for a critical hit pops larger and stays, then goes back to the pool by itself.
#include <cstdint>
#include <memory>
#include <string>

#include "combat/eCombatTextType.h"
#include "combat/eDamageType.h"
#include "core/ExtensionMethodsUI.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace widgets {
class Label;
}
class PoolingObjectInfo;
class Unit;

class CombatText : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "CombatText";
    static constexpr float STACK_STEP = 14.025f;  // height of one number over the next newer one

    std::shared_ptr<PoolingObjectInfo> poi;
    engine::Ref<widgets::Label> text;
    eCombatTextType combatTextType = eCombatTextType::CriticalDamage;
    engine::Ref<Unit> target;
    int64_t amount = 0;
    int targetHashCode = 0;  // groups one target's numbers, also once the target is gone
    engine::Vector2 lastPos;
    ExtensionMethods::UIPosMemo headOnScreen;  // the head's HUD point, kept while the head and cameras stay
    float offsetY = 0;  // only grows
    eDamageType damageType = eDamageType::None;

    static void RegisterTemplate();
    void Show(eCombatTextType type, eDamageType kind, Unit* unit, int64_t value);
    // A battle step with what the manager's pass read: the number's stack (GetOffset) and the cameras and screen.
    void BattleUpdate(int stack, const ExtensionMethods::UIPosScene& scene);
    void SetCurPos();
    void SetCurPos(const ExtensionMethods::UIPosScene& scene);
    float GetOffSetY();
    float GetOffSetY(int stack);
    bool IsTargetIsNullOrDead() const;
    void DoDestroy();
    static std::string GetDamageText(int64_t value);
    Unit* GetTarget() const;
    int GetTargetHashCode() const { return targetHashCode; }
    eCombatTextType GetCombatTextType() const { return combatTextType; }
    engine::Vector2 GetTargetPos() const;
    void NormalEffect();
    void CriticalEffect();

private:
    engine::Routine coNormalEffect();
    engine::Routine coCriticalEffect();
    void SetLabelScale(float x, float y);

    // The head's HUD point in the parent's space, kept while the point and the parent's frame stay.
    struct Placed {
        const engine::Transform* parent = nullptr;
        uint64_t parentFrame = 0;
        uint32_t x = 0, y = 0;
        engine::Vector3 local;
        bool kept = false;
    };
    Placed placed;
    // The number's world point, kept while its local point (bit for bit) and its parent's frame stay: the
    // battle step puts it back at the same HUD point every frame of the rise.
    struct Here {
        const engine::Transform* parent = nullptr;
        uint64_t parentFrame = 0;
        engine::Vector3 local;
        engine::Vector3 world;
        bool kept = false;
    };
    Here here_;
    engine::Vector3 WorldPoint();
};
