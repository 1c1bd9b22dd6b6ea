#pragma once
// The sort order of the bag and the kingdom storage (window ItemSortOption): descending or ascending, and
// one key among item type, quality, reinforce level and lock, stored under "ItemSortOption".
#include <array>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Label;
class Toggle;
}  // namespace widgets

class ItemSortOption : public engine::Behaviour, public iWindowShow<> {
public:
    engine::Ref<widgets::Label> title, ok;
    std::array<engine::Ref<widgets::Label>, 6> optionLabel;
    std::array<engine::Ref<widgets::Toggle>, 6> optionToggle;  // named "0" to "5"
    std::array<bool, 6> options{};

    void Show() override;
    void Reset();
    void UpdateToggles();
    void OnClick_Toggle(int position);
    void OnClick_Save();

    static void RegisterTemplate();  // "Prefabs/MessageBox/ItemSortOption"
};
