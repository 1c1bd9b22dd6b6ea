#pragma once
// The inventory screen. Only what the main screen overlay and the main menu ask of it so far.
class InventoryUI {
public:
    static inline int hideAllCount = 0;

    static void Init() {}
    static void BattleUpdate() {}  // the inventory's share of the battle step
    static void HideAll() { ++hideAllCount; }  // the item detail and the hero equipment views
};
