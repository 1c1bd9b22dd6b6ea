#pragma once
// One option of an option window: a row of buttons, one per stored index, or a slider. The row shows the
// stored value when it is built and stores its own only when its window applies.
#include <string>
#include <vector>

#include "core/eOptionType.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "social/settings/eOptionControl.h"
#include "social/settings/iOptionButton.h"

namespace widgets {
class Label;
class Slider;
}  // namespace widgets

class OptionItem : public engine::Behaviour, public iOptionButton {
public:
    std::vector<engine::Ref<OptionButton>> optionButton;  // in index order
    engine::Ref<widgets::Slider> slider;
    engine::Ref<widgets::Label> title;
    eOptionType optionType = eOptionType::Max;
    eOptionControl optionControl = eOptionControl::Button;

    void InitButton(eOptionType type, const std::string& rowTitle, const std::vector<std::string>& optionTitle);
    void InitSlider(eOptionType type, const std::string& rowTitle);
    void SetSelect(OptionButton* button) override;
    void Apply();
    int SelectedIndex() const;  // the first selected button, 0 when none is

    // A row with `buttons` buttons and a slider under `parent` (what the row template holds); the row shows
    // one of the two by its control.
    static OptionItem* Make(engine::GameObject* parent, const std::string& name, int buttons);
};
