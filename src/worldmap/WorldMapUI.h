#pragma once
// The world map's tab of the main menu and its menu bar. Only the part that leads to the kingdom storage is
// here so far: the bar, the storage menu and the way back to the map. The other shortcuts (alchemist camp,
// special market, forge, my army, gold, guild list, the paid list change) come with the world map.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "ui/iMenu.h"
#include "ui/iMessageBox.h"

enum class eWorldMapMenu : int { Storage = 0 };

class WorldMapUI : public SingletonMono_Destroyable<WorldMapUI>, public iMenu, public iMessageBox {
public:
    engine::Ref<engine::GameObject> menuContainer;  // the menu bar
    engine::Ref<engine::GameObject> content;        // holds an open world-map menu
    engine::Ref<engine::GameObject> worldMapUnit;   // the map's unit layer, shown with the bar
    engine::Ref<engine::GameObject> shadowObject;
    std::vector<engine::Ref<engine::GameObject>> worldMapMenu;  // by eWorldMapMenu

    // The tab under `uiRoot`, registered as the main menu's world-map view.
    static WorldMapUI* Create(engine::GameObject* uiRoot);
    static WorldMapUI* Current() { return live_.get(); }  // never creates the tab

    void Show(bool reload) override;
    void Hide() override;
    void ReturnWorldMap();
    void HideAllWorldMapMenu();
    void ShowWorldMapMenu(eWorldMapMenu menu);
    bool IsShow(eWorldMapMenu menu) const;
    void Hide(eWorldMapMenu menu);

    void OnClick_OpenStorage();
    void OnClick_ExitStorage();
    void OnClick_Forge();  // the smithy, unless on the island map
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

protected:
    void Awake() override;

private:
    static inline engine::Ref<WorldMapUI> live_;
    void MakeMissingParts();
};
