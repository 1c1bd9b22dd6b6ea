#pragma once
// The inventory's item detail. Only what the back key asks of it so far.
class DetailItemInfo {
public:
    static inline bool isShow = false;
    static bool IsShow() { return isShow; }
    static void Close() { isShow = false; }
};
