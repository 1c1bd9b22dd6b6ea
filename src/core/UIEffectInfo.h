#pragma once
// One running UI effect: its type, its pooled instance and how long it runs.
#include <memory>

#include "combat/eEffectType.h"
#include "core/PoolingObjectInfo.h"

class UIEffectInfo {
public:
    eEffectType effectType = eEffectType::None;
    std::shared_ptr<PoolingObjectInfo> poi;
    float playTime = 0;  // seconds
    float sumTime = 0;   // seconds run so far, 0..playTime
};
