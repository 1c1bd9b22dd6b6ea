/*
 * Asks the player to confirm an offer, takes its price and tells the opener how it ended. Show
 * stores the offer and its opener, then OnClick_Purchase splits by currency. A game-currency price
 * is taken at once and the window closes with Confirm. A cash price goes through RequestBilling,
 * whose reply records the billing number, remembers the offer and starts PurchaseNormal or
 * PurchaseSpecial. The platform's verdict arrives at the other OnResult, which closes the window
 * or calls Deliver. marketType tells which of storeItem and specialMarketItem counts, and
 * billingNo_ ties the later steps together.
 */
#include "store/purchase/PurchaseConfirm.h"

#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/LoadingManager.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Debug.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "server/IslandStoreRequests.h"
#include "server/StoreRecords.h"
#include "server/WWWManager.h"
#include "store/SpecialMarketInfo.h"
#include "store/StoreInfo.h"
#include "store/StoreUI.h"
#include "store/IAPManager.h"
#include "ui/CloseOwnWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

void PurchaseConfirm::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "PurchaseConfirm";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "PurchaseConfirm");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<PurchaseConfirm>();
        // The click handler holds a Ref rather than the raw pointer, so a click after the
        // component is gone finds null and does nothing.
        engine::Ref<PurchaseConfirm> self(w);
        w->title = WindowAssets::MakeLabel(body, "Title");
        w->content = WindowAssets::MakeLabel(body, "Content");
        widgets::Button* buy = WindowAssets::MakeButton(body, "ButtonPurchase", [self] {
            if (PurchaseConfirm* p = self.get()) p->OnClick_Purchase();
        });
        widgets::Button* cancel =
            WindowAssets::MakeButton(body, "ButtonCancel", [] { MessageBoxManager::Instance()->OnClick_Cancel(); });
        // The order matters: Paying reads index 0, so the purchase button has to come first.
        w->button = {buy, cancel};
        w->buttonPurchase = WindowAssets::MakeLabel(buy->gameObject(), "Label");
        w->buttonCancel = WindowAssets::MakeLabel(cancel->gameObject(), "Label");
        return go;
    });
}

void PurchaseConfirm::SetButtons(bool enabled) {
    for (const auto& b : button)
        if (widgets::Button* w = b.get()) w->SetIsEnabled(enabled);
}

// There is no separate flag: PurchaseNormal and PurchaseSpecial enter this state through
// SetButtons(false), and any SetButtons(true) ends it. A missing button counts as not paying.
bool PurchaseConfirm::Paying() const {
    const widgets::Button* b = button[0].get();
    return b && !b->isEnabled();
}

// Builds the text for a store offer only; special-market offers get theirs in their own Show. A
// guild gift asks with its package title, a cash offer that returns jewels adds a description
// line, other cash offers ask the bare question, and the remaining tabs put the item's detail in
// front.
std::string PurchaseConfirm::Question() const {
    if (!storeItem) return {};
    const std::string question = Format::Str(Locale::Text("{0}을 구입할까요?"), storeItem->GetItemTitle(true));
    if (!IsNormalShop) return Format::Str(Locale::Text("{0}을 구입할까요?"), storeItem->GetGuildGiftTitle());
    if (storeItem->storeType == eStoreType::CashShop) {
        if (storeItem->returnAsset == eAssetType::Jewel) return Format::Str("{0}\r\n{1}", question, storeItem->GetDesc1());
        return question;
    }
    return Format::Str("{0}{1}", storeItem->GetDetail(), question);
}

void PurchaseConfirm::Show(StoreInfo* item, bool isNormalShop) {
    // The caller is taken now because the stack's currentCaller may be a different one by the time
    // a paid purchase ends; Deliver needs the window that asked.
    opener_ = MessageBoxManager::Instance()->currentCaller;
    inFlight_ = false;
    storeItem = item;
    IsNormalShop = isNormalShop;
    touch = false;
    ResetComma();
    isSpecialShopItem = false;
    result = eStorePurchaseResult::Failed;
    // From here on the click, the billing reply and the text refresh read storeItem, even if
    // specialMarketItem is still set from an earlier Show.
    marketType = eGameMarketType::Normal;
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("아이템 구입"));
    }
    if (widgets::Label* l = buttonCancel.get()) l->SetText(Locale::Text("취소"));
    if (widgets::Label* l = buttonPurchase.get()) l->SetText(Locale::Text("구매"));
    SetButtons(true);
    if (widgets::Label* l = content.get()) l->SetText(Question());
}

void PurchaseConfirm::Show(SpecialMarketInfo* item) {
    opener_ = MessageBoxManager::Instance()->currentCaller;
    inFlight_ = false;
    specialMarketItem = item;
    isSpecialShopItem = true;
    result = eStorePurchaseResult::Failed;
    // Switches the later steps to specialMarketItem; storeItem is left as it was and is not read
    // for the price or product.
    marketType = eGameMarketType::Special;
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("아이템 구입"));
    }
    if (widgets::Label* l = content.get())
        l->SetText(Format::Str(Locale::Text("{0}을 구입할까요?"), item ? item->GetItemTitle() : std::string()));
    if (widgets::Label* l = buttonCancel.get()) l->SetText(Locale::Text("취소"));
    if (widgets::Label* l = buttonPurchase.get()) l->SetText(Locale::Text("구매"));
    SetButtons(true);
}

void PurchaseConfirm::FixedUpdate() {
    if (Paying()) {
        sumTime += engine::Time::deltaTime();
        if (sumTime >= COMMA_STEP) {
            sumTime = 0;
            // Cycles the dots 0, 1, 2, 3 and back to 0, one step per 0.3 s, so a full round takes
            // about 1.2 s.
            commaCount = commaCount >= 3 ? 0 : commaCount + 1;
        }
    }
    // The label is rewritten on every fifth frame number only, so a new dot count can show up a
    // few frames late.
    if (engine::Time::frameCount() % CONTENT_REFRESH_FRAMES != 0) return;
    // Only cash offers from the store get the progress text; a special-market offer keeps its
    // question while it is being paid.
    if (marketType != eGameMarketType::Normal || !storeItem || storeItem->storeType != eStoreType::CashShop) return;
    widgets::Label* l = content.get();
    if (!l) return;
    if (Paying()) {
        l->SetText(Format::Str("{0}{1}\r\n\r\n{2}", Locale::Text("처리 중 입니다."), std::string(static_cast<size_t>(commaCount), '.'),
                               Locale::Text("* 게임을 절대 종료하지 마시고, 처리가 완료될 때까지 기다려주시기 바랍니다.(최대 10초~3분 소요)")));
    } else if (!IsNormalShop || storeItem->returnAsset != eAssetType::Jewel) {
        l->SetText(Question());
    }
}

void PurchaseConfirm::OnClick_Purchase() {
    // A second click within TOUCH_GUARD, 2 s, is dropped, so a double tap cannot take the price or
    // request a billing twice. The timer reopens the guard on its own, including after the early
    // returns below.
    if (touch) return;
    touch = true;
    engine::Ref<PurchaseConfirm> self(this);
    Invoke("PurchaseConfirm.SetEnableTouch", TOUCH_GUARD, [self] {
        if (PurchaseConfirm* p = self.get()) p->SetEnableTouch();
    });
    SoundManager::PlayButtonClick();
    eAssetType needAsset;
    float needAmount;
    eRealStoreItemID product;
    if (marketType == eGameMarketType::Special) {
        if (!specialMarketItem) return;
        needAsset = specialMarketItem->needAsset, needAmount = specialMarketItem->needAmount;
        product = specialMarketItem->realStoreItemID;
    } else {
        if (!storeItem) return;
        needAsset = storeItem->needAsset, needAmount = storeItem->needAmount;
        product = storeItem->realStoreItemID;
    }
    MessageBoxManager* stack = MessageBoxManager::Instance();
    if (needAsset != eAssetType::Cash) {
        DataManager* data = DataManager::Instance();
        // Assets are counted in whole units, so the cast drops any fraction of the float price:
        // 100.0 becomes 100.
        const int64_t price = static_cast<int64_t>(needAmount);
        if (!data->IsEnoughAsset(needAsset, price)) {
            // Nothing has been taken yet, and this window stays open beneath the message with
            // itself as that message's caller.
            stack->Show(this, eMessageBoxType::NotEnoughAssetConfirm, needAsset, price, true);
            return;
        }
        // The price is taken before the window closes, since Confirm is the opener's signal to
        // grant the goods.
        data->UpdateAsset(needAsset, -price);
        stack->CloseMessageBox(eMessageBoxResult::Confirm);
        return;
    }
    RequestBillingInfoClass request;
    // Cash offers continue here. The game server issues a billing number first, and the platform
    // purchase starts only when its reply arrives.
    request.productID = IAPManager::StoreIDToProductID(product);
    request.market = Util::GetOS() == eSystemOS::iOS ? eMarketType::AppStore : eMarketType::GooglePlay;
    LoadingManager::Instance()->SetShowIndicator(true);
    // Set before the call goes out, so the purchase counts as in flight from the request on. It is
    // cleared by a failed reply or by the platform's verdict.
    inFlight_ = true;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestBilling, request.ToJson());
    SetButtons(true);
}

void PurchaseConfirm::OnResult(eServerAPIType apiType, eServerResult serverResult, const std::any& data) {
    if (apiType != eServerAPIType::RequestBilling) return;
    const auto* reply = WWWRecord<BillingInfoClass>(data);
    // An OK status without a readable record is treated as a failure as well, because no purchase
    // may start without a billing number. The window stays open, so the player can try again.
    if (serverResult != eServerResult::OK || !reply) {
        inFlight_ = false;
        LoadingManager::Instance()->SetShowIndicator(false);
        Toast::Show(eToastType::CenterMessage, eToastMessage::OccurError, 2.3f);
        SetButtons(true);
        return;
    }
    billingNo_ = reply->billingNo;
    // Handed over before BuyConsumable runs below, so that the purchase manager already has the
    // number when the platform purchase starts.
    IAPManager::Instance()->SetBillingNo(reply->billingNo);
    // Kept until delivered, so that a restore delivers this offer and not another one of the same product.
    if (marketType == eGameMarketType::Special && specialMarketItem)
        StoreUI::RememberOffer(billingNo_, StoreUI::SPECIAL_OFFER + static_cast<int>(specialMarketItem->marketItemID));
    else if (storeItem)
        StoreUI::RememberOffer(billingNo_, static_cast<int>(storeItem->storeItemID));
    // The busy indicator stays up and inFlight_ stays set across this step; the platform's verdict
    // clears both.
    if (marketType == eGameMarketType::Special) PurchaseSpecial();
    else PurchaseNormal();
}

void PurchaseConfirm::PurchaseNormal() {
    if (!storeItem || storeItem->needAsset != eAssetType::Cash) return;
    // Locks both buttons and thereby switches FixedUpdate to the progress text.
    SetButtons(false);
    IAPManager::Instance()->BuyConsumable(this, storeItem->realStoreItemID);
}

void PurchaseConfirm::PurchaseSpecial() {
    if (!specialMarketItem || specialMarketItem->needAsset != eAssetType::Cash) return;
    SetButtons(false);
    IAPManager::Instance()->BuyConsumable(this, specialMarketItem->realStoreItemID);
}

// Only this dialog closes, and only when it is on top: a window opened over it meanwhile is not its own.
void PurchaseConfirm::CloseOwn(eMessageBoxResult closeResult) {
    CloseOwnMessageBox(eMessageBoxType::PurchaseConfirm, closeResult);
}

// The goods go to whoever opened the purchase, whichever window is on top now. The billing joins the granted
// list only when that opener is there to grant them (it does so within this call, before its save); with no
// opener the server keeps the billing for the restore, which finds the offer it was asked for.
void PurchaseConfirm::Deliver(eRealStoreItemID itemID) {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // Null when the opener no longer exists, which is the case handled further down by leaving the
    // goods to the restore.
    iMessageBox* receiver = opener_.get();
    // This check comes before the opener is looked at, because goods that are already granted must
    // not be granted a second time, opener or not.
    if (StoreUI::IsGranted(billingNo_)) {  // a restore that answered first has delivered it
        CloseOwn(eMessageBoxResult::Close);
        return;
    }
    if (!receiver) {
        engine::Debug::Log(Format::Str("Purchase {0} verified with no opener: left for the restore", billingNo_));
        CloseOwn(eMessageBoxResult::Close);
        // Asks for the restore again, as the billing was not added to the granted list and its
        // remembered offer is still kept.
        StoreUI::RestoreAgain();
        return;
    }
    StoreUI::AddRestorePurchase(billingNo_, IAPManager::StoreIDToProductID(itemID));
    // With the billing on the granted list, the offer no longer has to be kept for a restore.
    StoreUI::ForgetOffer(billingNo_);
    // All three must hold: the top window is of this kind, it is this very object, and it still
    // answers to the stored opener. A second PurchaseConfirm opened over this one fails the object
    // test, so it is not closed by mistake.
    const bool onTop = stack->IsShowMessageBox(eMessageBoxType::PurchaseConfirm) &&
                       stack->GetCurrentMessageBoxObject() == gameObject() && stack->currentCaller == opener_;
    if (onTop) {
        stack->CloseMessageBox(eMessageBoxResult::Confirm);  // the stack hands the result to the opener
        return;
    }
    SetButtons(true);  // the dialog, if still open under another window, is idle again
    // The stack is bypassed here, so the opener gets the same Confirm it would have got from
    // closing the window.
    receiver->OnResult(eMessageBoxType::PurchaseConfirm, eMessageBoxResult::Confirm, gameObject());
}

void PurchaseConfirm::OnResult(eRealStoreItemID itemID, eStorePurchaseResult purchaseResult) {
    result = purchaseResult;
    // Cleared before the switch, so the opener and the stack already see the purchase as finished
    // when the branches below call them.
    inFlight_ = false;
    LoadingManager::Instance()->SetShowIndicator(false);
    switch (purchaseResult) {
        case eStorePurchaseResult::Cancelled:
            // A cancelled purchase has nothing to restore, so its offer is dropped. The Failed
            // branch leaves the offer remembered, so a later restore can still look it up.
            StoreUI::ForgetOffer(billingNo_);
            CloseOwn(eMessageBoxResult::Cancel);
            // CloseOwn leaves the dialog open when another window covers it, so its buttons are
            // unlocked for later use.
            SetButtons(true);
            break;
        case eStorePurchaseResult::Failed:
            CloseOwn(eMessageBoxResult::Cancel);
            Toast::Show(eToastType::CenterMessage, eToastMessage::OccurError, 2.3f);
            break;
        case eStorePurchaseResult::Purchased:
            Deliver(itemID);
            break;
        default: break;
    }
}
