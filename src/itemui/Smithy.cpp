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

namespace P = ItemWindowParts;

const std::array<eItemID, 5>& Smithy::GetProductList() {
    static const std::array<eItemID, 5> products = {eItemID::ReinforcedMetal, eItemID::ReinforcedFabric,
                                                    eItemID::ReinforcedPanel, eItemID::ReinforcedPowder,
                                                    eItemID::ReinforcedJewelPiece};
    return products;
}

void Smithy::RegisterTemplate() {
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
    CancelInvoke("AddItem");
    Invoke("AddItem", 0.1f, [self] {
        if (Smithy* s = self.get()) s->AddItem();
    });
}

void Smithy::AddItem() {
    smithyProductItemList.clear();
    for (eItemID id : GetProductList()) {
        engine::GameObject* go = P::MakeRow(panel, SmithyProductItem::TEMPLATE_NAME);
        auto* row = go ? go->GetComponent<SmithyProductItem>() : nullptr;
        if (!row) continue;
        row->Init(this, id);
        smithyProductItemList.emplace_back(row);
    }
    if (!smithyProductItemList.empty()) SetSelected(smithyProductItemList.front().get());
    panel.ResetView({0, 0, 0}, {0, 0});
}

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
    P::SetText(productTitle,
               Format::Str("{0}({1}: {2}{3})", product.GetItemNameBBCode(false), Locale::Text("보유량"),
                           InventoryManager::Instance()->GetItemCount(product), Locale::Text("개")));
    P::SetText(productDescription, product.tooltip);
    CraftParts::SetIcon(assetIcon, Util::GetAssetAtlas(eAssetType::Jewel),
                        Util::GetAssetSprite(eAssetType::Jewel));
    P::SetText(assetAmount, Format::Str("{0:n0}", product.GetSmithyNeedJewelAmount()));
    if (SmithyProductMaterialItem* m = productMaterialItems[0].get())
        m->Init(eInventoryType::Inventory, product.GetSmithyMaterial1(),
                product.GetSmithyMaterialNeedAmount1());
    if (SmithyProductMaterialItem* m = productMaterialItems[1].get())
        m->Init(eInventoryType::Storage, product.GetSmithyMaterial2(),
                product.GetSmithyMaterialNeedAmount2());
}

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
    if (bag->IsFullInventory() && !bag->GetStackAbleItem(product)) {
        Toast::Show(eToastType::WorldMapMessage, eToastMessage::FullInventory, 2.3f);
        return;
    }
    MessageBoxManager* stack = MessageBoxManager::Instance();
    for (const auto& ref : productMaterialItems) {
        SmithyProductMaterialItem* m = ref.get();
        if (!m || m->IsEnoughItem()) continue;
        stack->Show(this, eMessageBoxType::NotEnoughItemConfirm, m->GetItem(), m->GetNeedAmount());
        return;
    }
    DataManager* data = DataManager::Instance();
    const int64_t price = product.GetSmithyNeedJewelAmount();
    if (!data->IsEnoughAsset(eAssetType::Jewel, price)) {
        stack->Show(this, eMessageBoxType::NotEnoughAssetConfirm, eAssetType::Jewel, price, true);
        return;
    }
    for (const auto& ref : productMaterialItems)
        if (SmithyProductMaterialItem* m = ref.get()) m->ConsumeItem();
    data->UpdateAsset(eAssetType::Jewel, -price);
    bag->AddItem(product, 1);
    Toast::Show(eToastType::WorldMapMessage, Locale::Text("아이템을 제작했습니다."), 0, 2.3f);
    ShowProductInfo();
    UpdateProductInfo();
}
