#pragma once
// The PvP result and opponent view. Only what the back key asks of it so far.
class PvPInfoUI {
public:
    static inline bool isShow = false;
    static bool IsShow() { return isShow; }
    static void DoExit() { isShow = false; }
};
