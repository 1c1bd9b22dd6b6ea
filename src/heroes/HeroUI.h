#pragma once
// The hero screen. Only what the main screen overlay, the main menu, the prologue and the battle units ask of it
// so far: its list view, its skill view and its damage-meter view (each shown while its object is active),
// its guide arrow, the selected hero and whether its team-management panel is open.
#include "engine/GameObject.h"
#include "heroes/TeamManagementUI.h"

class UserCharacterInfo;

class HeroUI {
public:
    static inline engine::Ref<engine::GameObject> main_;    // the hero list view
    static inline engine::Ref<engine::GameObject> skillUI;  // the hero skill view
    static inline engine::Ref<engine::GameObject> dpsUI;    // the damage-meter view
    static inline int questArrowCount = 0;                  // times the guide arrow was asked for
    static inline UserCharacterInfo* selectedHero = nullptr;  // the selected row's hero (the roster owns it)

    static void Init() {}
    static void BattleUpdate() {}  // the hero screen's share of the battle step
    static void ShowQuestArrow() { ++questArrowCount; }
    static void UpdateAll() {}  // redraws the hero list and its panels
    static UserCharacterInfo* GetSelectedHero() { return selectedHero; }
    static bool IsShowTeamManagementUI() { return TeamManagementUI::IsShow(); }
    // Selects the hero's row; its panels follow with the hero menu.
    static void SetSelect(UserCharacterInfo* hero, bool /*justSelect*/, bool setSelect) {
        if (setSelect) selectedHero = hero;
    }
    static inline int heroBookUpdates = 0;  // the artifact slots asked for the hero-book marks
    static void UpdateHeroBook() { ++heroBookUpdates; }

    // ---- what the team management panel asks of the tab (the panel is TeamManagementUI)
    static inline int autoLevelUpCharacterIndex = 0;  // the next hero of the auto level-up rotation
    static void ResetAutoLevelUp() { autoLevelUpCharacterIndex = 0; }
    static void ResetSelectHero() { selectedHero = nullptr; }  // no row stays selected
    // The tab's team button: ShowMenu(TeamManagement, 0).
    static void OnClick_OpenTeamManagement() { TeamManagementUI::Open(eTeamType::Normal); }
};
