#pragma once
// The sound options. Applying stores them, sets both volumes and starts or stops the music rotation.
#include "social/settings/OptionWindow.h"

class SettingSound : public OptionWindow {
public:

    void OnClick_Apply() override;
    static void RegisterTemplate();

protected:
    std::string Title() const override;
    std::vector<Row> Rows() const override;
};
