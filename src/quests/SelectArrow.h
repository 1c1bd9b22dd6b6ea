#pragma once
// The beginner guide arrow. Only what the player state asks of it so far.
class SelectArrow {
public:
    static inline bool shown = false;
    static void DoHide() { shown = false; }
};
