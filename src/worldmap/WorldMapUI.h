#pragma once
// The world map's tab of the main menu and its menu bar: the kingdom storage, the alchemist camp, the
// special market, the forge, the own army, the gain-all-gold button, the guild list and the paid change of
// the other players' list.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "ui/iMenu.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Button;
}

enum class eWorldMapMenu : int { Storage = 0 };

class WorldMapUI : public SingletonMono_Destroyable<WorldMapUI>, public iMenu, public iMessageBox {
public:
    engine::Ref<engine::GameObject> menuContainer;  // the menu bar
    engine::Ref<engine::GameObject> content;        // holds an open world-map menu
    engine::Ref<engine::GameObject> worldMapUnit;   // the map's unit layer, shown with the bar
    engine::Ref<engine::GameObject> shadowObject;
    std::vector<engine::Ref<engine::GameObject>> worldMapMenu;  // by eWorldMapMenu
    engine::Ref<widgets::Button> getGoldFrame;                   // the gain-all-gold button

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
    void OnClick_OpenAlchemistShop();
    void OnClick_OpenSpecialMarket();
    void OnClick_MyArmy();
    void OnClick_GainAllGold();
    void OnClick_GuildList();  // works with a window open
    void OnClick_ChangeStageOtherUser();
    void UpdateGetGoldButton();  // enabled exactly while some army offers gold
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) override;

    static constexpr int GUILD_OPEN_STAGE = 100;  // best forest stage that lets a player join or found a guild

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    static inline engine::Ref<WorldMapUI> live_;
    void MakeMissingParts();
    // The menu bar's guard: the game runs, no window is open and the storage is closed.
    static bool CanUseMenu();
};
