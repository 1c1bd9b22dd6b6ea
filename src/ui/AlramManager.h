#pragma once
// The alarm icons' new-badges. Only what the player state asks of it so far.
#include "ui/eAlramType.h"

class AlramManager {
public:
    static inline bool showNew[2] = {false, false};  // per eAlramType: the badge is shown
    static void SetShowNew(eAlramType type) {
        const int i = static_cast<int>(type);
        if (i >= 0 && i < 2) showNew[i] = true;
    }
};
