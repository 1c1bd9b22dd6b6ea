/*
 * Runs the smithy, where a fixed set of products is made from two materials and jewels. Show sets
 * the constant texts and fills the list a moment later; AddItem makes the product rows and selects
 * the first, and SetSelected brings up its details through ShowProductInfo. OnClick_Product checks
 * bag space, materials and jewels before it takes anything, then pays, adds the product and
 * refreshes the display. The selected row is the state they share: without it neither the details
 * nor the button do anything.
 */
#include "itemui/Smithy.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "items/InventoryManager.h"
#include "items/ItemInfo.h"
#include "itemui/CraftParts.h"
#include "itemui/SmithyProductItem.h"
#include "itemui/SmithyProductMaterialItem.h"
#include "player/DataManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/UITemplate.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

// The order here is the order of the rows, and the first product is the one selected on opening.
// The size is part of the type, so a new product needs it raised here and in the declaration. The
// array is built on the first call and lives until the program ends, so the reference stays valid.
const std::array<eItemID, 5>& Smithy::GetProductList() {
    static const std::array<eItemID, 5> products = {eItemID::ReinforcedMetal, eItemID::ReinforcedFabric,
                                                    eItemID::ReinforcedPanel, eItemID::ReinforcedPowder,
                                                    eItemID::ReinforcedJewelPiece};
    return products;
}

namespace {

namespace L = widgets::Layout;

// The five products in a list at the top; under it the chosen product, its two materials side by side and
// the make button at the bottom.
void LayOut(Smithy& w, engine::GameObject* body) {
    // The labels, the icon, the list and the make button must exist before this runs, as they are
    // used without a check; a material row may be missing and is skipped.
    L::Place(w.title->gameObject(), {0, 560}, {400, 60});
    P::PlaceList(w.panel, {0, 0}, {0, 0}, 480, 120, {680, 72});
    L::Place(w.productIcon->gameObject(), {-260, 20}, {100, 100});
    L::Place(w.productTitle->gameObject(), {60, 50}, {480, 40});
    L::Place(w.productDescription->gameObject(), {60, -10}, {480, 60});
    L::Place(w.productMaterialTitle->gameObject(), {-260, -90}, {160, 40});
    for (size_t i = 0; i < w.productMaterialItems.size(); ++i) {
        SmithyProductMaterialItem* row = w.productMaterialItems[i].get();
        if (!row) continue;
        engine::GameObject* go = row->gameObject();
        // Row 0 lands at x = -150 and row 1 at -150 + 300 = 150, which centres the pair under the
        // product.
        L::Place(go, {-150.0f + 300.0f * static_cast<float>(i), -230});
        L::Place(go->FindChild("Title"), {0, 80}, {260, 36});
        L::Place(go->FindChild("Icon"), {0, 0}, {100, 100});
        L::Place(go->FindChild("Amount"), {0, -80}, {200, 60});
    }
    engine::GameObject* make = body->FindChild("ButtonProduct");
    L::Place(make, {0, -440}, {260, 80});
    L::Place(make->FindChild("AssetIcon"), {-60, 0}, {40, 40});
    L::Place(make->FindChild("AssetAmount"), {0, 0}, {80, 36});
    L::Place(make->FindChild("Label"), {60, 0}, {100, 36});
}

}  // namespace

void Smithy::RegisterTemplate() {
    // Both row templates are registered with the window because it creates its rows by template
    // name: the materials while the window is built, the products in AddItem.
    SmithyProductItem::RegisterTemplate();
    SmithyProductMaterialItem::RegisterTemplate();
    engine::Templates::Register(
        std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "Smithy", [](engine::GameObject* parent) {
            engine::GameObject* go = WindowAssets::MakeWindow(parent, "Smithy");
            engine::GameObject* body = WindowAssets::Body(go);
            auto* w = go->AddComponent<Smithy>();
            engine::Ref<Smithy> self(w);
            w->title = P::Label(body, "Title");
            w->panel = P::MakeList(body, "ProductList", 1);
            w->productIcon = P::Sprite(body, "ProductIcon");
            w->productTitle = P::Label(body, "ProductTitle");
            w->productDescription = P::Label(body, "ProductDescription");
            w->productMaterialTitle = P::Label(body, "ProductMaterialTitle");
            // The index fixes a row's role: ShowProductInfo gives the first material to row 0 and
            // the second to row 1.
            for (int i = 0; i < 2; ++i) {
                engine::GameObject* row =
                    UITemplate::Instantiate(SmithyProductMaterialItem::TEMPLATE_NAME, body);
                if (row)
                    w->productMaterialItems[static_cast<size_t>(i)] =
                        row->GetComponent<SmithyProductMaterialItem>();
            }
            widgets::Button* b = P::Button(body, "ButtonProduct", [self] {
                if (Smithy* s = self.get()) s->OnClick_Product();
            });
            w->buttonLabel = P::Label(b->gameObject(), "Label");
            w->assetIcon = P::Sprite(b->gameObject(), "AssetIcon");
            w->assetAmount = P::Label(b->gameObject(), "AssetAmount");
            // Comes last because it places the parts stored in the fields above.
            LayOut(*w, body);
            return go;
        });
}

void Smithy::Show() {
    Util::SetTitleFont(title.get());
    panel.SetDepthAbove(gameObject());
    P::SetText(title, Locale::Text("대장간"));
    P::SetText(productMaterialTitle, Format::Str("{0}:", Locale::Text("재료")));
    P::SetText(buttonLabel, Locale::Text("제작"));
    panel.Clear();
    engine::Ref<Smithy> self(this);
    // Opening the window twice within 0.1 s would otherwise run AddItem twice and list the
    // products two times over.
    CancelInvoke("AddItem");
    Invoke("AddItem", 0.1f, [self] {
        if (Smithy* s = self.get()) s->AddItem();
    });
}

void Smithy::AddItem() {
    // This drops the references and not the row objects, which Show has already cleared from the
    // panel. Calling AddItem again without that clearing would add a second set of rows.
    smithyProductItemList.clear();
    for (eItemID id : GetProductList()) {
        engine::GameObject* go = P::MakeRow(panel, SmithyProductItem::TEMPLATE_NAME);
        auto* row = go ? go->GetComponent<SmithyProductItem>() : nullptr;
        if (!row) continue;
        widgets::Layout::Size(go->FindChild("Button"), {640, 64});
        row->Init(this, id);
        smithyProductItemList.emplace_back(row);
    }
    // Selecting the first row fills the detail part at once. If no row could be made, nothing is
    // selected and the button stays without effect.
    if (!smithyProductItemList.empty()) SetSelected(smithyProductItemList.front().get());
    panel.ResetView({0, 0, 0}, {0, 0});
}

// Rows are compared by pointer, so the given row is marked and the others are unmarked in the same
// pass. Null unmarks them all, and the details then keep their previous content because
// ShowProductInfo returns early.
void Smithy::SetSelected(SmithyProductItem* row) {
    for (const auto& r : smithyProductItemList)
        if (SmithyProductItem* s = r.get()) s->SetSelected(s == row);
    selectedSmithyProductItem = row;
    ShowProductInfo();
}

void Smithy::ShowProductInfo() {
    SmithyProductItem* row = selectedSmithyProductItem.get();
    if (!row || !row->GetItem()) return;
    ItemInfo& product = *row->GetItem();
    CraftParts::SetItemIcon(productIcon, product);
    // The owned count follows the name in brackets: a product held 3 times reads as its name and
    // then "(보유량: 3개)".
    P::SetText(productTitle,
               Format::Str("{0}({1}: {2}{3})", product.GetItemNameBBCode(false), Locale::Text("보유량"),
                           InventoryManager::Instance()->GetItemCount(product), Locale::Text("개")));
    P::SetText(productDescription, product.tooltip);
    CraftParts::SetIcon(assetIcon, Util::GetAssetAtlas(eAssetType::Jewel),
                        Util::GetAssetSprite(eAssetType::Jewel));
    P::SetText(assetAmount, Format::Str("{0:n0}", product.GetSmithyNeedJewelAmount()));
    // The two materials come from different places: slot 0 is bound to the inventory and slot 1 to
    // the storage. Swapping the indices alone would exchange the positions on screen, not the
    // sources.
    if (SmithyProductMaterialItem* m = productMaterialItems[0].get())
        m->Init(eInventoryType::Inventory, product.GetSmithyMaterial1(),
                product.GetSmithyMaterialNeedAmount1());
    if (SmithyProductMaterialItem* m = productMaterialItems[1].get())
        m->Init(eInventoryType::Storage, product.GetSmithyMaterial2(),
                product.GetSmithyMaterialNeedAmount2());
}

// Refreshes the existing rows in place, so the selection and the scroll position survive, which
// rebuilding through AddItem would not allow.
void Smithy::UpdateProductInfo() {
    for (const auto& r : smithyProductItemList)
        if (SmithyProductItem* s = r.get()) s->UpdateInfo();
}

void Smithy::OnClick_Product() {
    SoundManager::PlayButtonClick();
    SmithyProductItem* row = selectedSmithyProductItem.get();
    if (!row || !row->GetItem()) return;
    ItemInfo& product = *row->GetItem();
    InventoryManager* bag = InventoryManager::Instance();
    // A full bag alone does not stop the craft: if it holds a stack the product can join, no new
    // slot is needed. The refusal takes both a full bag and no such stack.
    if (bag->IsFullInventory() && !bag->GetStackAbleItem(product)) {
        Toast::Show(eToastType::WorldMapMessage, eToastMessage::FullInventory, 2.3f);
        return;
    }
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // Stops at the first material that falls short, so a player lacking both is told about the
    // second after the first has been met.
    for (const auto& ref : productMaterialItems) {
        SmithyProductMaterialItem* m = ref.get();
        if (!m || m->IsEnoughItem()) continue;
        stack->Show(this, eMessageBoxType::NotEnoughItemConfirm, m->GetItem(), m->GetNeedAmount());
        return;
    }
    DataManager* data = DataManager::Instance();
    // Read once, so the amount checked, the amount shown in the message and the amount charged are
    // the same.
    const int64_t price = product.GetSmithyNeedJewelAmount();
    if (!data->IsEnoughAsset(eAssetType::Jewel, price)) {
        stack->Show(this, eMessageBoxType::NotEnoughAssetConfirm, eAssetType::Jewel, price, true);
        return;
    }
    // From here on nothing returns early: the checks are done, and materials, jewels and product
    // change together in one click.
    for (const auto& ref : productMaterialItems)
        if (SmithyProductMaterialItem* m = ref.get()) m->ConsumeItem();
    // UpdateAsset takes a change and not a new total, hence the minus sign: a price of 30 is
    // passed as -30.
    data->UpdateAsset(eAssetType::Jewel, -price);
    bag->AddItem(product, 1);
    Toast::Show(eToastType::WorldMapMessage, Locale::Text("아이템을 제작했습니다."), 0, 2.3f);
    // Both refreshes come after the payment and the delivery, so the details show the new stock;
    // an owned count of 3 becomes 4. ShowProductInfo also sets up the two material rows again
    // after their consumption.
    ShowProductInfo();
    UpdateProductInfo();
}
