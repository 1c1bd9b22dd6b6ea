#pragma once
// The filter of bulk extraction (window ItemSellFilter): which kinds are offered and, in the simple mode,
// one set of qualities for all kinds or, in the advanced mode, a set of qualities per kind.
#include <array>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Button;
class Label;
class Toggle;
}  // namespace widgets

class ItemSellFilter : public engine::Behaviour, public iWindowShow<>, public iMessageBox {
public:
    static constexpr int KIND_COUNT = 6;  // rune, socket jewel, weapon, armour, accessory, material

    engine::Ref<widgets::Label> title, itemTypeLabel, excludeItemSetting, ok;
    std::array<engine::Ref<widgets::Toggle>, 2> settingsToggle;  // named "0" and "1"
    std::array<engine::Ref<widgets::Label>, 2> settingsLabel;
    std::array<engine::Ref<widgets::Label>, KIND_COUNT> optionLabel;
    std::array<engine::Ref<widgets::Toggle>, KIND_COUNT> optionToggle;
    std::array<engine::Ref<widgets::Label>, KIND_COUNT> itemQualityLabel;
    std::array<engine::Ref<widgets::Label>, KIND_COUNT * 4> optionQualityLabel;
    std::array<engine::Ref<widgets::Toggle>, KIND_COUNT * 4> optionQualityToggle;  // kind g, quality q at g * 4 + q
    std::array<engine::Ref<engine::GameObject>, KIND_COUNT> qualityOption;
    int selectItemTypeIndex = 0;
    std::array<bool, KIND_COUNT> options{};
    std::array<bool, 4> simpleQualityOptions{};
    std::array<std::array<bool, 4>, KIND_COUNT> qualityOptions{};

    void Show() override;
    static bool IsUseSimpleSettings();
    void SetUseSetting(int index);
    void SetSelectedItemType(int index);
    static std::string GetItemTypeTitle(int index);
    void Reset();
    void OnClick_Toggle(int index);
    void OnClick_Option(int index);  // the six kind labels
    void OnClick_ExcludeItemSetting();
    void OnClick_Save();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    // The stored mode (0 simple, 1 advanced) and advanced kind; an unreadable value is the default, logged.
    static int GetStoredSetting();
    static int GetStoredItemType();

    static void RegisterTemplate();  // "Prefabs/MessageBox/ItemSellFilter"

private:
    void LayOut(engine::GameObject* body);
    void ApplyToggles();  // the second frame of the reset
};
