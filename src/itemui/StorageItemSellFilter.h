#pragma once
// The filter of storage extraction (window StorageItemSellFilter): lumber, flowers, ore, potions, then
// qualities C, B, A, S, stored under "StorageItemSellOption".
#include <array>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Label;
class Toggle;
}  // namespace widgets

class StorageItemSellFilter : public engine::Behaviour, public iWindowShow<> {
public:
    engine::Ref<widgets::Label> title, ok;
    std::array<engine::Ref<widgets::Label>, 2> groupTitle;
    std::array<engine::Ref<widgets::Label>, 8> optionLabel;
    std::array<engine::Ref<widgets::Toggle>, 8> optionToggle;
    std::array<bool, 8> options{};

    void Show() override;
    void Reset();
    void UpdateToggles();
    void OnClick_Save();
    void OnClick_Toggle() {}

    static void RegisterTemplate();  // "Prefabs/MessageBox/StorageItemSellFilter"
};
