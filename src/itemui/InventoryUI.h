#pragma once
// The inventory screen. Only what the main screen overlay, the main menu and the bag ask of it so far.
#include "engine/GameObject.h"

class InventoryUI {
public:
    static inline int hideAllCount = 0;
    static inline engine::Ref<engine::GameObject> expandInventoryButton;  // kept after the bag's last cell
    static inline int newEquipChecks = 0;      // new-equipment badge checks asked for
    static inline int expandButtonChecks = 0;  // purchase-button refreshes asked for

    // Once, when the main overlay starts: the bag grid and the rune slots take over the loaded items, so
    // the saves after it write what was loaded.
    static void Init();
    static void BattleUpdate() {}  // the inventory's share of the battle step
    static void HideAll() { ++hideAllCount; }  // the item detail and the hero equipment views
    static void CheckExistNewEquip() { ++newEquipChecks; }
    static void CheckExpandButton() { ++expandButtonChecks; }
};
