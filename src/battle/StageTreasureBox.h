#pragma once
// The stage treasure chest. Only what the player state asks of it so far: showing it.
class StageTreasureBox {
public:
    static inline int shownCount = 0;  // how often the chest was shown
    static void Show() { ++shownCount; }
};
