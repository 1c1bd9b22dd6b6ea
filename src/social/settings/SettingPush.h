#pragma once
// The push-notification option (on first, unlike the sound rows). Applying stores it and leaves the window open.
#include "social/settings/OptionWindow.h"

class SettingPush : public OptionWindow {
public:

    void OnClick_Apply() override;
    static void RegisterTemplate();

protected:
    std::string Title() const override;
    std::vector<Row> Rows() const override;
};
