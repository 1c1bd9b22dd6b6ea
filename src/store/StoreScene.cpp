/*
 * Assembles the store window in code and hands it to the main menu. Build creates an inactive
 * holder, attaches StoreUI, fills in its references to tabs, icons and the two scroll lists, and
 * activates the holder last. MainMenu must already exist, because its instance is used without a
 * check. StoreUI later makes its rows by template name, so RegisterTemplates has to run before the
 * first list is filled.
 */
#include "store/StoreScene.h"

#include <vector>

#include "core/MainMenu.h"
#include "core/UtilScene.h"
#include "core/eLayerType.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "store/StoreCashItem.h"
#include "store/StoreItem.h"
#include "store/StoreUI.h"
#include "store/purchase/BillingProgress.h"
#include "store/purchase/PurchaseConfirm.h"
#include "store/ui/RandomBoxOpen.h"
#include "store/ui/RandomItemInfo.h"
#include "store/ui/SpecialMarket.h"
#include "ui/MainScreenLayout.h"
#include "widgets/Grid.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

namespace StoreScene {

void RegisterTemplates() {
    StoreItem::RegisterTemplate();
    StoreCashItem::RegisterTemplate();
    PurchaseConfirm::RegisterTemplate();
    BillingProgress::RegisterTemplate();
    SpecialMarket::RegisterTemplate();
    RandomBoxOpen::RegisterTemplate();
    RandomMaterialBoxOpen::RegisterTemplate();
    RandomItemInfo::RegisterTemplate();
    RandomItemInfo2::RegisterTemplate();
    RandomItemInfo3::RegisterTemplate();
}

void Build(engine::GameObject* uiRoot) {
    using engine::GameObject;
    GameObject* holder = GameObject::Create("StoreUI", uiRoot);
    holder->SetActive(false);  // references first, then its Awake
    auto* store = holder->AddComponent<StoreUI>();
    engine::Ref<StoreUI> self(store);
    GameObject* main = P::Object(holder, "Main");
    store->main = main;
    GameObject* tabs = P::Object(main, "Tabs");
    void (StoreUI::*handlers[StoreUI::TAB_COUNT])() = {&StoreUI::OnClick_Tab1, &StoreUI::OnClick_Tab2, &StoreUI::OnClick_Tab3,
                                                        &StoreUI::OnClick_Tab4, &StoreUI::OnClick_Tab5};
    for (int i = 0; i < StoreUI::TAB_COUNT; ++i) {
        // Copied into the lambda because the handlers array ends with Build, while clicks come
        // later. The Ref is resolved at each click, so a store that is gone is skipped.
        auto handler = handlers[i];
        widgets::Button* b = P::Button(tabs, "Tab" + std::to_string(i + 1), [self, handler] {
            if (StoreUI* s = self.get()) (s->*handler)();
        });
        store->tabButton[i] = b;
        store->tabSprite[i] = b->gameObject()->GetComponent<widgets::Sprite>();
        store->tabLabel[i] = P::Label(b->gameObject(), "Label");
    }
    store->newIcon = P::Sprite(store->tabButton[0]->gameObject(), "New")->gameObject();
    // Icons 0 to 2 go on tabs 1 to 3 (gold, honour, jewel); the free and cash tabs carry none.
    for (int i = 0; i < 3; ++i) store->assetIcon[i] = P::Sprite(store->tabButton[i + 1]->gameObject(), "AssetIcon");
    std::vector<GameObject*> strip;
    for (auto& tab : store->tabButton) strip.push_back(tab->gameObject());
    MainScreenLayout::TabButtonRow(strip);
    store->panel[0] = P::MakeList(main, "Panel1", 1);
    store->panel[1] = P::MakeList(main, "Panel2", 1);
    // Rows from the top of the tab's part of the content frame (y 45): 700 x 120 cells, the cash tab's 700 x 200.
    const float rowHeight[2] = {120, 200};
    // Half a row is taken off because a cell is placed by its centre: 45 - 60 = -15 for the first
    // list and 45 - 100 = -55 for the cash list, so both start at the same top edge.
    for (int i = 0; i < 2; ++i) {
        widgets::Grid* g = store->panel[i].grid.get();
        g->cellWidth = 700;
        g->cellHeight = rowHeight[i];
        widgets::Layout::Place(g->gameObject(), {0, 45 - rowHeight[i] / 2});
    }
    // Only main is hidden, and StoreUI::Show turns it on. The holder stays active, since StoreUI
    // builds rows and asks for the restore while its tab is closed.
    main->SetActive(false);
    Util::ForceSetLayer(&holder->transform(), eLayerType::UI);
    holder->SetActive(true);
    MainMenu::Instance()->menuContent[static_cast<int>(eMainManu::Store)] = holder;
}

}  // namespace StoreScene
