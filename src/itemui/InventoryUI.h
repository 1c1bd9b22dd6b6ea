#pragma once
// The inventory screen. Only what the main screen overlay asks of it so far.
class InventoryUI {
public:
    static void Init() {}
    static void BattleUpdate() {}  // the inventory's share of the battle step
};
