#pragma once
// The world map's menus. Only what the back key asks of it so far (whether the storage is open) and the
// menu bar's forge button.
#include <set>

enum class eWorldMapMenu : int { Storage = 0 };

class WorldMapUI {
public:
    static inline std::set<eWorldMapMenu> shown;
    static bool IsShow(eWorldMapMenu menu) { return shown.count(menu) != 0; }
    static void Hide(eWorldMapMenu menu) { shown.erase(menu); }
    static void OnClick_Forge();  // the smithy, unless on the island map
};
