#pragma once
// The equipment encyclopedia ("장비 아이템 도감", window AllEquipment): every catalogue equipment item
// (no runes, no jewels) by kind and quality tab; a tap shows the item's upgrade information. The rows are
// built on the first opening and kept; later openings re-apply the chosen tabs.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

class AllEquipmentItem;

class AllEquipment : public engine::Behaviour, public iWindowShow<> {
public:
    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title;
    std::vector<engine::Ref<widgets::Label>> tab1Label, tab2Label;
    std::vector<engine::Ref<widgets::Sprite>> tab1Border, tab2Border;
    int currentTab1Index = 0;  // 0 all, 1 weapons, 2 armour, 3 accessories
    int currentTab2Index = 0;  // 0 to 3: quality C to S
    bool inited = false;
    std::vector<engine::Ref<AllEquipmentItem>> itemList;

    void Show() override;
    void SetTab1(int tabIndex);
    void SetTab2(int tabIndex);
    void ShowItem();
    void AddItem();
    void ResetView();

    static void RegisterTemplate();  // "Prefabs/MessageBox/AllEquipment"
};
