/*
 * Runs a two-tab potion window whose rows and product panel are built from templates. ShowTab
 * switches the content and, on a tab's first use, schedules the building of its rows after a short
 * delay. On the making tab a tapped row reports to SetSelected, which moves the highlight and
 * refills the product panel, and OnClick_Product works from that same selection and from the
 * material boxes the panel filled. Purchases on the other tab are handled by its rows, which share
 * the CanStore check. Row counts are refreshed after making a potion and also periodically from
 * FixedUpdate.
 */
#include "worldmap/AlchemistCamp.h"

#include <string>

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/StorageManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/UITemplate.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "widgets/TouchBox.h"
#include "worldmap/AlchemistCampPotionItem.h"
#include "worldmap/AlchemyProductItem.h"
#include "worldmap/AlchemyProductMaterialItem.h"

namespace P = ItemWindowParts;

namespace {

namespace L = widgets::Layout;

// The tabs below the title; the first tab's product list above its product panel (materials, then the two
// product buttons); the second tab's potion list filling the window.
void LayOut(AlchemistCamp& w, engine::GameObject* body, engine::GameObject* product) {
    // The two tabs land at x -120 and 120, mirrored around the window's middle.
    for (int i = 0; i < 2; ++i)
        if (engine::GameObject* tab = body->FindChild("Tab" + std::to_string(i + 1)))
            L::Place(tab, {-120.0f + 240.0f * static_cast<float>(i), 460}, {220, 72});
    // The first two numbers of each list are the rounded positions that ResetView passes for the
    // same tab, so change them together.
    w.lists[0].LayOut(-56.2f, 170.6f, 400, -100, {680, 110});
    w.lists[1].LayOut(237.1f, -260.6f, 400, -480, {680, 130});
    L::Place(product, {0, -300});
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* box = product->FindChild("Material" + std::to_string(i + 1));
        if (!box) continue;
        // The boxes land at x -150 and 150.
        L::Place(box, {-150.0f + 300.0f * static_cast<float>(i), 20});
        if (engine::GameObject* icon = box->FindChild("Icon")) L::Place(icon, {0, 0}, {100, 100});
    }
    if (engine::GameObject* all = product->FindChild("ProductAll")) L::Place(all, {-130, -180}, {220, 72});
    if (engine::GameObject* one = product->FindChild("Product")) L::Place(one, {130, -180}, {220, 72});
}

// Creates the children first and places them last, because LayOut finds most of them by name. A
// name changed here but not there leaves that child unplaced without any error.
engine::GameObject* Build(engine::GameObject* parent) {
    engine::GameObject* go = WindowAssets::MakeWindow(parent, "AlchemistCamp");
    engine::GameObject* body = WindowAssets::Body(go);
    auto* w = go->AddComponent<AlchemistCamp>();
    engine::Ref<AlchemistCamp> self(w);
    // Turns a member function into a button callback that looks the window up again through the
    // Ref at each tap and does nothing if it is gone.
    auto tap = [self](void (AlchemistCamp::*handler)()) {
        return [self, handler] {
            if (AlchemistCamp* s = self.get()) (s->*handler)();
        };
    };
    w->title = P::Label(body, "Title");
    // The order has to match the tab indexes, since tabs[i] opens tabContent[i] and lists[i].
    void (AlchemistCamp::*tabs[2])() = {&AlchemistCamp::OnClick_Tab1, &AlchemistCamp::OnClick_Tab2};
    for (int i = 0; i < 2; ++i) {
        widgets::Button* tab = P::Button(body, "Tab" + std::to_string(i + 1), tap(tabs[i]));
        // Labels and borders are appended in tab order, because ShowTab hands both vectors to
        // ColorTabs together with a tab index.
        w->tabBorder.emplace_back(tab->GetComponent<widgets::Sprite>());
        w->tabLabel.emplace_back(P::Label(tab->gameObject(), "Label"));
        engine::GameObject* content = P::Object(body, "TabContent" + std::to_string(i + 1));
        w->tabContent[i] = content;
        w->lists[i] = P::MakeList(content, "Scroll", 1);
    }
    engine::GameObject* product = P::Object(w->tabContent[0].get(), "Product");
    w->productIcon = P::Sprite(product, "Icon");
    w->productTitle = P::Label(product, "Title");
    w->productDescription = P::Label(product, "Description");
    w->productMaterialTitle = P::Label(product, "MaterialTitle");
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* box = P::Object(product, "Material" + std::to_string(i + 1));
        auto* material = box->AddComponent<AlchemyProductMaterialItem>();
        // The icon's callback holds its own Ref to this material box, so each of the two icons
        // opens the tooltip of its own material.
        engine::Ref<AlchemyProductMaterialItem> m(material);
        widgets::Button* icon = P::Button(box, "Icon", [m] {
            if (AlchemyProductMaterialItem* s = m.get()) s->OnClick_ItemInfo();
        });
        material->icon = icon->GetComponent<widgets::Sprite>();
        material->amount = P::Label(box, "Amount");
        material->title = P::Label(box, "Title");
        w->productMaterialItems[i] = material;
    }
    widgets::Button* all = P::Button(product, "ProductAll", tap(&AlchemistCamp::OnClick_ProductAll));
    widgets::Button* one = P::Button(product, "Product", tap(&AlchemistCamp::OnClick_Product));
    // The order fixes the meaning of the buttonTitle and buttonAmount indexes used by Show and
    // ShowProductInfo.
    widgets::Button* buttons[2] = {all, one};
    for (int i = 0; i < 2; ++i) {
        w->buttonTitle[i] = P::Label(buttons[i]->gameObject(), "Title");
        w->buttonAmount[i] = P::Label(buttons[i]->gameObject(), "Amount");
    }
    P::Button(body, "Close", [] { MessageBoxManager::Instance()->OnClick_Close(); });
    LayOut(*w, body, product);
    return go;
}

// Registers the two row templates under the names that AddItem1 and AddItem2 later pass to
// MakeRow. Each has its own Exists check, so one being present already does not keep the other
// from being registered.
void RegisterRows() {
    const std::string productPath = Util::GetPrefabPath(eGamePrefabType::UI, AlchemyProductItem::TEMPLATE_NAME);
    if (!engine::Templates::Exists(productPath))
        engine::Templates::Register(productPath, [](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create(AlchemyProductItem::TEMPLATE_NAME, parent);
            auto* row = go->AddComponent<AlchemyProductItem>();
            engine::Ref<AlchemyProductItem> self(row);
            go->AddComponent<widgets::Sprite>();
            go->AddComponent<widgets::TouchBox>();
            go->AddComponent<widgets::Button>()->onClick.push_back([self] {
                if (AlchemyProductItem* r = self.get()) r->OnClick_Select();
            });
            engine::GameObject* frame = P::Object(go, "SelectedFrame");
            // A new row starts without its frame; SetSelected on the camp switches it on for the
            // chosen row.
            frame->SetActive(false);
            row->selectedFrame = frame;
            row->title = P::Label(go, "Title");
            L::Size(go, {640, 100});
            return go;
        });
    const std::string potionPath = Util::GetPrefabPath(eGamePrefabType::UI, AlchemistCampPotionItem::TEMPLATE_NAME);
    if (!engine::Templates::Exists(potionPath))
        engine::Templates::Register(potionPath, [](engine::GameObject* parent) {
            engine::GameObject* go = engine::GameObject::Create(AlchemistCampPotionItem::TEMPLATE_NAME, parent);
            auto* row = go->AddComponent<AlchemistCampPotionItem>();
            engine::Ref<AlchemistCampPotionItem> self(row);
            widgets::Button* icon = P::Button(go, "Icon", [self] {
                if (AlchemistCampPotionItem* r = self.get()) r->OnClick_Item();
            });
            row->icon = icon->GetComponent<widgets::Sprite>();
            row->selectFrame = P::Sprite(go, "SelectFrame");
            row->amountLabel = P::Label(go, "Amount");
            widgets::Button* buy = P::Button(go, "Purchase", [self] {
                if (AlchemistCampPotionItem* r = self.get()) r->OnClick_Purchase();
            });
            row->assetIcon = P::Sprite(buy->gameObject(), "AssetIcon");
            row->assetAmountLabel = P::Label(buy->gameObject(), "AssetAmount");
            L::Place(icon->gameObject(), {-250, 0}, {100, 100});
            L::Place(buy->gameObject(), {230, 0}, {160, 64});
            return go;
        });
}

}  // namespace

void AlchemistCamp::RegisterTemplate() {
    RegisterRows();
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "AlchemistCamp";
    if (!engine::Templates::Exists(path)) engine::Templates::Register(path, Build);
}

// Sets the fixed texts at every opening and returns to the first tab, whichever tab was open
// before. The chosen potion is kept, since rows and selection outlive the closing of the window.
void AlchemistCamp::Show() {
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("연금술사 캠프"));
    }
    // Guards the two index accesses below, as tabLabel is a vector that stays empty until Build
    // fills it.
    if (tabLabel.size() == 2) {
        P::SetText(tabLabel[0], Locale::Text("포션 제작"));
        P::SetText(tabLabel[1], Locale::Text("포션 구입"));
    }
    P::SetText(buttonTitle[0], Format::Str("{0}({1})", Locale::Text("모두 제작"), 20));
    P::SetText(buttonTitle[1], Locale::Text("제작"));
    P::SetText(productMaterialTitle, Format::Str("{0}:", Locale::Text("재료")));
    ShowTab(0);
}

// Hides both contents before showing one, so exactly one tab is visible afterwards. An index other
// than 0 or 1 is ignored and leaves the current tab as it is.
void AlchemistCamp::ShowTab(int tabIndex) {
    if (tabIndex < 0 || tabIndex > 1) return;
    currentTabIndex = tabIndex;
    lists[tabIndex].SetDepthAbove(gameObject());
    for (const auto& content : tabContent) P::SetActive(content, false);
    P::SetActive(tabContent[tabIndex], true);
    P::ColorTabs(tabLabel, tabBorder, tabIndex);
    // Rows that are already built are kept, and with them the selection that points into them.
    if (initedTab[tabIndex]) return;
    lists[tabIndex].Clear();
    engine::Ref<AlchemistCamp> self(this);
    // initedTab stays false until this delayed call runs, so a quick switch away and back can
    // reach this point again for the same tab. AddItem1 and AddItem2 therefore test the flag
    // themselves, which keeps the rows from being added twice.
    Invoke("AlchemistCamp.AddItem", ROWS_DELAY, [self, tabIndex] {
        AlchemistCamp* w = self.get();
        if (!w) return;
        if (tabIndex == 0)
            w->AddItem1();
        else
            w->AddItem2();
    });
}

void AlchemistCamp::OnClick_Tab1() {
    SoundManager::PlayButtonClick();
    ShowTab(0);
}

void AlchemistCamp::OnClick_Tab2() {
    SoundManager::PlayButtonClick();
    ShowTab(1);
}

// Builds the making tab's rows, one for each id from FIRST_POTION to LAST_POTION inclusive. A row
// that cannot be created is left out of alchemyProductItemList, so the list may be shorter than
// the id range.
void AlchemistCamp::AddItem1() {
    if (initedTab[0]) return;
    initedTab[0] = true;
    alchemyProductItemList.clear();
    for (int id = FIRST_POTION; id <= LAST_POTION; ++id) {
        engine::GameObject* go = P::MakeRow(lists[0], AlchemyProductItem::TEMPLATE_NAME);
        auto* row = go ? go->GetComponent<AlchemyProductItem>() : nullptr;
        if (!row) continue;
        row->Init(this, static_cast<eItemID>(id));
        alchemyProductItemList.emplace_back(row);
    }
    // Preselects the first row so that the product panel has content at once; without any row
    // there is no selection and OnClick_Product returns early.
    if (!alchemyProductItemList.empty()) SetSelected(alchemyProductItemList.front().get());
    ResetView();
}

void AlchemistCamp::AddItem2() {
    if (initedTab[1]) return;
    initedTab[1] = true;
    for (int id = FIRST_POTION; id <= LAST_POTION; ++id) {
        // The catalogue is asked before the row is made, so an id it does not know leaves no empty
        // row in the list.
        ItemInfo::Ptr potion = ItemData::Instance()->GetItem(static_cast<eItemID>(id));
        engine::GameObject* go = potion ? P::MakeRow(lists[1], AlchemistCampPotionItem::TEMPLATE_NAME) : nullptr;
        // The row receives a copy of the potion instead of the catalogue's own object, and starts
        // unselected.
        if (auto* row = go ? go->GetComponent<AlchemistCampPotionItem>() : nullptr) row->Init(potion->ShallowCopy(false), false);
    }
    ResetView();
}

// Scrolls the list of the tab shown at this moment back to its start; it goes by currentTabIndex,
// not by a parameter.
void AlchemistCamp::ResetView() {
    if (currentTabIndex == 0)
        lists[0].ResetView({0, -56.20041f, 0}, {0, 170.6f});
    else
        lists[1].ResetView({0, 237.1394f, 0}, {0, -260.6f});
}

// Compares every row with the chosen one by address, so at most one frame stays lit. A null item
// clears all frames, but the panel keeps its last potion because ShowProductInfo then returns
// early.
void AlchemistCamp::SetSelected(AlchemyProductItem* item) {
    for (const auto& ref : alchemyProductItemList)
        if (AlchemyProductItem* row = ref.get()) row->SetSelected(row == item);
    selectedAlchemyProductItem = item;
    ShowProductInfo();
}

// Refills the product panel from the selected row. The owned amount and the material counts are
// read from the storage at this moment, so the panel has to be shown again after anything changes
// them.
void AlchemistCamp::ShowProductInfo() {
    AlchemyProductItem* row = selectedAlchemyProductItem.get();
    const ItemInfo::Ptr potion = row ? row->GetItem() : nullptr;
    if (!potion) return;
    if (widgets::Sprite* s = productIcon.get()) {
        s->atlas = Util::GetAtlas(potion->GetAtlas());
        s->SetSpriteName(potion->GetSprite());
    }
    P::SetText(productTitle, Format::Str("{0}({1}: {2}{3})", potion->GetItemNameBBCode(false), Locale::Text("보유량"),
                                         StorageManager::Instance()->GetItemCount(*potion), Locale::Text("개")));
    P::SetText(productDescription, potion->productTooltip);
    P::SetText(buttonAmount[1], ExtensionMethods::ToNumberFormat(potion->GetAlchemyNeedJewelAmount()));
    // Besides drawing the boxes, Init stores the item and the needed amount that OnClick_Product
    // later checks and consumes. The panel must therefore follow each change of selection, or the
    // materials of another potion would be used.
    if (AlchemyProductMaterialItem* m = productMaterialItems[0].get())
        m->Init(potion->GetAlchemyMaterial1(), potion->GetAlchemyMaterialNeedAmount1());
    if (AlchemyProductMaterialItem* m = productMaterialItems[1].get())
        m->Init(potion->GetAlchemyMaterial2(), potion->GetAlchemyMaterialNeedAmount2());
}

// Refreshes only the makeable counts in the row titles; the product panel is left to
// ShowProductInfo.
void AlchemistCamp::UpdateProductInfo() {
    for (const auto& ref : alchemyProductItemList)
        if (AlchemyProductItem* row = ref.get()) row->UpdateInfo();
}

void AlchemistCamp::FixedUpdate() {
    // Acts on frame numbers divisible by 60, such as 120 or 180, so materials gained or spent
    // elsewhere reach the row titles without a notification and without recounting on every step.
    if (engine::Time::frameCount() % 60 == 0) UpdateProductInfo();
}

bool AlchemistCamp::CanStore(const ItemInfo& potion, int amount) {
    StorageManager* storage = StorageManager::Instance();
    // While the inventory is not full, any amount is accepted and the stack limit is not looked
    // at.
    if (!storage->IsFullInventory()) return true;
    const ItemInfo::Ptr stack = storage->GetStackAbleItem(potion);
    // In a full inventory the whole amount has to fit on the stack found: with 95 held and a limit
    // of 99, 4 more fit but 5 would make 100 and are refused. No stack at all also means no. The
    // sum is widened to 64 bits so that it cannot overflow int.
    return stack && int64_t{stack->count} + amount <= stack->GetMaxStackCount();
}

// Makes one of the selected potion. Storage room, materials and jewels are checked in that order,
// and the first one lacking is reported and ends the attempt. Nothing is taken before all checks
// have passed, so a failed attempt costs nothing.
void AlchemistCamp::OnClick_Product() {
    SoundManager::PlayButtonClick();
    AlchemyProductItem* row = selectedAlchemyProductItem.get();
    const ItemInfo::Ptr potion = row ? row->GetItem() : nullptr;
    if (!potion) return;
    if (!CanStore(*potion, 1)) {
        Toast::Show(eToastType::WorldMapMessage, eToastMessage::FullStorage, Toast::DEFAULT_TIME);
        return;
    }
    MessageBoxManager* stack = MessageBoxManager::Instance();
    for (const auto& ref : productMaterialItems) {
        AlchemyProductMaterialItem* material = ref.get();
        // A box whose item is null counts as not enough, because IsEnoughItem is false for it, so
        // a potion without a known material cannot be made.
        if (!material || material->IsEnoughItem()) continue;
        stack->Show(this, eMessageBoxType::NotEnoughItemConfirm, material->GetItem(), material->GetNeedAmount());
        return;
    }
    DataManager* data = DataManager::Instance();
    const int64_t jewels = potion->GetAlchemyNeedJewelAmount();
    if (!data->IsEnoughAsset(eAssetType::Jewel, jewels)) {
        stack->Show(this, eMessageBoxType::NotEnoughAssetConfirm, eAssetType::Jewel, jewels, true);
        return;
    }
    // ConsumeItem does not check the amount itself and relies on the loop above.
    for (const auto& ref : productMaterialItems)
        if (AlchemyProductMaterialItem* material = ref.get()) material->ConsumeItem();
    data->UpdateAsset(eAssetType::Jewel, -jewels);
    StorageManager::Instance()->AddItem(*potion, 1);
    Toast::Show(eToastType::WorldMapMessage, Locale::Text("포션을 제작했습니다."), 0, Toast::DEFAULT_TIME);
    if (UserData* user = data->userData.get()) user->dailyQuestData.IncreaseCount(eDailyQuestID::CreatePotion, 1);
    // Both refreshes are needed: the first renews the owned amount and the material boxes, the
    // second the counts in all rows, since other potions may share the materials just spent.
    // Without the second the rows would lag until the next periodic refresh.
    ShowProductInfo();
    UpdateProductInfo();
}

void AlchemistCamp::OnClick_ProductAll() { SoundManager::PlayButtonClick(); }
