#pragma once
// The beginner guide arrow. Only what the player state and the main menu ask of it so far.
#include "engine/GameObject.h"

class SelectArrow {
public:
    static inline bool shown = false;
    static inline engine::Ref<engine::GameObject> target;  // what it points at
    static inline int depth = 0;                           // its panel's depth; 2000 and more: over windows

    static void DoHide() { shown = false; }
    static void DoShow(engine::GameObject* pivot, int panelDepth) {
        shown = true;
        target = pivot;
        depth = panelDepth;
    }
};
