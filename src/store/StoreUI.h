#pragma once
// The store screen. Only what the main screen overlay asks of it so far.
class StoreUI {
public:
    static void Init() {}
};
