#pragma once
// The hero tab's team management panel: the two team types (the normal formations and the resource
// island team), the three normal formations, the formation grid and the owned heroes beside it. Apply
// writes the grid into the hero records, restarts the ladder a few stages back for a normal formation,
// and forces a save.
#include <array>
#include <cstdint>

#include "engine/GameObject.h"
#include "heroes/eTeamType.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets
class Position;
class TeamManagementHeroList;

class TeamManagementUI : public engine::Behaviour, public iMessageBox {
public:
    static constexpr int GUIDE_ARROW_DEPTH = 300;
    static constexpr int MAX_RESTART_STAGES = 200;

    static inline bool isShow = false;  // the panel is active (kept by the panel itself)
    eTeamType currentTeamType = eTeamType::Normal;  // the type shown; survives closing
    int teamFormatinoIndex = 0;  // the formation shown: 0..2 normal, 3 island

    engine::Ref<widgets::Label> title, autoPosition, savePosition, battlePower;
    std::array<engine::Ref<widgets::Label>, 2> teamTypeLabel;
    std::array<engine::Ref<widgets::Sprite>, 2> teamTypeFrame;
    std::array<engine::Ref<widgets::Button>, 2> teamTypeButton;
    engine::Ref<engine::GameObject> slotButtons, applyFrame;
    std::array<engine::Ref<widgets::Sprite>, 3> positionFrames;
    std::array<engine::Ref<widgets::Button>, 3> positionButtons;
    engine::Ref<Position> position;
    engine::Ref<TeamManagementHeroList> heroList;

    void Init(eTeamType teamType);
    void SetTeamType(eTeamType type);
    void SetPosition(int index);
    void OnClick_TeamTypeNormal() { OnClick_TeamType(eTeamType::Normal); }
    void OnClick_TeamTypeIsland() { OnClick_TeamType(eTeamType::Island); }
    void OnClick_FirstPosition() { OnClick_Formation(0); }
    void OnClick_SecondPosition() { OnClick_Formation(1); }
    void OnClick_ThirdPosition() { OnClick_Formation(2); }
    void OnClick_AutoPosition();
    void OnClick_Apply();
    void DoApply(bool needToResetSilverLevel);
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    void OnClick_Close();
    void UpdateBattlePower();
    void ShowQuestArrow();
    eTeamType GetCurrentTeamType() const { return currentTeamType; }
    int GetTeamFormatinoIndex() const { return teamFormatinoIndex; }

    // How many stages below the best the ladder restarts after a normal formation is applied at `stage`.
    static int GetRestartStageCount(int stage);

    static TeamManagementUI* Current() { return live_.get(); }
    static bool IsShow() { return isShow; }
    static void Hide();  // the device back button: as the close button, without the click

protected:
    void Awake() override { live_ = this; }
    void OnEnable() override { isShow = true; }
    void OnDisable() override;  // not shown; no place keeps pulsing

private:
    void OnClick_TeamType(eTeamType type);
    void OnClick_Formation(int index);
    void Leave();  // the panel goes; the caller shows the hero list

    static inline engine::Ref<TeamManagementUI> live_;
};
