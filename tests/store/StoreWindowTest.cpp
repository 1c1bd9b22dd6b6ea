// The store tab and its windows on a started game: rows per tab, game-currency purchases through the
// confirmation, watched ads, cash delivery with the 2+1 bonus, the restore of paid goods and the granted
// list the saves carry, the random box windows and the special market.
#include <algorithm>
#include <set>

#include "core/MainMenu.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "quests/ProgressWindowsFixture.h"
#include "store/ADMobManager.h"
#include "core/UtilTime.h"
#include "store/EventGift.h"
#include "store/StoreCashItem.h"
#include "store/StoreItem.h"
#include "store/StoreScene.h"
#include "store/StoreUI.h"
#include "core/LoadingManager.h"
#include "server/TimeManager.h"
#include "store/purchase/BillingProgress.h"
#include "store/purchase/PurchaseConfirm.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "store/ui/RandomBoxOpen.h"
#include "store/ui/SpecialMarket.h"
#include "store/ui/SpecialMarketItem.h"

namespace {

using ID = eStoreItemID;
using K = eMessageBoxType;

// The whole title must match, so a bonus letter such as "보석 A(보너스)" is not counted as "보석 A". The
// 2+1 test needs the two kept apart.
int Mails(const UserData* user, const std::string& title) {
    return static_cast<int>(std::count_if(user->mailData.mailList.begin(), user->mailData.mailList.end(),
                                          [&](const MailInfo& m) { return m.title == title; }));
}

}  // namespace

// Runs the store on the started game of the base fixture. The granted list and the event gift
// dates are static or singleton state that outlives a test, so both SetUp and TearDown reset them.
// Tests then act through the rows, the message box stack or the store's own result handlers, and
// read the outcome from the player's data.
class StoreWindowTest : public ProgressWindowsTest {
protected:
    void SetUp() override {
        // The base comes first: it makes the stack, the root and the player's data that the lines
        // below use.
        ProgressWindowsTest::SetUp();
        StoreUI::restorePurchase.reset();
        EventGift::Instance()->giftInfo = {};
        StoreScene::RegisterTemplates();
        // The store's windows join the stack that the fixture built before they were registered.
        engine::DestroyImmediate(stack->gameObject());
        // The old pointer refers to the destroyed stack, so it is taken again from a manager made
        // after the templates were registered. The assertion below shows that the confirmation
        // window is now among its popups.
        stack = MessageBoxManager::Instance();
        ASSERT_TRUE(stack->GetPopupObject(K::PurchaseConfirm)->GetComponent<PurchaseConfirm>());
        StoreScene::Build(root);
        // A fatal assertion in SetUp keeps the test body from running, so tests use the store
        // without checking it again.
        store = StoreUI::Current();
        ASSERT_TRUE(store);
        StoreUI::Init();
    }
    void TearDown() override {
        StoreUI::restorePurchase.reset();
        EventGift::Instance()->giftInfo = {};
        ProgressWindowsTest::TearDown();
    }
    // The tab shown and its rows made.
    void ShowTab(int tab) {
        store->DoShowTab(tab);
        // Rows are looked up only after this wait; a search straight after the tab change could
        // come before they are made.
        Seconds(0.2);
    }
    // Searches only the rows of the tab shown and skips empty references and rows without an
    // offer. It returns null when the tab does not list the offer, so callers assert the result
    // first.
    StoreItem* Row(ID id) {
        for (const auto& ref : store->storeItem)
            if (StoreItem* r = ref.get(); r && r->item && r->item->storeItemID == id) return r;
        return nullptr;
    }
    // The player's own record, not a copy: tests change its price or count in place and the store
    // sees the change.
    StoreInfo* Offer(ID id) { return user->storeData.GetStoreInfo(id); }
    // Null unless the confirmation is the current window. Asserting the result therefore also
    // checks that no other window lies over it.
    PurchaseConfirm* Confirmation() {
        engine::GameObject* go = stack->GetCurrentMessageBoxObject();
        return go && stack->GetCurrentMessageBoxType() == K::PurchaseConfirm ? go->GetComponent<PurchaseConfirm>() : nullptr;
    }
    // The server's restore reply, as the store window receives it.
    void Restore(std::vector<RestorePurchaseInfo> list) {
        RestorePurchaseClass reply;
        reply.restorePurchaseList = std::move(list);
        store->OnResult(eServerAPIType::RequestRestorePurchase, eServerResult::OK, reply);
    }

    StoreUI* store = nullptr;
};

// With no tab stored yet the store opens on tab 0. Showing the cash tab writes 4 to the settings,
// and the next opening reads it back.
TEST_F(StoreWindowTest, FreeTabFirstAndTheLastTabNextTime) {
    store->Show(false);
    Seconds(0.2);
    EXPECT_EQ(store->tabIndex, 0);
    ASSERT_EQ(store->storeItem.size(), 10u);
    EXPECT_EQ(store->storeItem[0]->item->storeItemID, ID::FreeSpeed2X);
    // The free rows are held in a list of their own beside the current tab's rows. That is why
    // they can still number 10 further down, when the cash tab is the one shown.
    EXPECT_EQ(store->freeStoreItem.size(), 10u);
    ShowTab(StoreUI::CASH_TAB);
    EXPECT_EQ(engine::Settings::GetInt("StoreTabIndex"), 4);
    store->Show(false);
    Seconds(0.2);
    EXPECT_EQ(store->tabIndex, 4);
    EXPECT_FALSE(store->storeCashItem.empty());
    EXPECT_EQ(store->freeStoreItem.size(), 10u) << "the free rows stay for the new mark";
}

TEST_F(StoreWindowTest, GoldToSilverThroughTheConfirmationAtTheExactPrice) {
    ShowTab(1);
    StoreItem* row = Row(ID::GoldToSilver1);
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(row->assetAmount), "10");
    // UpdateAsset adds a difference, so target minus current sets an exact balance: with 50 gold
    // held, 9 - 50 = -41 leaves 9, one short of the price.
    data->UpdateAsset(eAssetType::Gold, 9 - data->GetAssetAmount(eAssetType::Gold));
    const int64_t silver = data->GetAssetAmount(eAssetType::Silver);
    row->OnClick_Purchase();
    PurchaseConfirm* confirm = Confirmation();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(Text(confirm->content), "실버 1,000을 구입할까요?");
    confirm->OnClick_Purchase();
    EXPECT_EQ(stack->GetCurrentMessageBoxType(), K::NotEnoughAssetConfirm) << "9 gold of 10";
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), 9);
    // The refusal lay over the confirmation. Closing it brings the same purchase back, so the
    // second attempt needs no new click on the row.
    stack->CloseMessageBox(eMessageBoxResult::Cancel);
    Seconds(2.1);  // the confirmation's own press guard

    // 9 + 1 makes exactly the price of 10, so the purchase must go through with nothing left over.
    data->UpdateAsset(eAssetType::Gold, 1);
    ASSERT_TRUE(Confirmation());
    Confirmation()->OnClick_Purchase();
    Seconds(0.5);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), 0);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Silver), silver + 1000);
    EXPECT_EQ(Offer(ID::GoldToSilver1)->purchaseCount, 1);
}

TEST_F(StoreWindowTest, AFractionalPriceIsChargedTruncated) {
    StoreInfo* offer = Offer(ID::JewelResetTicket);
    // The player gets exactly 99 jewels for a price of 99.9. Truncation charges 99 and leaves 0;
    // rounding up to 100 would refuse the purchase and leave 99.
    offer->needAmount = 99.9f;
    data->UpdateAsset(eAssetType::Jewel, 99 - data->GetAssetAmount(eAssetType::Jewel));
    stack->Show(nullptr, K::PurchaseConfirm, offer, true);
    Confirmation()->OnClick_Purchase();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), 0);
}

TEST_F(StoreWindowTest, FreeCoinPaysAtOnceAndCoolsDown) {
    ShowTab(0);
    StoreItem* coin = Row(ID::FreeCoin);
    ASSERT_TRUE(coin);
    GameManager::inited = false;  // the plain 100 gold of the rule, whatever the fixture's stage and guild
    // The offer's reward is worked out in this refresh, so the flag has to be down only around it.
    // It is up again before the click, which needs the running game.
    coin->item->UpdateInfo();
    GameManager::inited = true;
    const int64_t gold = data->GetAssetAmount(eAssetType::Gold);
    coin->OnClick_Purchase();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold + 100) << "before " << gold << " offer " << coin->item->returnAmount
                                                                   << " rows " << store->storeItem.size();
    EXPECT_EQ(Text(coin->cashAmount), "30분");
    EXPECT_FALSE(coin->button->isEnabled());
    Seconds(1.1);
    // The handler is called directly, past the disabled button, so the cooldown itself has to
    // refuse the second claim.
    coin->OnClick_Purchase();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold + 100) << "still cooling down";
}

TEST_F(StoreWindowTest, AWatchedJewelAdPaysTheLastRefreshsAmountAndCounts) {
    ShowTab(0);
    StoreItem* ad = Row(ID::AdvertisementJewel);
    ASSERT_TRUE(ad);
    Offer(ID::AdvertisementJewel)->purchaseCount = 9;
    // The payout is the amount worked out by the latest refresh, so the count of 9 has to be set
    // before it. The reward then pays 30 and raises the count to 10.
    Offer(ID::AdvertisementJewel)->UpdateInfo();
    const int64_t jewels = data->GetAssetAmount(eAssetType::Jewel);
    StoreUI::DoReward(ad);
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), jewels + 30);
    EXPECT_EQ(Offer(ID::AdvertisementJewel)->purchaseCount, 10);
    EXPECT_FALSE(Offer(ID::AdvertisementJewel)->CanUse()) << "its cooldown starts";
    // Compares the function pointers, which ties the direct DoReward call above to the path that a
    // really watched ad takes.
    EXPECT_EQ(ADMobManager::storeRowReward, &StoreUI::DoReward) << "the ads service hands rewards to the store";
}

TEST_F(StoreWindowTest, CashJewelsPayTwoPlusOneAndSaveEachTime) {
    DataManager::settedMainServer = 99;
    // The server number is set before this call so that the store data is brought up to date for
    // that server before the tab makes its rows.
    user->storeData.UpdateStoreData();  // as the store's opening does
    ShowTab(StoreUI::CASH_TAB);
    StoreCashItem* row = store->FindStoreCashItem(eRealStoreItemID::Jewel1);
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(row->title), "보석 A");
    // Used as a marker: a delivery that asks for a save changes the value away from OK. It has to
    // be set just before the purchase, or an earlier save could have changed it already.
    data->savedDataResult = eServerResult::OK;
    // Answers the confirmation for the row directly. The first purchase brings the paid letter
    // only and lights the first circle.
    row->OnResult(K::PurchaseConfirm, eMessageBoxResult::Confirm, nullptr);
    EXPECT_EQ(Mails(user, "보석 A"), 1);
    EXPECT_EQ(Mails(user, "보석 A(보너스)"), 0);
    EXPECT_NE(data->savedDataResult, eServerResult::OK) << "a save was asked for";
    EXPECT_EQ(row->circle[0]->color(), Util::ToColor(255, 16, 16));

    row->OnResult(K::PurchaseConfirm, eMessageBoxResult::Cancel, nullptr);
    EXPECT_EQ(Mails(user, "보석 A"), 1) << "a cancelled purchase grants nothing";
    // The second confirmed purchase completes the pair, so two letters come at once: paid, then
    // paid plus bonus, three letters of 100 jewels or 300 in all. The cancelled one in between
    // adds no letter.
    row->OnResult(K::PurchaseConfirm, eMessageBoxResult::Confirm, nullptr);
    EXPECT_EQ(Mails(user, "보석 A"), 2);
    EXPECT_EQ(Mails(user, "보석 A(보너스)"), 1);
    for (const MailInfo& m : user->mailData.mailList) EXPECT_EQ(m.assetList.at(0).amount, 100);
    EXPECT_EQ(row->circle[1]->color(), Util::ToColor(255, 16, 16));
    // The full pair is shown for a moment, then both circles turn transparent and the row is ready
    // for the next 2+1 round.
    Seconds(1.1);
    EXPECT_EQ(row->circle[0]->color().a, 0.0f);
    EXPECT_EQ(row->circle[1]->color().a, 0.0f);
}

// The monthly package's 28-day wait runs from the event gift state's last purchase date, which the
// server sends with the gift dates, and the package's delivery writes that date.
TEST_F(StoreWindowTest, TheMonthlyPackageWaitsTwentyEightDaysFromTheEventGiftsDate) {
    DataManager::settedMainServer = 3;
    user->storeData.UpdateStoreData();
    // A reference into the shared gift state: dates written here are the ones the row reads, and
    // the delivery's own write shows up through it at the end.
    LastGetGiftDate& dates = EventGift::Instance()->giftInfo;
    dates.lastPurchaseDate = Util::GetAddTime(Util::Now(), -10 * 86400);  // bought 10 days ago
    ShowTab(StoreUI::CASH_TAB);
    StoreCashItem* row = store->FindStoreCashItemByOffer(ID::MonthlyPackage);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->button->isEnabled());
    EXPECT_TRUE(row->unknowItemContainer->activeSelf());
    // 28 days of waiting less the 10 already gone leave 18.
    EXPECT_EQ(Text(row->remainTimeForRepurchase), "재구매 남은 시간: 18일");

    // Exactly 28 days is the boundary, and it already counts as over. The row is then told to work
    // out its state again from the new date.
    dates.lastPurchaseDate = Util::GetAddTime(Util::Now(), -28 * 86400);
    row->UpdateMonthlyItemInfo();
    EXPECT_TRUE(row->button->isEnabled()) << "28 days on, it can be bought again";
    EXPECT_FALSE(row->unknowItemContainer->activeSelf());

    // Delivery moves the date to now, which starts a new wait of 28 days and disables the button
    // without a further refresh from the test.
    row->DoProvide(false, false, false);
    EXPECT_EQ(dates.lastPurchaseDate, Util::Now());
    EXPECT_FALSE(row->button->isEnabled()) << "the row waits again";
}

TEST_F(StoreWindowTest, APaidRandomBoxIsSavedAndAnEmptyRollOpensNoWindow) {
    DataManager::settedMainServer = 3;
    user->storeData.UpdateStoreData();
    // The progress is set before the tab is shown, because the rows are made then.
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 6000);
    ShowTab(StoreUI::CASH_TAB);
    StoreCashItem* box = store->FindStoreCashItemByOffer(ID::RandomScrollBox);
    ASSERT_TRUE(box);
    data->savedDataResult = eServerResult::OK;
    box->DoProvide(true, true, true);
    EXPECT_NE(data->savedDataResult, eServerResult::OK) << "random boxes are saved too";
    ASSERT_EQ(stack->GetCurrentMessageBoxType(), K::RandomBoxOpen);
    ASSERT_TRUE(box->retitem);
    // The roll stays in retitem after the window opens. Which of the ids 10065 to 10073 comes out
    // is left to chance, so only the range is checked.
    const int id = static_cast<int>(box->retitem->itemID);
    EXPECT_GE(id, 10065);
    EXPECT_LE(id, 10073);
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    // Lets the closing finish; otherwise the check for an active window below could still find
    // this one.
    Seconds(0.5);

    // A record that is no box rolls nothing: no window, no mail.
    const size_t mails = user->mailData.mailList.size();
    box->item = Offer(ID::CashToJewel1);
    // With true a result would open the window, with false it would be mailed. Both ways are
    // tried, since each has to cope with a roll that gives no item.
    box->GetRandomItem(true);
    EXPECT_FALSE(stack->IsActiveMessageBox());
    box->GetRandomItem(false);
    EXPECT_EQ(user->mailData.mailList.size(), mails);
}

TEST_F(StoreWindowTest, RestoreDeliversOnlyWhatItCanAndReportsOnlyThat) {
    DataManager::settedMainServer = 99;
    user->storeData.UpdateStoreData();
    ShowTab(StoreUI::CASH_TAB);
    StoreUI::AddRestorePurchase(7, "jewel2");  // granted earlier, its save still to come
    // One reply with four cases: 11 can be delivered, 12 names an unknown product, 13 names a
    // product without a row here, and 7 was granted before. Only 11 may bring a letter.
    Restore({{11, "jewel1"}, {12, "no.such.product"}, {13, "starterpackage2"}, {7, "jewel2"}});
    EXPECT_EQ(Mails(user, "보석 A"), 1);
    EXPECT_EQ(Mails(user, "보석 B"), 0) << "billing 7 was granted already";
    EXPECT_EQ(user->mailData.mailList.size(), 1u) << "nothing for an unknown product, nothing for an unlisted one";
    ASSERT_TRUE(StoreUI::restorePurchase);
    // Billing 7 was in the list before the reply and 11 joins it. Leaving 12 and 13 out matters:
    // listed as granted, they would count as done although nothing was delivered.
    const auto& list = StoreUI::restorePurchase->restorePurchaseList;
    ASSERT_EQ(list.size(), 2u) << "added to, not replaced; the undelivered ones are listed again later";
    EXPECT_EQ(list[0].billingNo, 7);
    EXPECT_EQ(list[1].billingNo, 11);
    EXPECT_EQ(stack->GetCurrentMessageBoxType(), K::SimpleOK);

    // A save's success clears what its record carried, not what was granted while it was on its way.
    StoreUI::GetRestorePurchaseJSON();
    StoreUI::AddRestorePurchase(14, "jewel3");
    // Building the JSON marked 7 and 11 as carried by that save. Billing 14 came after it, so it
    // has to stay for the next save; clearing the whole list would lose it.
    StoreUI::ClearRestorePurchase();
    ASSERT_EQ(StoreUI::restorePurchase->restorePurchaseList.size(), 1u);
    EXPECT_EQ(StoreUI::restorePurchase->restorePurchaseList[0].billingNo, 14);
}

TEST_F(StoreWindowTest, ARestoredSharedProductIsTheOfferBought) {
    DataManager::settedMainServer = 1;
    user->storeData.UpdateStoreData();
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 10001);
    ShowTab(StoreUI::CASH_TAB);
    // Both offers must have rows, as they share one store product. With only one of them listed,
    // the product name alone would decide and the test would prove nothing.
    ASSERT_TRUE(store->FindStoreCashItemByOffer(ID::BlessingJewelPackage));
    ASSERT_TRUE(store->FindStoreCashItemByOffer(ID::ReinforcedBlessingJewelPackage));
    // The product name cannot tell the two offers apart, so the billing number is tied to the
    // offer asked for. The restore below looks it up for 21 and finds nothing for 22.
    StoreUI::RememberOffer(21, static_cast<int>(ID::ReinforcedBlessingJewelPackage));
    Restore({{21, "blessingjewel1"}, {22, "blessingjewel1"}});
    ASSERT_EQ(user->mailData.mailList.size(), 2u);
    int reinforced = 0, plain = 0;
    for (const MailInfo& m : user->mailData.mailList) {
        const AssetInfoClass& a = m.assetList.at(0);
        if (a.itemID == eItemID::ReinforcedBlessingJewel && a.amount == 250) ++reinforced;
        if (a.itemID == eItemID::BlessingJewel) ++plain;
    }
    EXPECT_EQ(reinforced, 1) << "billing 21 was asked for the reinforced package";
    EXPECT_EQ(plain, 1) << "billing 22 has no record: the first listed offer of the product";
    EXPECT_EQ(Offer(ID::ReinforcedBlessingJewelPackage)->purchaseCount, 1);
    // -1 stands for no record. Dropping the record after delivery keeps the billing number from
    // naming an offer again.
    EXPECT_EQ(StoreUI::RecallOffer(21), -1) << "forgotten once delivered";
}

TEST_F(StoreWindowTest, ATabChangeThatCancelsTheRestoreSchedulesItAgain) {
    ShowTab(StoreUI::CASH_TAB);
    EXPECT_TRUE(store->inited);
    // With the waits inside ShowTab, the change back to tab 0 ends 1.4 s after the cash tab was
    // asked for, so the restore is not yet due and must not have been sent.
    Seconds(1.0);
    ShowTab(0);  // within the 2 s
    EXPECT_FALSE(store->restoreSent);
    // Longer than a full new wait of 2 s, so a restore scheduled again at the tab change has been
    // sent by now.
    Seconds(2.5);
    EXPECT_TRUE(store->restoreSent);
}

TEST_F(StoreWindowTest, RandomBoxResultsAreMailedAtOnce) {
    ItemInfo::Ptr plain = Make(eItemID::Sword, eItemQuality::A, 1, 29);
    ItemInfo::Ptr plus30 = Make(eItemID::Sword, eItemQuality::S, 1, 30);
    // The +30 item asks for a save at a count of 2, where the +29 one does not. The +29 item asks
    // for it only at 0 among the counts tried.
    EXPECT_TRUE(RandomBoxOpen::NeedsSave(*plus30, 2));
    EXPECT_FALSE(RandomBoxOpen::NeedsSave(*plain, 1));
    EXPECT_FALSE(RandomBoxOpen::NeedsSave(*plain, 2));
    EXPECT_TRUE(RandomBoxOpen::NeedsSave(*plain, 0));

    stack->Show(nullptr, K::RandomBoxOpen, plus30);
    ASSERT_EQ(user->mailData.mailList.size(), 1u) << "mailed before the player touches anything";
    const AssetInfoClass& entry = user->mailData.mailList[0].assetList.at(0);
    EXPECT_EQ(entry.itemID, eItemID::Sword);
    EXPECT_EQ(entry.reinforce, 30);
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    Seconds(0.5);

    // A fixed seed makes the rolls the same on each run; the checks below still accept the whole
    // range of each material.
    engine::Random::InitState(7);
    StoreInfo* boxC = Offer(ID::RandomMaterialBoxC);
    stack->Show(nullptr, K::RandomMaterialBoxOpen, boxC, true);
    // The sword's letter is still there, so the box adds two: 1 + 2 = 3.
    ASSERT_EQ(user->mailData.mailList.size(), 3u);
    // The order matters: the first three entries belong to the box's first letter, the last three
    // to its second. The contents are gathered in mail order and compared index by index.
    const struct {
        int item, low, high;
    } ranges[] = {{10058, 200, 499}, {10063, 50, 149}, {10059, 100, 249}, {10061, 150, 399}, {10060, 20, 59}, {10062, 30, 79}};
    std::vector<AssetInfoClass> contents;
    for (const MailInfo& m : user->mailData.mailList)
        if (m.title == "전설 랜덤 재료 박스") {
            EXPECT_EQ(m.assetList.size(), 3u);
            contents.insert(contents.end(), m.assetList.begin(), m.assetList.end());
        }
    ASSERT_EQ(contents.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(static_cast<int>(contents[i].itemID), ranges[i].item);
        EXPECT_GE(contents[i].amount, ranges[i].low);
        EXPECT_LE(contents[i].amount, ranges[i].high);
    }
}

TEST_F(StoreWindowTest, SpecialMarketBuysADaysOfferIntoMailAndLeavesTheList) {
    SpecialMarketData& market = user->specialMarketData;
    stack->Show(nullptr, K::SpecialMarket);
    Seconds(0.2);
    auto* window = stack->GetCurrentMessageBoxObject()->GetComponent<SpecialMarket>();
    ASSERT_TRUE(window);
    // Opening the window stamps the market with the current day of the fixture's clock.
    EXPECT_EQ(market.savedDay, 10);
    ASSERT_EQ(window->rows.size(), 4u);
    SpecialMarketItem* row = nullptr;
    // Cash offers go through billing, so the test needs one paid in game currency. Without a break
    // the last such row is taken.
    for (const auto& r : window->rows)
        if (r->item->needAsset != eAssetType::Cash) row = r.get();
    ASSERT_TRUE(row) << "a game-currency offer among the day's four";
    SpecialMarketInfo* offer = row->item;
    // Adds the full price to whatever is held, so the purchase cannot fail for lack of funds.
    data->UpdateAsset(offer->needAsset, static_cast<int64_t>(offer->needAmount));
    row->OnClick_Purchase();
    ASSERT_TRUE(Confirmation());
    Confirmation()->OnClick_Purchase();
    Seconds(0.5);
    EXPECT_EQ(user->mailData.mailList.size(), 1u);
    // The bought offer leaves the day's list, 4 - 1 = 3, and its id goes to the purchased list.
    // The row is hidden, not destroyed, so it can still be asked below.
    EXPECT_EQ(market.GetMarketItemList().size(), 3u);
    EXPECT_EQ(market.purchasedItemList, std::vector<int>{static_cast<int>(offer->marketItemID)});
    EXPECT_FALSE(row->gameObject()->activeSelf());
}

TEST_F(StoreWindowTest, ThePaymentProgressWindowHoldsTheGameAndItsStopComesAfterThreeMinutes) {
    engine::GameObject* spinner = engine::GameObject::Create("Spinner");
    // A spinner of the test's own, hidden at first, so that finding it active shows the window
    // switched it on.
    LoadingManager::Instance()->loading = spinner;
    spinner->SetActive(false);
    stack->Show(nullptr, K::BillingProgress);
    auto* window = stack->GetCurrentMessageBoxObject()->GetComponent<BillingProgress>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->message->text(), "결재가 진행 중 입니다.\r\n결제가 정상 종료 될때까지 이창을 닫지 마세요.");
    EXPECT_EQ(window->buttonLabel->text(), "중지");
    EXPECT_TRUE(spinner->activeSelf());
    EXPECT_TRUE(GameManager::Instance()->pause);

    // Called past the button, so the handler itself has to ignore a stop that comes too early.
    window->OnClick_Stop();  // not yet usable
    EXPECT_TRUE(stack->IsShowMessageBox(K::BillingProgress));
    // Half a second short of the 180 s, then half a second beyond it: the two waits bracket the
    // moment the button becomes usable.
    Seconds(179.5);
    EXPECT_FALSE(window->button->isEnabled());
    Seconds(1);
    EXPECT_TRUE(window->button->isEnabled());
    EXPECT_LT(window->sumTime, 1.0f);  // counted from 0 again

    // This time the press goes through the enabled button. Closing has to undo both effects of
    // opening, the spinner and the pause, or the game would stay frozen.
    window->button->OnClick();
    EXPECT_FALSE(stack->IsShowMessageBox(K::BillingProgress));
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_FALSE(GameManager::Instance()->pause);
}

TEST_F(StoreWindowTest, NoSyncWindowOverTheOpenStore) {
    MainMenu::Instance()->Init();  // the tabs take their views, as at start-up
    MainMenu::Instance()->OnClick_Quest();
    Seconds(0.2);
    // The same question is asked before, during and after the store is open, so the refusal in the
    // middle can come only from the store.
    EXPECT_TRUE(TimeManager::Instance()->CanOpenSyncToServerWindow());
    MainMenu::Instance()->OnClick_Store();  // a purchase may be under way
    Seconds(0.2);
    ASSERT_TRUE(StoreUI::IsShow());
    EXPECT_FALSE(TimeManager::Instance()->CanOpenSyncToServerWindow());
    MainMenu::Instance()->OnClick_Quest();
    Seconds(0.2);
    EXPECT_FALSE(StoreUI::IsShow());
    EXPECT_TRUE(TimeManager::Instance()->CanOpenSyncToServerWindow());
}
