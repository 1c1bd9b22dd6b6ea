#pragma once
// The guide dialogue. Only what the window stack asks of it so far: whether it shows, and taking the touch
// focus when the last window closes while it does.
class GuideManager {
public:
    static inline bool isShow = false;     // the dialogue's main object exists and is active
    static inline int focusCount = 0;      // times it took the focus
    static bool IsShow() { return isShow; }
    static void SetFocus() { ++focusCount; }
};
