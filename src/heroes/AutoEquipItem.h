#pragma once
// The auto-equip window (window AutoEquipItem, "자동 장착"): one proposed bag item per equipment slot; the
// player may take proposals out with their remove icons and equips the rest at once.
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "items/SelectItemInfo.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class Item;

namespace widgets {
class Button;
class Grid;
class Label;
}  // namespace widgets

class AutoEquipItem : public engine::Behaviour,
                      public iWindowShow<const std::vector<SelectItemInfo>&>,
                      public iMessageBox {
public:
    static constexpr int SLOT_COUNT = 10;

    std::array<engine::Ref<Item>, SLOT_COUNT> itemSlot;  // one per eEquipSlotType
    engine::Ref<widgets::Button> okButton;
    engine::Ref<widgets::Grid> grid;
    engine::Ref<widgets::Label> title, info, cancelLabel, okLabel;

    void Show(const std::vector<SelectItemInfo>& list) override;
    void OnClick_Equip();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();  // "Prefabs/MessageBox/AutoEquipItem"

private:
    engine::Routine coCrateItemSlot(std::vector<SelectItemInfo> list);
    void OnSlotChanged();
};
