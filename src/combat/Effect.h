#pragma once
// One entry of the effect catalogue: how an effect travels and where on a unit it sits.
#include <memory>

#include "combat/BulletInfo.h"

class Effect {
public:
    eEffectType effectType = eEffectType::None;
    eBulletType bulletType = eBulletType::Direct;
    eEffectContainerType containerType = eEffectContainerType::Body;

    // A new record with its defaults, template kind Effect and this effect's type, travel and container.
    BulletInfo::Ptr GetBulletInfo() const;
};
