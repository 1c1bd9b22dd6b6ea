#pragma once
// The buff-potion picker: the storage's potions without those already in the opener's slots (and without
// the other grade of their kinds). A row's select button hands its widget over and closes with Confirm;
// the opener then fills the slot it remembered.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

class Item;
class ItemInfo;

class SelectPotionUI : public engine::Behaviour, public iWindowShow<const std::vector<std::shared_ptr<ItemInfo>>&> {
public:
    engine::Ref<engine::GameObject> mainPanel;
    ItemWindowParts::List list;  // panel, grid, scroll view, spring
    engine::Ref<widgets::Label> title, info;
    std::vector<engine::Ref<Item>> itemList;                   // the rows shown
    std::vector<std::shared_ptr<ItemInfo>> selectedItemList;  // the opener's chosen potions
    engine::Ref<Item> selectedItem;                            // the row picked

    static void RegisterTemplate();  // "Prefabs/MessageBox/SelectPotionUI"

    void Show(const std::vector<std::shared_ptr<ItemInfo>>& selectedItemList) override;
    void AddItem();
    void ResetView();
    // Open while its window is shown; never creates the picker.
    static bool IsShow();
    static Item* GetSelectedItem();
    // The item slot widget's select button: keeps the row and closes the picker with Confirm.
    static void SetSelect(Item* selectedItem);
    static SelectPotionUI* Current() { return live_.get(); }

protected:
    void Awake() override { live_ = this; }

private:
    static inline engine::Ref<SelectPotionUI> live_;
};
