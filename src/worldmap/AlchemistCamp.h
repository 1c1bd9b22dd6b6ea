#pragma once
// The alchemist camp, the world map's potion shop: on its first tab the ten potions made one at a time from
// lumber and flowers of the storage plus jewels, on its second tab the same potions bought for jewels.
// Each tab's list is built once per run; the window is only shown and hidden.
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class AlchemyProductItem;
class ItemInfo;
class AlchemyProductMaterialItem;

class AlchemistCamp : public engine::Behaviour, public iWindowShow<>, public iMessageBox {
public:
    static constexpr float ROWS_DELAY = 0.1f;
    static constexpr int FIRST_POTION = 10023;  // the potions are 10023 to 10032
    static constexpr int LAST_POTION = 10032;

    engine::Ref<widgets::Label> title;
    std::vector<engine::Ref<widgets::Label>> tabLabel;
    std::vector<engine::Ref<widgets::Sprite>> tabBorder;
    std::array<engine::Ref<engine::GameObject>, 2> tabContent;
    int currentTabIndex = 0;
    std::array<ItemWindowParts::List, 2> lists;  // one list per tab
    std::array<bool, 2> initedTab{};
    std::vector<engine::Ref<AlchemyProductItem>> alchemyProductItemList;
    engine::Ref<AlchemyProductItem> selectedAlchemyProductItem;
    // the product panel of the making tab
    engine::Ref<widgets::Sprite> productIcon;
    engine::Ref<widgets::Label> productTitle, productDescription, productMaterialTitle;
    std::array<engine::Ref<AlchemyProductMaterialItem>, 2> productMaterialItems;
    std::array<engine::Ref<widgets::Label>, 2> buttonTitle, buttonAmount;  // 0: make all, 1: make one

    static void RegisterTemplate();  // "Prefabs/MessageBox/AlchemistCamp" and its rows

    void Show() override;
    void ShowTab(int tabIndex);
    void OnClick_Tab1();
    void OnClick_Tab2();
    void AddItem1();
    void AddItem2();
    void ResetView();
    void SetSelected(AlchemyProductItem* item);
    void ShowProductInfo();
    void UpdateProductInfo();
    void OnClick_Product();
    void OnClick_ProductAll();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    // Whether the storage can take `amount` more of `potion`: a free cell, or a stack of it with room.
    static bool CanStore(const ItemInfo& potion, int amount);

protected:
    void FixedUpdate() override;
};
