#pragma once
// The game language. It is stored only once the player agrees to restart; the game then quits.
#include "social/settings/OptionWindow.h"
#include "ui/iMessageBox.h"

class SettingLanguage : public OptionWindow, public iMessageBox {
public:
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    void OnClick_Apply() override;
    static void RegisterTemplate();

protected:
    std::string Title() const override;
    std::vector<Row> Rows() const override;
};
