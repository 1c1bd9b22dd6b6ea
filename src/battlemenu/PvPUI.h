#pragma once
// The battle menu. Only what the main screen overlay asks of it so far.
class PvPUI {
public:
    static void Init() {}
    static void BattleUpdate() {}  // the battle menu's share of the battle step
};
