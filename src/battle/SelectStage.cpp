/*
 * Handles one selectable stage-mode tab. A click only reports the tab to its owner, which decides
 * the selection; SetSelected then switches the highlight and stores the mode under a key built
 * from the server key. Icon and tooltip text both follow from stageMode, with unlisted modes
 * treated as Forest.
 */
#include "battle/SelectStage.h"

#include "battlemenu/ShowUserInfo.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilKeys.h"
#include "engine/Settings.h"
#include "ui/ToolTip.h"
#include "widgets/Button.h"
#include "widgets/Sprite.h"

std::string SelectStage::GetIconName(eStageMode mode) {
    switch (mode) {
        case eStageMode::IceKingdom: return "iceicon";
        case eStageMode::Hellfire: return "hellicon";
        default: return "foresticon";
    }
}

std::string SelectStage::GetToolTipKey(eStageMode mode) {
    switch (mode) {
        case eStageMode::IceKingdom: return std::string(Locale::Key("얼음 왕국"));
        case eStageMode::Hellfire: return std::string(Locale::Key("나락"));
        default: return std::string(Locale::Key("풍요의 숲"));
    }
}

int SelectStage::GetStoredStageMode() { return engine::Settings::GetInt(Util::GetServerKey() + KEY, 0); }

void SelectStage::Init(ShowUserInfo* owner) {
    parent = owner;
    // Starts without a highlight; since deselecting writes nothing, the stored choice survives
    // setup.
    SetSelected(false, false);
    if (widgets::Sprite* s = sprite.get()) s->SetSpriteName(GetIconName(stageMode));
}

void SelectStage::SetSelected(bool select, bool showToolTip) {
    if (engine::GameObject* s = selected.get()) s->SetActive(select);
    // Only the tab being selected goes on to write the setting, so clearing the others cannot
    // overwrite it.
    if (!select) return;
    engine::Settings::SetInt(Util::GetServerKey() + KEY, static_cast<int>(stageMode));
    if (showToolTip) {
        engine::GameObject* pivot = sprite ? sprite->gameObject() : gameObject();
        ToolTip::Show(pivot, Locale::Text(GetToolTipKey(stageMode)), ePosDirection::Auto, false);
    }
}

void SelectStage::SetEnable(bool enable) {
    if (widgets::Button* b = button.get()) b->SetIsEnabled(enable);
}

// There is no separate flag: the highlight object's active state is the selection, and without
// that object the answer is false.
bool SelectStage::IsSelected() const {
    const engine::GameObject* s = selected.get();
    return s && s->activeSelf();
}

void SelectStage::OnClick_Select() {
    SoundManager::PlayButtonClick();
    if (ShowUserInfo* owner = parent.get()) owner->SetSelectStage(this);
}
