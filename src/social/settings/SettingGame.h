#pragma once
// The game options: auto-save interval, damage texts, power saving and its brightness, and four on/off
// switches. Applying stores them and lets the save timer, the power-saving bar and the season best player's
// display follow.
#include "social/settings/OptionWindow.h"

namespace widgets {
class Toggle;
}

class SettingGame : public OptionWindow {
public:
    engine::Ref<widgets::Label> optionTitle, toggleDisplayLabel;
    engine::Ref<widgets::Toggle> toggleDisplay;
    engine::Ref<widgets::Label> hibernationOptionTitle, hibernationToggleLabel;
    engine::Ref<widgets::Toggle> hibernationToggle;
    engine::Ref<widgets::Label> combatTextShowOptionTitle, combatTextShowToggleLabel;
    engine::Ref<widgets::Toggle> combatTextShowToggle;
    engine::Ref<widgets::Label> swaitchAppOptionTitle, swaitchAppToggleLabel;
    engine::Ref<widgets::Toggle> switchAppToggle;

    void Show() override;
    void OnClick_Apply() override;
    static void RegisterTemplate();

protected:
    std::string Title() const override;
    std::vector<Row> Rows() const override;
};
