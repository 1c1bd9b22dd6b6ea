#pragma once
// The floating combat numbers. Only what the damage rules need of it so far: every number shown is kept
// for its one-second life, then dropped by the battle step; drawing, fonts and curves come with the battle
// HUD.
#include <cstdint>
#include <vector>

#include "combat/eCombatTextType.h"
#include "combat/eDamageType.h"
#include "core/Singleton.h"
#include "engine/Object.h"

class Unit;

class CombatTextManager : public SingletonMono_Destroyable<CombatTextManager> {
public:
    static constexpr float LIFE_TIME = 1.0f;  // battle seconds a number stays up

    struct Text {
        eCombatTextType type;
        eDamageType damageType;
        engine::Ref<Unit> unit;
        int64_t amount;
        float life;
    };
    std::vector<Text> textList;  // numbers now on screen, oldest first

    void Show(eCombatTextType type, eDamageType damageType, Unit* unit, int64_t amount);
    void BattleUpdate();  // ages the numbers by the battle step
    void DestroyAll() { textList.clear(); }  // a stage or mode starts
};
