#pragma once
// The magic cube's material picker. Only what the item slot widget asks of it so far: whether it is open.
class CubeItemSelect {
public:
    static inline bool isShow = false;  // set while the picker is open
    static bool IsShow() { return isShow; }
};
