#pragma once
// The guild-research-completed notice. Only what the main screen and the system message ask of it so far.
class CompleteResearchUI {
public:
    static inline bool isShow = false;
    static bool IsShow() { return isShow; }
    static void ShowShowContent(bool /*show*/) {}
};
