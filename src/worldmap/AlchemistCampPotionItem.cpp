/*
 * Shows one purchasable potion and sells it directly from its row. Init stores the item and draws
 * its icon, amount and price; both tap handlers then work from that stored item. A purchase checks
 * room through AlchemistCamp::CanStore, then the balance, and only then pays and adds the potion.
 */
#include "worldmap/AlchemistCampPotionItem.h"

#include "core/AssetVocabulary.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "items/ItemInfo.h"
#include "player/DataManager.h"
#include "player/StorageManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "worldmap/AlchemistCamp.h"

void AlchemistCampPotionItem::Init(std::shared_ptr<ItemInfo> potion, bool selected) {
    item = std::move(potion);
    // With a null potion the widgets keep their earlier content, while the cleared item makes
    // OnClick_Purchase do nothing beyond the click sound.
    if (!item) return;
    if (widgets::Sprite* s = icon.get()) {
        s->atlas = Util::GetAtlas(item->GetAtlas());
        s->SetSpriteName(item->GetSprite());
    }
    if (widgets::Label* l = amountLabel.get()) l->SetText(Format::Str("x{0}", item->GetAmountForPurchase()));
    const eAssetType asset = item->GetNeedAssetForPurchase();
    if (widgets::Sprite* s = assetIcon.get()) {
        s->atlas = Util::GetAtlas(Util::GetAssetAtlas(asset));
        s->SetSpriteName(Util::GetAssetSprite(asset));
    }
    if (widgets::Label* l = assetAmountLabel.get()) l->SetText(ExtensionMethods::ToNumberFormat(item->GetPriceForPurchase()));
    if (widgets::Sprite* s = selectFrame.get()) s->SetSpriteName(selected ? "quality_a" : "icon_frame_b2");
}

void AlchemistCampPotionItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    // The tooltip is anchored to the icon, or to the row itself when there is no icon.
    ToolTip::Show(item, icon ? icon->gameObject() : gameObject(), ePosDirection::Auto);
}

void AlchemistCampPotionItem::OnClick_Purchase() {
    SoundManager::PlayButtonClick();
    if (!item) return;
    const int amount = item->GetAmountForPurchase();
    // Room is needed for the full purchase amount; a part of it is never sold.
    if (!AlchemistCamp::CanStore(*item, amount)) {
        Toast::Show(eToastType::WorldMapMessage, eToastMessage::FullStorage, Toast::DEFAULT_TIME);
        return;
    }
    DataManager* data = DataManager::Instance();
    const eAssetType asset = item->GetNeedAssetForPurchase();
    // The price covers the whole amount and is not multiplied by it: 5 potions at a price of 100
    // cost 100, not 500.
    const int64_t price = item->GetPriceForPurchase();
    if (!data->IsEnoughAsset(asset, price)) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::NotEnoughAssetConfirm, asset, price, false);
        return;
    }
    data->UpdateAsset(asset, -price);
    // A copy is passed on, so the storage is not given the item that this row displays.
    StorageManager::Instance()->AddItem(*item->ShallowCopy(false), amount);
    Toast::Show(eToastType::CenterMessage, Locale::Text("아이템을 구매했습니다."), 0, Toast::DEFAULT_TIME);
}
