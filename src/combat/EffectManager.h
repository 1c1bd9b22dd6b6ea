#pragma once
// The effect catalogue: the travel type and container of every effect template.
#include <memory>

#include "combat/Effect.h"
#include "core/Singleton.h"

class EffectManager : public SingletonMono_Destroyable<EffectManager> {
public:
    static std::shared_ptr<Effect> GetEffect(eEffectType effectType);
};
