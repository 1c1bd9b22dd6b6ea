#pragma once
// The performance options: graphics, frame rate and the frame counter, which take effect when applied.
#include "social/settings/OptionWindow.h"
#include "ui/iMessageBox.h"

class SettingPerformance : public OptionWindow, public iMessageBox {
public:
    void OnClick_Help();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
    void OnClick_Apply() override;
    static void RegisterTemplate();

protected:
    std::string Title() const override;
    std::vector<Row> Rows() const override;
};
