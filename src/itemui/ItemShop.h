#pragma once
// The material shop ("재료 상점", window ItemShop): the crafting materials of one quality per tab, sold in
// bundles. Opened with a missing material it starts on that material's quality tab with the material
// framed.
#include <array>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "items/eItemID.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iWindowShow.h"

class ItemInfo;

class ItemShop : public engine::Behaviour, public iWindowShow<std::shared_ptr<ItemInfo>> {
public:
    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title;
    std::vector<engine::Ref<widgets::Label>> tabLabel;
    std::vector<engine::Ref<widgets::Sprite>> tabBorder;
    int currentTabIndex = 0;               // 0 to 3: quality C to S
    std::shared_ptr<ItemInfo> selectedItem;  // the material passed in last (it stays framed)

    void Show(std::shared_ptr<ItemInfo> item) override;
    void ShowTab(int tabIndex);
    void AddItem();
    void ResetView();

    // The offers of a tab in order, by the server group and whether new content is open.
    static std::vector<eItemID> GetItemList(int tabIndex, int serverGroup, bool newContentOpen);
    static void RegisterTemplate();  // "Prefabs/MessageBox/ItemShop"
};
