#pragma once
// The floating combat numbers over the battle units: decides whether a number shows at all (the combat
// text options, power saving), takes it from the pool, keeps the live ones and steps them with the battle.
#include <cstdint>
#include <vector>

#include "combat/eCombatTextType.h"
#include "combat/eDamageType.h"
#include "core/Singleton.h"
#include "engine/AnimationCurve.h"
#include "engine/Object.h"

class CombatText;
class Unit;

class CombatTextManager : public SingletonMono_Destroyable<CombatTextManager> {
public:
    static constexpr int MAX_DEPTH = 999;
    static constexpr int MAX_STACK = 10;

    engine::AnimationCurve normalCurve;    // pop of normal, evade and heal numbers
    engine::AnimationCurve criticalCurve;  // pop of critical numbers
    engine::AnimationCurve positionCurve;  // rise, 1 -> 2; the alpha is 2 - its value
    engine::AnimationCurve disappearCurve;
    std::vector<engine::Ref<CombatText>> list;  // alive, oldest first
    int currentDepth = 0;                       // 0..999, the critical numbers' drawing depth

    CombatTextManager();
    void Show(eCombatTextType combatTextType, eDamageType damageType, Unit* target, int64_t amount);
    void BattleUpdate();  // once per battle step, after the units and projectiles
    void Remove(Unit* unit, eCombatTextType combatTextType);
    void Remove(Unit* unit);
    void Remove(CombatText* text);
    void DestroyAll();  // a stage or mode starts or ends
    int GetOffset(const CombatText* combatText) const;
    int GetCount(const CombatText* combatText) const;
    int GetDepth() const { return currentDepth; }

private:
    static bool PassesShowRules(eDamageType damageType, const Unit& target, int64_t amount);
    template <typename Pred>
    void DestroyNewestFirst(Pred pred);
};
