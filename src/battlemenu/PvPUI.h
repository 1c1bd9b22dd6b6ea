#pragma once
// The battle menu. Only what the main screen overlay and the main menu ask of it so far: its dungeon level
// picker and the new badges of its own tabs.
#include <array>
#include <string>

#include "battlemenu/SelectDungeonLevel.h"
#include "battlemenu/ePvPMenu.h"

class PvPUI {
public:
    static inline engine::Ref<SelectDungeonLevel> selectDungeonLevel;
    static inline std::array<bool, 4> newBadges{};  // per ePvPMenu

    static inline int tabIndex = 0;  // the shown tab: 0 dungeon, 1 PvP, 2 raid, 3 guild war

    static void Init() {}
    // Shows a tab and keeps it as the per-player setting "PvPTabIndex".
    static void ShowTab(int index);
    static void BattleUpdate() {}  // the battle menu's share of the battle step
    static void SetShowNew(ePvPMenu pvpMenu, bool show) {
        auto i = static_cast<size_t>(pvpMenu);
        if (i < newBadges.size()) newBadges[i] = show;
    }
};
