#pragma once
// Marks an object as pooled: `poi` is the pool entry through which the object hands itself back after a
// time (AutoDestroy). The pool never fills it; whoever takes such an object sets it.
#include <memory>

#include "core/PoolingObjectInfo.h"
#include "engine/Component.h"

class PoolingObject : public engine::Component {
public:
    std::shared_ptr<PoolingObjectInfo> poi;
};
