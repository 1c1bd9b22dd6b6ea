/*
 * Shows one offer of the special market and carries out its purchase. Init binds the row to an
 * offer; the buy button opens a confirmation with the row as its receiver, and the answer comes
 * back to OnResult. That delivers the goods by mail, marks the offer as bought, hides the row and
 * has the window lay out its grid again. Deliver is static and works from the offer alone, so
 * goods can also be mailed without a row.
 */
#include "store/ui/SpecialMarketItem.h"

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilReward.h"
#include "itemui/ItemWindowParts.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "store/SpecialMarketInfo.h"
#include "store/ui/SpecialMarket.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"

namespace P = ItemWindowParts;

// Keeps the plain pointer to the offer, so the offer must outlive the row. With a null offer the
// parts stay as the template made them, and the click handlers do no more than play their sound.
void SpecialMarketItem::Init(SpecialMarket* market, SpecialMarketInfo* info) {
    parent = market;
    item = info;
    if (!item) return;
    if (widgets::Sprite* s = icon.get()) {
        s->atlas = item->GetAtlasForReturn();
        s->SetSpriteName(item->GetSpriteForReturn());
        // The button holds a normal sprite name of its own, so it is given the offer's sprite as
        // well to keep the two in step.
        if (widgets::Button* b = iconButton.get()) b->normalSprite = s->spriteName();
    }
    P::SetText(title, item->GetItemTitle());
    // A cash offer shows the price text from GetPrice; other offers show the currency's icon and
    // the needed amount. Both sides are switched here, so the same row can be bound again to the
    // other kind.
    const bool paid = item->needAsset == eAssetType::Cash;
    if (widgets::Label* l = cashAmount.get()) {
        l->gameObject()->SetActive(paid);
        if (paid) l->SetText(item->GetPrice());
    }
    if (widgets::Sprite* s = assetIcon.get()) {
        s->gameObject()->SetActive(!paid);
        s->atlas = item->GetAtlasForNeed();
        s->SetSpriteName(item->GetSpriteForNeed());
    }
    if (widgets::Label* l = assetAmount.get()) {
        l->gameObject()->SetActive(!paid);
        l->SetText(ExtensionMethods::ToNumberFormat(static_cast<int>(item->needAmount)));
    }
    if (widgets::Sprite* s = ribon.get()) s->SetSpriteName("shop_ribbon_red");
    P::SetText(ribonText, Format::Str(Locale::Text("{0}회 한정"), 1));
}

void SpecialMarketItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    if (!item || !icon) return;
    const ItemInfo::Ptr& reward = item->returnItem;
    // Runes and equipment open the tooltip made for an item; other goods, and an item offer whose
    // returnItem is null, fall back to the offer's own text.
    if (item->returnAsset == eAssetType::Item && reward &&
        (reward->itemType == eItemType::Rune || reward->itemType == eItemType::Equipment)) {
        ToolTip::Show(reward, icon->gameObject(), ePosDirection::Auto);
        return;
    }
    ToolTip::Show(icon->gameObject(), item->GetToolTip(), ePosDirection::Auto, false);
}

void SpecialMarketItem::OnClick_Purchase() {
    SoundManager::PlayButtonClick();
    if (item) MessageBoxManager::Instance()->Show(this, eMessageBoxType::PurchaseConfirm, item);
}

// For an item the mail carries its id, quality and amount, and takes its title from the catalogue;
// an id the catalogue lacks gives an empty mail title, but the mail is still sent. For other goods
// the kind and the amount are enough. The toast and the returned string use the offer's title in
// both cases.
std::string SpecialMarketItem::Deliver(const SpecialMarketInfo& offer, bool showToast) {
    AssetInfoClass entry;
    std::string mailTitle;
    if (offer.returnAsset == eAssetType::Item) {
        ItemInfo::Ptr catalogue = ItemData::Instance()->GetItem(offer.returnAssetInfo.itemID);
        mailTitle = catalogue ? catalogue->GetItemName(false) : std::string();
        entry.assetType = eAssetType::Item;
        entry.itemID = offer.returnAssetInfo.itemID;
        entry.itemQuility = offer.returnAssetInfo.itemQuility;
        entry.amount = offer.returnAssetInfo.amount;
    } else {
        mailTitle = offer.GetItemTitle();
        entry.assetType = offer.returnAsset;
        entry.amount = offer.returnAmount;
    }
    Util::SendMail(mailTitle, entry);
    const std::string title = offer.GetItemTitle();
    if (showToast)
        Toast::Show(eToastType::NormalMessage, Format::Str(Locale::Text("{0}를 메일로 발송했습니다."), title), 0, 2.3f);
    return title;
}

void SpecialMarketItem::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::PurchaseConfirm || result != eMessageBoxResult::Confirm || !item) return;
    Deliver(*item, true);
    // Paid goods are kept at once; game-currency ones go with the next save.
    if (item->needAsset == eAssetType::Cash) DataManager::Instance()->ForceSaveData(false, false, false);
    item->DoPurchased();
    // Hidden before ResetGrid, so the row is already inactive when the grid is laid out. The
    // parent is tested because the window may be gone by the time the answer arrives.
    gameObject()->SetActive(false);
    if (SpecialMarket* market = parent.get()) market->ResetGrid();
}
