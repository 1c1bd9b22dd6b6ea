#pragma once
// The hero tab of the main menu: the rows of the heroes of the current formation with their silver
// level-up buttons, the skill bar of the selected hero, and the panels it switches between by eHeroMenu
// (the hero list, the damage meter, team management, hero info). Once per battle step it refreshes the
// rows and the skill bar and runs the auto level-up booster, +1 level hero after hero.
//
// The selected hero is the hero of the selected row (at most one). Callers outside the tab use the static
// operations; they do nothing while the scene has no tab. Each panel is shown through its own function
// (ShowMainPanel, ShowDPSPanel, ShowTeamManagementPanel, ShowHeroInfoPanel), where that panel plugs in.
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "heroes/eHeroMenu.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iMenu.h"
#include "ui/iMessageBox.h"

class BuffItem;
class HeroItem;
class HeroSkillUI;
class UserCharacterInfo;

class HeroUI : public SingletonMono_Destroyable<HeroUI>, public iMenu, public iMessageBox {
public:
    static constexpr float AUTO_LEVEL_UP_DELAY = 0.1f;  // seconds between two auto level-up attempts
    static constexpr float LIST_BUILD_DELAY = 0.1f;     // the rows are made this long after the old ones went
    static constexpr int GUIDE_ARROW_DEPTH = 300;

    // ---- panels (scene objects; the main menu and the back key also reach the first three)
    static inline engine::Ref<engine::GameObject> main_;    // the hero list and the tab's buttons
    static inline engine::Ref<engine::GameObject> skillUI;  // the skill bar's object
    static inline engine::Ref<engine::GameObject> dpsUI;    // the damage meter
    engine::Ref<engine::GameObject> teamManagementUI, heroInfoUI;
    engine::Ref<HeroSkillUI> skillBar;  // the component on skillUI
    ItemWindowParts::List panel;        // the hero list
    engine::Ref<engine::GameObject> rebirthFrame, allHeroFrame, formationFrame, autoLevelUp;
    engine::Ref<widgets::Sprite> autoLevelUpIcon;
    engine::Ref<widgets::Label> levelUpPower;

    eHeroMenu currentMenu = eHeroMenu::Main;
    float sumTime = 0;
    std::vector<engine::Ref<HeroItem>> heroList;
    engine::Ref<BuffItem> autoLevelUpItem;
    int autoLevelUpCharacterIndex = 0;
    UserCharacterInfo* heroInfoHero = nullptr;  // the hero the hero info panel shows

    static inline int questArrowCount = 0;  // times the guide arrow was asked for
    static inline int heroBookUpdates = 0;  // times the rows re-read the HerosBook maximum

    // ---- the tab as the main menu and its own buttons see it
    void Show(bool reload) override;
    void Hide() override;
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    void OnClick_OpenAllHeroList();
    void OnClick_OpenTeamManagement();
    void OnClick_OpenDPS();
    void OnClick_Rebirth();
    void OnClick_AutoLevelUp();
    void OnClick_PowerLevelUp();
    void AddHeroList();
    void UpdateLevelUpPower();
    void UpdateAutoLevelUp();
    bool IsShow() const;
    HeroItem* GetSelectHeroItem() const;

    // ---- what the rest of the game calls (nothing while the scene has no tab)
    static HeroUI* Current() { return live_.get(); }
    static void Init();  // once, from the main screen overlay's start-up
    static void BattleUpdate();
    static void ShowMenu(eHeroMenu menu, int tabIndex);
    static void UpdateHeroList();
    static void UpdateAll();
    static void UpdateHeroInfo() { UpdateAll(); }
    static void UpdateStar();
    static void UpdateHeroBook();
    static void ResetAutoLevelUp();
    static void SetSelect(HeroItem* item, bool justSelect);
    static void SetSelect(UserCharacterInfo* hero, bool justSelect, bool setSelect);
    static void SetSelectFirstHero();
    static void ResetSelectHero();
    static UserCharacterInfo* GetSelectedHero();
    static void HideOtherButton(HeroItem* excludeItem);
    static void ShowHeroInfo(UserCharacterInfo* hero);
    static void ShowQuestArrow();
    static bool IsShowTeamManagementUI();

protected:
    void Awake() override;

private:
    void MakeMissingParts();
    void DoInit();
    void DoShowMenu(eHeroMenu menu, int tabIndex);
    void DoSetSelect(HeroItem* item, bool justSelect);
    void DoShowQuestArrow();
    void DoShowHeroInfo(UserCharacterInfo* hero);
    void FitPanel();
    // One function per panel: where each panel's own window plugs in.
    void ShowMainPanel();
    void ShowDPSPanel(int tabIndex);
    void ShowTeamManagementPanel(int tabIndex);
    void ShowHeroInfoPanel(UserCharacterInfo* hero);
    void HidePanels();
    bool inited_ = false;
    const UserCharacterInfo* reselectHero_ = nullptr;
    static inline engine::Ref<HeroUI> live_;
};
