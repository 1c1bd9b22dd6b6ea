#pragma once
// Holds the alarm icons of the main screen and turns their "new" marks on by kind.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "ui/AlramIcon.h"
#include "ui/eAlramType.h"

class AlramManager : public SingletonMono_Destroyable<AlramManager> {
public:
    std::vector<engine::Ref<AlramIcon>> alramList;  // set with the scene
    static inline bool showNew[2] = {false, false};  // per eAlramType: a mark was asked for in this run

    // Shows the mark of the first icon of that kind in the one manager; never hides one.
    static void SetShowNew(eAlramType alramType);
};
