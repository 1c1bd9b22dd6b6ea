#pragma once
// The dungeon result view. Only what the back key asks of it so far.
class DungeonInfoUI {
public:
    static inline bool isShow = false;
    static bool IsShow() { return isShow; }
    static void DoExit() { isShow = false; }
};
