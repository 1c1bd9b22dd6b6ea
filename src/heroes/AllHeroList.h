#pragma once
// The hero encyclopedia window. Only what the window stack and the toasts ask of it so far.
class AllHeroList {
public:
    static inline bool isShow = false;
    static bool IsShow() { return isShow; }
    static void HideStatGraph() {}  // hides its stat graph object when there is one
};
