#pragma once
// The potion members that the four world-map dungeon windows share (the world-map dungeon, the infinity,
// material and basement dungeons): the slots of the battle-preparation tab, the picker hand-over, the
// auto-select and empty-all buttons, and the battle start's consumption whose per-stat rates the hero stat
// formula reads in that window's battles.
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "items/ItemInfo.h"
#include "items/eStatType.h"
#include "ui/iMessageBox.h"
#include "worldmapmodes/SelectPotionItem.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

class PotionSlotWindow : public engine::Behaviour, public iMessageBox {
public:
    static constexpr int POTION_SLOT_COUNT = 5;  // one per potion kind

    std::array<SelectPotionItem, POTION_SLOT_COUNT> SelectPotionItems;
    SelectPotionItem* selectedPotionItem = nullptr;  // the slot the picker was last opened for
    std::vector<ItemInfo::Ptr> usedPotionList;       // copies of the potions used up at the last battle start
    std::array<float, 14> statValue{};               // by eStatType: the potions' rate for this battle
    engine::Ref<widgets::Button> autoSelectButton, allEmptyButton, emptyAllButton;
    engine::Ref<widgets::Label> autoSelectButtonLabel, emptyAllButtonLabel, buffInfo;

    void SetEmptyAllPotion();
    void CheckEnableEmptyAllButton();  // enables empty-all once a slot holds a potion
    std::vector<ItemInfo::Ptr> GetSelectedItemList() const;
    void SetSelected(SelectPotionItem* item);  // opens the picker for that slot
    void OnClick_AutoSelectPotion();
    void SetAutoSelectPotion();
    void OnClick_SetEmptyAllPotion();
    // Disables every slot, takes one piece of each chosen potion from the storage and keeps its rates.
    void UsePortion();
    // Puts the potions of the last battle start back into the storage (a battle that never began) and
    // forgets their rates.
    void RefundUsedPortion();
    float GetPotionStatPlusRate(eStatType stat) const;
    float GetCalcPotionStatPlusRate(eStatType stat) const;
    // Whether the potion buttons and the slots' remove buttons act now (the world-map dungeon's start
    // request holds them).
    virtual bool PotionButtonsAct() const { return true; }

    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    // The window's potion parts under `parent`: the slots "Potion0".."Potion4" (each with "Icon" and
    // "Remove"), "AutoSelect", "EmptyAll" and the "BuffInfo" label.
    void BuildPotionParts(engine::GameObject* parent);
    // The frame the dungeon windows share, on `body`: the title and the close button at the top, the tabs
    // "Tab1".."Tab{tabs}" in a row under them.
    static void LayOutFrame(engine::GameObject* body, int tabs);

protected:
    // The potion part of Show: slots bound and enabled, the buttons and their labels, every slot emptied.
    void ShowPotions();
};
