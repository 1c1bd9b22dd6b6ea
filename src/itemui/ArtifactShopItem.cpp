/*
 * Builds one row of the artifact shop and carries out the purchase behind its button. Init ties
 * the row to its shop and artifact record and settles which kind of price applies: an item, kept
 * in materialItem, or a currency, for which materialItem stays null. The click handlers rely on
 * that choice, so Init has to run before a row is of use. A purchase checks the funds, takes the
 * price, marks the artifact as bought, and then reports to the shop and to the current mission.
 */
#include "itemui/ArtifactShopItem.h"

#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "itemui/ArtifactShop.h"
#include "itemui/CraftParts.h"
#include "itemui/ItemWindowParts.h"
#include "player/DataManager.h"
#include "player/UserArtifactInfo.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"
#include "ui/UITemplate.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void ArtifactShopItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    // The shop window registers this template along with its own, so a repeated call finds the
    // path taken and leaves the first registration in place.
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* row = go->AddComponent<ArtifactShopItem>();
        engine::Ref<ArtifactShopItem> self(row);
        row->icon = P::Sprite(go, "Icon");
        row->title = P::Label(go, "Title");
        row->content = P::Label(go, "Content");
        row->buttonFrame = P::Button(go, "ButtonPurchase", [self] {
            if (ArtifactShopItem* r = self.get()) r->OnClick_Purchase();
        });
        row->button = P::Label(row->buttonFrame->gameObject(), "Label");
        // The price icon is a button whose own sprite is kept: one object both shows what is
        // charged and opens the tooltip when tapped.
        row->needMaterial = P::Button(row->buttonFrame->gameObject(), "NeedMaterial",
                                      [self] {
                                          if (ArtifactShopItem* r = self.get()) r->OnClick_MaterialInfo();
                                      })
                                ->gameObject()
                                ->GetComponent<widgets::Sprite>();
        row->assetAmount = P::Label(row->buttonFrame->gameObject(), "AssetAmount");
        // The icon at the left, name over description beside it, the buy button at the right with the price
        // icon just above it (a control of its own, so it stays outside the button's box).
        namespace L = widgets::Layout;
        L::Place(row->icon->gameObject(), {-270, 0}, {100, 100});
        L::Place(row->title->gameObject(), {-30, 40}, {340, 36});
        L::Place(row->content->gameObject(), {-30, -20}, {340, 80});
        L::Place(row->buttonFrame->gameObject(), {240, -25}, {180, 64});
        L::Place(row->button->gameObject(), {0, -12}, {160, 30});
        // Placed relative to the button. The button is 64 high, so its box ends 32 above its
        // centre, while the 50 high icon centred at 62 begins at 37 and clears it by 5.
        L::Place(row->needMaterial->gameObject(), {-30, 62}, {50, 50});
        L::Place(row->assetAmount->gameObject(), {30, 62}, {70, 30});
        return go;
    });
}

void ArtifactShopItem::Init(ArtifactShop* shop, UserArtifactInfo* record) {
    artifactShop = shop;
    artifact = record;
    // Without a record the row keeps its blank texts, and OnClick_Purchase returns early on the
    // same null.
    if (!artifact) return;
    CraftParts::SetIcon(icon, artifact->GetAtlas(), artifact->GetIcon());
    P::SetText(title, artifact->GetName());
    P::SetText(content, artifact->GetFullDescript());
    P::SetText(button, Locale::Text("구매하기"));
    // The inner format groups the digits and the outer one adds the prefix, so 1500 shows as
    // x1,500.
    P::SetText(assetAmount, Format::Str("x{0}", Format::Str("{0:n0}", artifact->GetAmountForPurchase())));
    const AssetInfoClass& price = artifact->GetPurchaseAsset();
    // An item price is resolved to a catalogue entry here, once, and both click handlers use that
    // entry later. If the catalogue has none, materialItem stays null and the row can't be bought.
    if (price.assetType == eAssetType::Item) {
        materialItem = ItemData::Instance()->GetItem(price.itemID, price.itemQuility);
        if (materialItem) {
            materialItem->SetData();
            CraftParts::SetItemIcon(needMaterial, *materialItem);
        }
    } else {
        CraftParts::SetIcon(needMaterial, Util::GetAssetAtlas(price.assetType),
                            Util::GetAssetSprite(price.assetType));
    }
}

void ArtifactShopItem::OnClick_Purchase() {
    SoundManager::PlayButtonClick();
    // An artifact already marked as purchased is never charged again, even if its row still
    // receives a click.
    if (!artifact || artifact->purchased) return;
    MessageBoxManager* stack = MessageBoxManager::Instance();
    DataManager* data = DataManager::Instance();
    const AssetInfoClass& price = artifact->GetPurchaseAsset();
    const int64_t amount = artifact->GetAmountForPurchase();
    if (price.assetType == eAssetType::Item) {
        InventoryManager* bag = InventoryManager::Instance();
        if (!materialItem) return;
        // The check comes before anything is taken. On a shortage the box opens and the handler
        // ends; OnResult is empty here, so the purchase doesn't resume by itself and the player
        // has to press the button again.
        if (!bag->IsEnoughItem(*materialItem, static_cast<int>(amount))) {
            stack->Show(this, eMessageBoxType::NotEnoughItemConfirm, materialItem, static_cast<int>(amount));
            return;
        }
        bag->ConsumeItem(*materialItem, static_cast<int>(amount));
    } else {
        if (!data->IsEnoughAsset(price.assetType, amount)) {
            stack->Show(this, eMessageBoxType::NotEnoughAssetConfirm, price.assetType, amount, true);
            return;
        }
        // The change is passed as a signed delta, so the price goes in negated.
        data->UpdateAsset(price.assetType, -amount);
    }
    artifact->DoPurchase();
    // Has to follow DoPurchase, because the shop reads the list of unpurchased artifacts again to
    // decide between the list and the notice.
    if (ArtifactShop* shop = artifactShop.get()) shop->UpdateGrid(this);
    data->IncreaseArchivementCount(eArchivementID::ArtifactList, 1);
    // During the purchase mission the guide arrow is taken down and the mission completed, and the
    // toast is left out; at other times the toast is the confirmation.
    if (MissionManager::GetCurrentMissionID() == eMissionID::ArtifactPurchase) {
        SelectArrow::DoHide();
        MissionManager::SetCompleteCurrentMission(true);
    } else {
        Toast::Show(eToastType::CenterMessage, Locale::Text("유물 아이템을 구매했습니다."), 0, 2.3f);
    }
}

void ArtifactShopItem::OnClick_MaterialInfo() {
    // Does nothing for a currency price, where materialItem is null. The tooltip hangs on the
    // price icon, or on the whole row if the icon is gone.
    if (materialItem)
        ToolTip::Show(materialItem, needMaterial ? needMaterial->gameObject() : gameObject(),
                      ePosDirection::Auto);
}
