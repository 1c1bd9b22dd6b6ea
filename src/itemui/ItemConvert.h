#pragma once
// The conversion window ("아이템 변환", window ItemConvert): ten crafting materials of one quality become one
// of the next for gold, on three tabs (C to B, B to A, A to S). Opened for a material it starts on that
// material's tab with its row marked and in view; the bag opens it on the C tab.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "items/eItemID.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

class ConvertItem;
class ItemInfo;

class ItemConvert : public engine::Behaviour, public iWindowShow<std::shared_ptr<ItemInfo>> {
public:
    std::shared_ptr<ItemInfo> item;  // the material it was opened for, or none
    int currentTabIndex = 0;
    std::vector<engine::Ref<ConvertItem>> convertItemList;
    std::vector<engine::Ref<widgets::Label>> tabLabel;
    std::vector<engine::Ref<widgets::Sprite>> tabBorder;
    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title;

    void Show(std::shared_ptr<ItemInfo> item) override;
    void ShowTab(int tabIndex);
    void AddItem();
    void ResetView(int focusIndex);  // -1: no row marked
    void UpdateCount();
    void OnClick_Tab1() { ShowTab(0); }
    void OnClick_Tab2() { ShowTab(1); }
    void OnClick_Tab3() { ShowTab(2); }

    static std::vector<eItemID> GetItemList(int tabIndex);  // the rows of a tab, in order
    static void RegisterTemplate();                         // "Prefabs/MessageBox/ItemConvert"
};
