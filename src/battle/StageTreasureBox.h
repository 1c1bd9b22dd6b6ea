#pragma once
// The stage treasure chest. Only what the player state and the device layer ask of it so far.
class StageTreasureBox {
public:
    static inline int shownCount = 0;  // how often the chest was shown
    static void Show() { ++shownCount; }
    // A world position inside the chest (a tap there opens it rather than picking a unit); no chest stands
    // on the field yet.
    static bool IsPosInBox(float /*x*/, float /*y*/) { return false; }
};
