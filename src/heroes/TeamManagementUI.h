#pragma once
// The hero menu's team-management view. Only what the back key asks of it so far.
class TeamManagementUI {
public:
    static inline bool isShow = false;
    static bool IsShow() { return isShow; }
    static void Hide() { isShow = false; }
};
