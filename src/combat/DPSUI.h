#pragma once
// The hero menu's damage panel: four tabs (stage, PvP, dungeon, guild battle), one row per hero ranked by
// total damage, refreshed from the damage meter at most once a second, with clear, pause and close.
#include <vector>

#include "battle/eGameType.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "ui/iMessageBox.h"

class DPSItem;
class TabItem;
class UserCharacterInfo;

class DPSUI : public engine::Behaviour, public iMessageBox {
public:
    static constexpr int TAB_COUNT = 4;

    engine::Ref<engine::GameObject> panel, grid;
    std::vector<engine::Ref<TabItem>> tabItem;
    eGameType currentDPSGameType = eGameType::Stage;
    std::vector<engine::Ref<DPSItem>> dpsItemList;
    std::vector<const UserCharacterInfo*> guildAllyList;  // the allied units' heroes of a guild battle

    // The panel as the scene holds it, under `parent`; the hero menu keeps it as its damage-meter view.
    static DPSUI* Build(engine::GameObject* parent);
    static DPSUI* Current();  // the scene's panel, null when none

    void Init();
    void ShowTab(int tabIndex);
    void OnClick_Tab(int tabIndex);
    void UpdateHeroList();  // rows again 0.1 s later
    void AddDPSList();
    void UpdateGuildAllyList();
    // Before the guild battle records the list points into go: the list and the guild tab's rows dropped.
    void ResetGuildAllyList();
    void BattleUpdate();  // every battle step, from the hero menu
    void SetSelect(const UserCharacterInfo* hero);
    void OnClick_Clear();
    void OnClick_Pause();
    void OnClick_Close();
    void DoClose();
    bool IsShow() const;
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

private:
    static inline engine::Ref<DPSUI> current_;
};
