#pragma once
// The review prompt. Only what the main screen and the system message ask of it so far.
class ReviewUI {
public:
    static inline bool isShow = false;
    static bool IsShow() { return isShow; }
    static void Hide() { isShow = false; }
    static void ShowShowContent(bool /*show*/) {}
};
