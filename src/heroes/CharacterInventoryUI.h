#pragma once
// The hero equipment window. Only what the main screen asks of it so far: whether it is shown.
class CharacterInventoryUI {
public:
    static inline bool show = false;  // the hero equipment window is shown
    static void Hide() { show = false; }
};
