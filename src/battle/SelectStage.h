#pragma once
// One stage-mode tab of the player profile: chooses which ladder the profile's best-stage line refers to.
// The last choice is kept on the phone per player and server.
#include <string>

#include "battle/eStageMode.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class ShowUserInfo;
namespace widgets {
class Button;
class Sprite;
}  // namespace widgets

class SelectStage : public engine::Behaviour {
public:
    static constexpr const char* KEY = "StageMode";  // after the server key: the eStageMode of the last tab

    eStageMode stageMode = eStageMode::Forest;
    engine::Ref<widgets::Sprite> sprite;
    engine::Ref<engine::GameObject> selected;  // shown while selected
    engine::Ref<widgets::Button> button;
    engine::Ref<ShowUserInfo> parent;  // the owning profile window

    void Init(ShowUserInfo* owner);
    void SetSelected(bool select, bool showToolTip);
    void SetEnable(bool enable);
    bool IsSelected() const;
    void OnClick_Select();

    static int GetStoredStageMode();  // the stored tab, 0 when none
    static std::string GetIconName(eStageMode mode);
    static std::string GetToolTipKey(eStageMode mode);
};
