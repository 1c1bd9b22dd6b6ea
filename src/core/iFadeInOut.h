#pragma once
// Told when a fade it started has ended, and a short pause after it.
#include "core/eFadeType.h"

class iFadeInOut {
public:
    virtual void OnComplete(eFadeType fadeType, eFadeEffectType fadeEffectType) = 0;

protected:
    ~iFadeInOut() = default;
};
