/*
 * Runs the store tab: it fills two row lists from the player's catalogue, pays out watched ads and
 * delivers restored purchases. Choosing a tab clears its list and schedules a delayed build, which
 * makes a row for each record that can still be bought; the first cash build also schedules the
 * restore request. Most statics forward to the live instance and do nothing without one, though
 * ShowTab still stores the index. Granted purchases live in a static list: GetRestorePurchaseJSON
 * copies them into a save record, and ClearRestorePurchase must follow only once that record is
 * stored.
 */
#include "store/StoreUI.h"

#include <algorithm>

#include "combat/BuffItem.h"
#include "combat/BuffManager.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilPanel.h"
#include "core/WindowManager.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "battle/GameManager.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "quests/MissionManager.h"
#include "quests/SelectArrow.h"
#include "server/AccountRecords.h"
#include "server/WWWManager.h"
#include "store/StoreCashItem.h"
#include "store/StoreData.h"
#include "store/StoreInfo.h"
#include "store/ADMobManager.h"
#include "store/IAPManager.h"
#include "store/ui/SpecialMarketItem.h"
#include "ui/AssetUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/UIManager.h"

namespace P = ItemWindowParts;
using ID = eStoreItemID;

namespace {

constexpr const char* kTabKey = "StoreTabIndex";

// Null until the player's data exists, so callers check it and build no rows in that case.
StoreData* Catalogue() {
    UserData* user = DataManager::Instance()->userData.get();
    return user ? &user->storeData : nullptr;
}

// One settings key for each billing number: 42 gives "BillingOffer42".
std::string OfferKey(int billingNo) { return Format::Str("BillingOffer{0}", billingNo); }

bool SameEntry(const RestorePurchaseInfo& a, const RestorePurchaseInfo& b) {
    return a.billingNo == b.billingNo && a.productID == b.productID;
}

// A store id the game sells; anything else is not a product of ours.
bool IsKnownProduct(const std::string& productID) {
    // The id has to map back to the very same string, so a product id that merely resolves to some
    // store id is refused.
    const eRealStoreItemID id = IAPManager::ProductIDToStoreID(productID);
    return id != eRealStoreItemID::None && IAPManager::StoreIDToProductID(id) == productID;
}

template <class Row>
void Prune(std::vector<engine::Ref<Row>>& rows) {
    // Drops references whose row object is gone and keeps the remaining ones in display order.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const engine::Ref<Row>& r) { return !r.get(); }), rows.end());
}

}  // namespace

// From here on Current() finds this store; before that the statics behave as if there were no tab.
void StoreUI::Awake() { live_ = this; }

// ---- statics

void StoreUI::Init() {
    if (StoreUI* ui = Current()) ui->DoInit();
}

bool StoreUI::IsShow() {
    const StoreUI* ui = Current();
    return ui && P::IsActive(ui->main);
}

void StoreUI::ShowTab(int index) {
    if (StoreUI* ui = Current()) ui->DoShowTab(index);
    else engine::Settings::SetInt(kTabKey, index);
}

void StoreUI::SetShowNew() {
    if (StoreUI* ui = Current()) P::SetActive(ui->newIcon, true);
}

StoreItem* StoreUI::GetFreeStoreItem(eStoreItemID storeItemID) {
    StoreUI* ui = Current();
    if (!ui) return nullptr;
    // This list is refilled only when the free tab is built, so it is separate from storeItem,
    // which changes with each of the first four tabs. A reference whose row is gone gives null and
    // is passed over.
    for (const auto& ref : ui->freeStoreItem)
        if (StoreItem* row = ref.get(); row && row->item && row->item->storeItemID == storeItemID) return row;
    return nullptr;
}

StoreItem* StoreUI::GetStoreItem(eStoreItemID storeItemID) {
    StoreUI* ui = Current();
    return ui ? ui->FindStoreItem(storeItemID) : nullptr;
}

StoreCashItem* StoreUI::GetStoreCashItem(eRealStoreItemID realStoreItemID) {
    StoreUI* ui = Current();
    return ui ? ui->FindStoreCashItem(realStoreItemID) : nullptr;
}

void StoreUI::UpdateItem() {
    if (StoreUI* ui = Current()) ui->DoUpdateItem();
}

void StoreUI::UpdateCashItem() {
    if (StoreUI* ui = Current()) ui->DoUpdateCashItem();
}

void StoreUI::SetEnableFreeRandomBoxItem(bool enable) {
    StoreUI* ui = Current();
    if (!ui) return;
    for (const auto& ref : ui->storeItem) {
        StoreItem* row = ref.get();
        if (!row || !row->item || row->item->returnAsset != eAssetType::RandomBox) continue;
        // Switching off acts on the button directly. Switching on runs the row's time update
        // instead, so the button is not simply forced on here.
        if (enable) row->UpdateTimeItemInfo();
        else P::SetEnabled(row->button, false);
    }
}

void StoreUI::DoReward(StoreItem* row) {
    StoreInfo* item = row ? row->item : nullptr;
    if (!item) return;
    const ID id = item->storeItemID;
    if (id == ID::AdvertisementSpeed3X || id == ID::AdvertisementGoldBuff || id == ID::AdvertisementJewel) {
        ADLogInfoClass log;
        log.adType = id;
        WWWManager::Instance()->CallServerAPI(Current(), eServerAPIType::AdLog, log.ToJson());
    }
    row->SetRewared();
    eBuffMenuType kind{};
    bool triple = true;
    // Buff rewards leave the switch and are paid through AddBuff below. Any other asset is paid in
    // the default branch and returns there, so only that path raises the purchase count here.
    switch (item->returnAsset) {
        case eAssetType::GoldBuff: kind = eBuffMenuType::StageGold2x; break;
        case eAssetType::Speed3X: kind = eBuffMenuType::Speed; break;
        case eAssetType::Speed: kind = eBuffMenuType::Speed, triple = false; break;
        default:
            // The reward follows the count of the last refresh; the next refresh raises it.
            item->IncreasePurchaseCount();
            DataManager::Instance()->UpdateAsset(item->returnAsset, item->GetReturnAmount());
            return;
    }
    BuffManager* buffs = BuffManager::Instance();
    buffs->AddBuff(kind, item->GetReturnAmount(), triple);
    if (BuffItem* icon = buffs->GetBuffItem(kind)) icon->SetEnable(true, false);
}

void StoreUI::AddRestorePurchase(int billingNo, const std::string& productID) {
    // The list is created on first use. Duplicates are not looked for here; OnResult asks
    // IsGranted before it delivers and adds an entry.
    if (!restorePurchase) restorePurchase.emplace();
    restorePurchase->restorePurchaseList.push_back({billingNo, productID});
}

std::string StoreUI::GetRestorePurchaseJSON() {
    if (!restorePurchase) restorePurchase.emplace();
    // Remembers exactly what this record contains for the later clear. A second call before the
    // clear replaces the copy without losing anything, as the list still holds the earlier
    // entries.
    carried_ = restorePurchase->restorePurchaseList;
    return restorePurchase->ToJson();
}

void StoreUI::ClearRestorePurchase() {
    // Only what the stored record carried: a grant added while the save was on its way goes with the next.
    if (restorePurchase) {
        auto& list = restorePurchase->restorePurchaseList;
        // With purchases 1 and 2 in the record and 3 granted afterwards, 1 and 2 are removed and 3
        // stays. IsGranted then answers false for 1 and 2.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const RestorePurchaseInfo& e) {
                                      return std::any_of(carried_.begin(), carried_.end(),
                                                         [&](const RestorePurchaseInfo& c) { return SameEntry(c, e); });
                                  }),
                   list.end());
    }
    // Emptied so that another clear without a new record removes nothing.
    carried_.clear();
}

bool StoreUI::IsGranted(int billingNo) {
    if (!restorePurchase) return false;
    const auto& list = restorePurchase->restorePurchaseList;
    // The billing number alone decides, unlike SameEntry, which also compares the product.
    return std::any_of(list.begin(), list.end(), [&](const RestorePurchaseInfo& e) { return e.billingNo == billingNo; });
}

void StoreUI::RestoreAgain() {
    // Before this run's request has gone out there is nothing to repeat, since the first one is
    // still to come.
    if (StoreUI* ui = Current(); ui && ui->restoreSent) ui->RequestRestorePurchase();
}

void StoreUI::RememberOffer(int billingNo, int offer) { engine::Settings::SetInt(OfferKey(billingNo), offer); }

// The default of -1 fails both offer tests in OnResult, so a purchase without a remembered offer
// is looked up by its product.
int StoreUI::RecallOffer(int billingNo) { return engine::Settings::GetInt(OfferKey(billingNo), -1); }

void StoreUI::ForgetOffer(int billingNo) { engine::Settings::DeleteKey(OfferKey(billingNo)); }

// ---- the tab

void StoreUI::DoInit() {
    // DoReward is static, so the callback stays valid whether or not a store object exists.
    ADMobManager::storeRowReward = &StoreUI::DoReward;
    UpdatePanelSize();
    static constexpr std::string_view kTabs[TAB_COUNT] = {Locale::Key("무료 상점"), Locale::Key("골드 상점"), Locale::Key("명예 상점"),
                                                         Locale::Key("보석 상점"), Locale::Key("캐쉬 상점")};
    for (int i = 0; i < TAB_COUNT; ++i) P::SetText(tabLabel[i], Locale::Text(kTabs[i]));
    const eAssetType icons[3] = {eAssetType::Gold, eAssetType::HonorPoint, eAssetType::Jewel};
    for (int i = 0; i < 3; ++i)
        if (widgets::Sprite* s = assetIcon[i].get()) {
            s->atlas = Util::GetAtlas(Util::GetAssetAtlas(icons[i]));
            s->SetSpriteName(Util::GetAssetSprite(icons[i]));
        }
    P::SetActive(newIcon, false);
    engine::Ref<StoreUI> self(this);
    // The cash rows are built even if nobody opens that tab: AddItem2 sets the restore going, and
    // the restore delivers through these rows.
    panel[1].Clear();
    Invoke("StoreUI.AddItem2", ROW_BUILD_DELAY, [self] {
        if (StoreUI* ui = self.get()) ui->AddItem2();
    });
    panel[0].Clear();
    // AddItem1 reads tabIndex when it runs, not when it is scheduled, so it has to name the free
    // tab by then. A DoShowTab within the delay cancels this build and schedules its own.
    tabIndex = 0;
    Invoke("StoreUI.AddItem1", FIRST_FREE_ROWS_DELAY, [self] {
        if (StoreUI* ui = self.get()) ui->AddItem1();
    });
    // Init may run again and rebuild the lists, but the screen size handler must be added just
    // once, or each change would be handled several times.
    if (subscribed_) return;
    subscribed_ = true;
    WindowManager::ScreenSizeChangeFirstEvent.push_back([self] {
        if (StoreUI* ui = self.get()) ui->UpdatePanelSize();
    });
}

void StoreUI::UpdatePanelSize() {
    widgets::Sprite* frame = UIManager::Instance()->commonContentFrame.get();
    std::vector<widgets::Panel*> panels;
    for (const auto& list : panel)
        if (widgets::Panel* p = list.panel.get()) {
            Util::SetPanelSize(p, frame);
            panels.push_back(p);
        }
    Util::UpdatePanelSize(panels, frame, true);
}

void StoreUI::Show(bool /*reload*/) {
    P::SetActive(main, true);
    if (AssetUI* bar = AssetUI::Current()) {
        bar->ClearAddedAsset();
        bar->AddAsset(std::vector<eAssetType>{eAssetType::HonorPoint, eAssetType::ResetTicket});
    }
    // Refreshed before DoShowTab because the rows are made from these records. This happens at
    // each Show, whatever the reload argument says.
    if (StoreData* store = Catalogue()) store->UpdateStoreData();
    DoShowTab(engine::Settings::GetInt(kTabKey, 0));
    UpdatePanelSize();
}

void StoreUI::Hide() { P::SetActive(main, false); }

void StoreUI::OnClickTab(int index) {
    SoundManager::PlayButtonClick();
    DoShowTab(index);
}

void StoreUI::DoShowTab(int index) {
    // The index may come from settings or an outside caller and is used for array access below: 7
    // becomes 4 and -2 becomes 0.
    index = std::clamp(index, 0, TAB_COUNT - 1);
    tabIndex = index;
    engine::Settings::SetInt(kTabKey, index);
    // During this mission the arrow leads to the free tab's button from any other tab. On the free
    // tab it is hidden until AddItem1 has built a row to point at.
    if (MissionManager::GetCurrentMissionID() == eMissionID::FreeGameSpeedUse) {
        if (index != 0) {
            if (widgets::Button* b = tabButton[0].get()) SelectArrow::DoShow(b->gameObject(), GUIDE_ARROW_DEPTH);
        } else {
            SelectArrow::DoHide();
        }
    }
    for (int i = 0; i < TAB_COUNT; ++i) {
        if (widgets::Sprite* s = tabSprite[i].get()) s->SetSpriteName(i == index ? "tab_on" : "tab_off");
        // The button's own normal sprite is kept equal to the one just set, so that its normal
        // state does not bring back the old look.
        if (widgets::Button* b = tabButton[i].get())
            if (const widgets::Sprite* s = tabSprite[i].get()) b->normalSprite = s->spriteName();
    }
    if (index == 0) P::SetActive(newIcon, false);
    // Drops builds still pending from earlier clicks, so that quick tab changes end in one build
    // for the last tab. It also drops a waiting restore request, which is why that is scheduled
    // again at the end.
    CancelInvoke();
    engine::Ref<StoreUI> self(this);
    if (index < CASH_TAB) {
        // Emptied now rather than in AddItem1, so that the previous tab's rows do not stay under
        // the new tab during the delay.
        panel[0].Clear();
        if (widgets::Panel* p = panel[0].panel.get()) p->gameObject()->SetActive(true);
        if (widgets::Panel* p = panel[1].panel.get()) p->gameObject()->SetActive(false);
        Invoke("StoreUI.AddItem1", ROW_BUILD_DELAY, [self] {
            if (StoreUI* ui = self.get()) ui->AddItem1();
        });
    } else {
        if (widgets::Panel* p = panel[0].panel.get()) p->gameObject()->SetActive(false);
        if (widgets::Panel* p = panel[1].panel.get()) p->gameObject()->SetActive(true);
        panel[1].Clear();
        Invoke("StoreUI.AddItem2", ROW_BUILD_DELAY, [self] {
            if (StoreUI* ui = self.get()) ui->AddItem2();
        });
    }
    // A tab change must not cost the run its one restore.
    if (inited && !restoreSent) ScheduleRestore();
}

void StoreUI::AddItem1() {
    storeItem.clear();
    if (tabIndex == 0) freeStoreItem.clear();
    StoreData* store = Catalogue();
    if (store) {
        // The tab index doubles as the eStoreType value, so the order of the first four tabs and
        // that enum must stay in step.
        for (StoreInfo* info : store->GetItemList(static_cast<eStoreType>(tabIndex))) {
            // Records that cannot be bought get no row at all. One that reaches its limit later
            // keeps its row, which DoUpdateItem hides.
            if (!info->CanPurchase()) continue;
            engine::GameObject* go = P::MakeRow(panel[0], StoreItem::TEMPLATE_NAME);
            StoreItem* row = go ? go->GetComponent<StoreItem>() : nullptr;
            if (!row) continue;
            go->transform().SetLocalScale({1, 1, 1});
            go->transform().SetLocalPosition({0, 0, 0});
            row->Init(info);
            storeItem.emplace_back(row);
            if (tabIndex == 0) freeStoreItem.emplace_back(row);
        }
    }
    // Takes the first row in display order, so the arrow depends on the order in which the
    // catalogue lists the free offers.
    if (tabIndex == 0 && MissionManager::GetCurrentMissionID() == eMissionID::FreeGameSpeedUse && !storeItem.empty())
        if (StoreItem* first = storeItem.front().get(); first && first->button)
            SelectArrow::DoShow(first->button->gameObject(), GUIDE_ARROW_DEPTH);
    ResetView(0);
}

void StoreUI::AddItem2() {
    storeCashItem.clear();
    if (StoreData* store = Catalogue()) {
        for (StoreInfo* info : store->GetItemList(eStoreType::CashShop)) {
            if (!info->CanPurchase()) continue;
            engine::GameObject* go = P::MakeRow(panel[1], StoreCashItem::TEMPLATE_NAME);
            StoreCashItem* row = go ? go->GetComponent<StoreCashItem>() : nullptr;
            if (!row) continue;
            go->transform().SetLocalScale({1, 1, 1});
            go->transform().SetLocalPosition({0, 0, 0});
            row->Init(info);
            storeCashItem.emplace_back(row);
        }
    }
    ResetView(1);
    // Done after the rows exist, because the answer is delivered through them. The flag keeps
    // later builds of the cash list from scheduling the request again.
    if (!inited) {
        inited = true;
        ScheduleRestore();
    }
}

void StoreUI::ScheduleRestore() {
    engine::Ref<StoreUI> self(this);
    // Goes through Invoke like the row builds, so a tab change within the two seconds cancels it
    // and starts the wait anew.
    Invoke("StoreUI.RequestRestorePurchase", RESTORE_DELAY, [self] {
        if (StoreUI* ui = self.get()) ui->RequestRestorePurchase();
    });
}

void StoreUI::ResetView(int index) {
    // Rows are laid out first, so that the view is reset over their final positions.
    if (widgets::Grid* g = panel[index].grid.get()) g->Reposition();
    if (widgets::Panel* p = panel[index].panel.get()) Util::ResetView(p);
}

void StoreUI::DoUpdateItem() {
    Prune(storeItem);
    for (const auto& ref : storeItem)
        if (StoreItem* row = ref.get()) {
            row->UpdateTitle();
            // Rows are hidden or shown again rather than rebuilt, and the scroll view is not
            // reset. A record that had no row when the tab was built appears only at the next
            // build.
            row->SetActive(row->item && row->item->CanPurchase());
        }
    if (widgets::Grid* g = panel[0].grid.get()) g->Reposition();
}

void StoreUI::DoUpdateCashItem() {
    Prune(storeCashItem);
    for (const auto& ref : storeCashItem)
        if (StoreCashItem* row = ref.get()) {
            row->UpdateTitle();
            // Works as DoUpdateItem does, but the row itself is asked through CanBuy instead of
            // its record.
            row->SetActive(row->CanBuy());
        }
    if (widgets::Grid* g = panel[1].grid.get()) g->Reposition();
}

StoreItem* StoreUI::FindStoreItem(eStoreItemID id) const {
    // Covers only the tab of the first four that was built last; an offer from another tab gives
    // null.
    for (const auto& ref : storeItem)
        if (StoreItem* row = ref.get(); row && row->item && row->item->storeItemID == id) return row;
    return nullptr;
}

StoreCashItem* StoreUI::FindStoreCashItem(eRealStoreItemID product) const {
    // Without this check, a row that has no product of its own would match a search for None.
    if (product == eRealStoreItemID::None) return nullptr;
    for (const auto& ref : storeCashItem)
        if (StoreCashItem* row = ref.get(); row && row->GetRealStoreItemID() == product) return row;
    return nullptr;
}

StoreCashItem* StoreUI::FindStoreCashItemByOffer(eStoreItemID id) const {
    for (const auto& ref : storeCashItem)
        if (StoreCashItem* row = ref.get(); row && row->item && row->item->storeItemID == id) return row;
    return nullptr;
}

void StoreUI::FixedUpdate() {
    // Another save that started meanwhile carries the grants as well.
    if (grantsUnsaved_) {
        if (DataManager::Instance()->savedDataResult == eServerResult::ERROR) SaveGrants();
        else grantsUnsaved_ = false;
    }
    // Placed after the save retry, which must run at each step and not wait for the hundredth
    // frame.
    if (engine::Time::frameCount() % FREE_SPEED_REFRESH_FRAMES != 0 || !GameManager::inited) return;
    for (const auto& ref : freeStoreItem)
        if (StoreItem* row = ref.get(); row && row->item && row->item->storeItemID == ID::FreeSpeed2X) row->UpdateTimeItemInfo();
}

// ---- restore

void StoreUI::RequestRestorePurchase() {
    // Set before the call, whatever the answer will be: tab changes then schedule no second
    // request, and only RestoreAgain repeats it.
    restoreSent = true;
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::RequestRestorePurchase);
}

void StoreUI::OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) {
    // Replies to the ad log also arrive here, since DoReward names this object as the receiver;
    // they are ignored.
    if (apiType != eServerAPIType::RequestRestorePurchase || result != eServerResult::OK) return;
    const auto* reply = WWWRecord<RestorePurchaseClass>(data);
    if (!reply) return;
    std::string lines;
    bool delivered = false;
    for (const RestorePurchaseInfo& entry : reply->restorePurchaseList) {
        if (IsGranted(entry.billingNo)) continue;  // already granted and waiting for its save: not again
        if (!IsKnownProduct(entry.productID)) continue;  // not a product of ours: nothing is delivered for it
        const int offer = RecallOffer(entry.billingNo);
        std::string title;
        bool done = false;
        // The stored number tells the two kinds apart: 1003 is special-market offer 3, 12 is store
        // offer 12, and -1 is neither. This holds only while store offer ids stay below
        // SPECIAL_OFFER.
        if (offer >= SPECIAL_OFFER) {
            UserData* user = DataManager::Instance()->userData.get();
            SpecialMarketInfo* info =
                user ? user->specialMarketData.GetMarketInfo(static_cast<eSpecialMarketItemID>(offer - SPECIAL_OFFER)) : nullptr;
            // A remembered offer counts only if its product is the one the server names. Otherwise
            // nothing is delivered and the entry is left for a later restore.
            if (info && info->realStoreItemID == IAPManager::ProductIDToStoreID(entry.productID)) {
                title = SpecialMarketItem::Deliver(*info, false);
                // The goods are handed out either way; the offer is marked as purchased only if it
                // is still in the current market list.
                const auto& day = user->specialMarketData.GetMarketItemList();
                if (std::find(day.begin(), day.end(), info) != day.end()) info->DoPurchased();
                done = true;
            }
        } else {
            StoreCashItem* row = offer >= 0 ? FindStoreCashItemByOffer(static_cast<ID>(offer)) : nullptr;
            // When the remembered offer is missing or belongs to another product, the first row
            // selling this product is used instead.
            if (!row || row->GetRealStoreItemID() != IAPManager::ProductIDToStoreID(entry.productID))
                row = FindStoreCashItem(IAPManager::ProductIDToStoreID(entry.productID));
            if (row) {
                title = row->DoProvide(false, false, false);
                done = true;
            }
        }
        // What could not be delivered now is not reported as granted, so the server lists it again.
        if (!done) continue;
        // From here IsGranted is true for this number, so a repeat in this reply or a later one is
        // skipped until a stored save has carried the grant. The remembered offer is dropped only
        // now, because an undelivered entry still needs it.
        AddRestorePurchase(entry.billingNo, entry.productID);
        ForgetOffer(entry.billingNo);
        lines += Format::Str("\r\n- {0}", title);
        delivered = true;
    }
    // With nothing delivered there is neither a message nor a forced save.
    if (!delivered) return;
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK,
                                        Format::Str("{0}{1}", Locale::Text("구매 상품이 지급되었습니다."), lines));
    SaveGrants();
}

// Paid goods are kept at once, with the grants that tell the server they arrived; a save that may not start
// yet (the restore can answer while the game is still loading) is tried again each step until it starts.
void StoreUI::SaveGrants() {
    DataManager* data = DataManager::Instance();
    data->ForceSaveData(false, false, false);
    // Written anew at each attempt, so the retry in FixedUpdate ends by itself once a save has
    // started.
    grantsUnsaved_ = data->savedDataResult == eServerResult::ERROR;
}
