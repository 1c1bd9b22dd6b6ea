#pragma once
// Tooltips over the interface. Only what the click sound needs so far: hiding the one shown.
class ToolTip {
public:
    static void Hide() { shown = false; }

    static inline bool shown = false;  // a tooltip is on screen
};
