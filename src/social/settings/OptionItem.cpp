/*
 * Builds an option row and moves its value between the widgets and GameOption. Make creates both
 * the buttons and the slider; InitButton or InitSlider then picks one of them, loads the stored
 * value and records the type and control. Taps change just the buttons' state through SetSelect,
 * and Apply later reads that state, or the slider, and writes it back under the recorded type.
 */
#include "social/settings/OptionItem.h"

#include "core/GameOption.h"
#include "itemui/ItemWindowParts.h"
#include "social/settings/OptionButton.h"
#include "widgets/Button.h"
#include "widgets/Grid.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"

namespace P = ItemWindowParts;

OptionItem* OptionItem::Make(engine::GameObject* parent, const std::string& name, int buttons) {
    engine::GameObject* go = P::Object(parent, name);
    auto* row = go->AddComponent<OptionItem>();
    // The title at the left, then the buttons in one line, or the slider in their place.
    row->title = P::Label(go, "Title");
    row->title->transform().SetLocalPosition({-250, 0, 0});
    // OptionWindow's layout finds this object by the name "Buttons", so a rename here has to be
    // made there too.
    engine::GameObject* grid = P::Object(go, "Buttons");
    grid->transform().SetLocalPosition({-130, 0, 0});
    auto* line = grid->AddComponent<widgets::Grid>();
    line->cellWidth = 130;
    line->cellHeight = 80;
    for (int i = 0; i < buttons; ++i) {
        row->optionButton.emplace_back(OptionButton::Make(grid, "Button" + std::to_string(i)));
        if (widgets::Button* b = row->optionButton.back()->button.get()) b->GetComponent<widgets::Sprite>()->SetDimensions(120, 70);
        row->optionButton.back()->transform().SetLocalPosition({130.0f * static_cast<float>(i), 0, 0});
    }
    engine::GameObject* s = P::Object(go, "Slider");
    s->transform().SetLocalPosition({130, 0, 0});
    s->AddComponent<widgets::Sprite>()->SetDimensions(400, 40);
    s->AddComponent<widgets::TouchBox>();
    row->slider = s->AddComponent<widgets::Slider>();
    return row;
}

// Init comes first for each titled button because it sets the row as parent and clears the
// selection; the stored index is lit afterwards. With three titles and a stored value of 2,
// buttons 0 and 1 end dimmed and button 2 lit. Buttons beyond the titles get no parent here.
void OptionItem::InitButton(eOptionType type, const std::string& rowTitle, const std::vector<std::string>& optionTitle) {
    P::SetText(title, rowTitle);
    optionType = type;
    optionControl = eOptionControl::Button;
    for (size_t i = 0; i < optionTitle.size() && i < optionButton.size(); ++i)
        if (OptionButton* b = optionButton[i].get()) b->Init(this, optionTitle[i]);
    // A stored value without a button of its own leaves every button unselected.
    const int stored = GameOption::GetOptionValue(type);
    for (size_t i = 0; i < optionButton.size(); ++i)
        if (OptionButton* b = optionButton[i].get()) b->SetSelect(static_cast<int>(i) == stored);
    if (widgets::Slider* s = slider.get()) s->gameObject()->SetActive(false);
}

void OptionItem::InitSlider(eOptionType type, const std::string& rowTitle) {
    P::SetText(title, rowTitle);
    optionType = type;
    optionControl = eOptionControl::Slider;
    for (const auto& ref : optionButton)
        if (OptionButton* b = ref.get()) b->gameObject()->SetActive(false);
    if (widgets::Slider* s = slider.get()) {
        s->gameObject()->SetActive(true);
        s->SetValue(GameOption::GetOptionSliderValue(type), false);
    }
}

// Clearing every button before lighting the tapped one keeps a single selection, and a second tap
// on the selected button leaves it selected. A null button clears the row.
void OptionItem::SetSelect(OptionButton* button) {
    for (const auto& ref : optionButton)
        if (OptionButton* b = ref.get()) b->SetSelect(false);
    if (button) button->SetSelect(true);
}

int OptionItem::SelectedIndex() const {
    for (size_t i = 0; i < optionButton.size(); ++i)
        if (const OptionButton* b = optionButton[i].get(); b && b->IsSelected()) return static_cast<int>(i);
    return 0;
}

// Needs an earlier InitButton or InitSlider, since until then the type is still Max. A slider row
// whose slider is gone stores nothing.
void OptionItem::Apply() {
    if (optionControl == eOptionControl::Slider) {
        if (const widgets::Slider* s = slider.get()) GameOption::SetOptionValue(optionType, s->value());
        return;
    }
    GameOption::SetOptionValue(optionType, SelectedIndex());
}
