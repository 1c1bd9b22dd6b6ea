// The store on the headless run's road, against the local game server (main server 99, group 5, current
// edition), through the game's own buttons: the free, gold and cash tabs, a purchase whose receipt reply is
// lost and comes by the restore of the next launch, a paid purchase in flight against the back key and the
// windows opened over it, a purchase handed over after a crash, a watched ad, and the world map's special
// market.
#include <algorithm>

#include "core/DeviceManager.h"
#include "core/GameOption.h"
#include "engine/Input.h"
#include "core/MainMenu.h"
#include "e2e/LaunchFixture.h"
#include "phone/PlatformStore.h"
#include "store/StoreCashItem.h"
#include "store/StoreItem.h"
#include "store/StoreUI.h"
#include "store/purchase/PurchaseConfirm.h"
#include "store/ui/SpecialMarket.h"
#include "store/ui/SpecialMarketItem.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Finger.h"
#include "widgets/ScrollView.h"
#include "widgets/TouchBox.h"
#include "worldmap/WorldMapUI.h"

namespace {

using ID = eStoreItemID;
constexpr int kSaveRequest = static_cast<int>(eServerAPIType::SaveUserData);
constexpr int kReceipt = static_cast<int>(eServerAPIType::VertifyBilling);
constexpr int kRestore = static_cast<int>(eServerAPIType::RequestRestorePurchase);
constexpr int kBilling = static_cast<int>(eServerAPIType::RequestBilling);

int Mails(const std::string& title) {
    const UserData* u = DataManager::Instance()->userData.get();
    return static_cast<int>(std::count_if(u->mailData.mailList.begin(), u->mailData.mailList.end(),
                                          [&](const MailInfo& m) { return m.title == title; }));
}

}  // namespace

class StoreRoad : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        wallLimitSeconds = 60;
    }
    // To the loaded game, in Korean from here on (the texts are their keys; the option is kept for the
    // launches after this one).
    void LaunchKorean() {
        LaunchToGame();
        GameOption::SetOptionValue(eOptionType::GameLanguage, 1);
        HoldTheLadder();
    }
    static StoreUI* Store() { return StoreUI::Current(); }
    static MessageBoxManager* Stack() { return MessageBoxManager::Instance(); }
    // A touch on the button's middle, as a finger's, its list dragged first until the button shows; then
    // `after` seconds of play.
    void Press(widgets::Button* button, double after = 0.3) {
        ASSERT_TRUE(button);
        DragIntoView(button->gameObject());
        TouchExpectingIt(button->gameObject());
        ASSERT_TRUE(run->Play(after)) << run->failure();
    }
    // A row's control that its list has scrolled out: the list dragged towards it, 300 pixels a drag, from
    // a control of another row that a touch reaches.
    void DragIntoView(engine::GameObject* control) {
        using widgets::Finger;
        engine::GameObject* row = control->parent();
        engine::GameObject* grid = row ? row->parent() : nullptr;
        if (!grid || !control->GetComponentInParent<widgets::ScrollView>()) return;
        for (int drags = 0; drags < 8; ++drags) {
            const widgets::eTouchOutcome now = Finger::Check(control);
            if (now != widgets::eTouchOutcome::Covered && now != widgets::eTouchOutcome::OffScreen) return;
            engine::GameObject* start = nullptr;
            for (engine::GameObject* other : grid->children())
                for (widgets::TouchBox* box : other->GetComponentsInChildren<widgets::TouchBox>())
                    if (!start && Finger::Check(box->gameObject()) == widgets::eTouchOutcome::Reached) start = box->gameObject();
            if (!start) return;
            const engine::Vector2 from = *Finger::Middle(start);
            const float step = Finger::Middle(control)->y < from.y ? 30.0f : -30.0f;  // up shows the rows below
            engine::Input::InjectPointerDown(from);
            for (int i = 1; i <= 10; ++i) {
                ASSERT_TRUE(run->Play(1.0 / 60)) << run->failure();
                engine::Input::InjectPointerMove({from.x, from.y + step * static_cast<float>(i)});
            }
            ASSERT_TRUE(run->Play(1.0 / 60)) << run->failure();
            engine::Input::InjectPointerUp({from.x, from.y + step * 10});
            ASSERT_TRUE(run->Play(0.5)) << run->failure();
        }
    }
    void OpenStore() { Press(MainMenu::Instance()->menuButton[static_cast<int>(eMainManu::Store)].get()); }
    void PressTab(int tab) { Press(Store()->tabButton[tab].get()); }
    static StoreItem* Row(ID id) {
        for (const auto& ref : Store()->storeItem)
            if (StoreItem* r = ref.get(); r && r->item && r->item->storeItemID == id) return r;
        return nullptr;
    }
    static PurchaseConfirm* Confirmation() {
        if (Stack()->GetCurrentMessageBoxType() != eMessageBoxType::PurchaseConfirm) return nullptr;
        return Stack()->GetCurrentMessageBoxObject()->GetComponent<PurchaseConfirm>();
    }
    // The loaded game's store on its cash tab, this run's restore asked for.
    void OpenCashTab() {
        LaunchKorean();
        OpenStore();
        PressTab(4);
        ASSERT_TRUE(run->Play(2.5)) << run->failure();
    }
    // The cash tab's "보석 A" row, bought through its confirmation.
    void BuyJewelA() {
        StoreCashItem* row = Store()->FindStoreCashItem(eRealStoreItemID::Jewel1);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->title->text(), "보석 A");
        Press(row->button.get());
        ASSERT_TRUE(Confirmation());
        Press(Confirmation()->button[0].get(), 0.1);
    }
    int64_t Saves() { return server.Count(kSaveRequest); }
    static PurchaseConfirm* Dialog() {
        return Stack()->GetPopupObject(eMessageBoxType::PurchaseConfirm)->GetComponent<PurchaseConfirm>();
    }
    void BackKey() {
        DeviceManager::Instance()->canClose = true;  // past the key's cooldown
        engine::Input::InjectBackKey();
        ASSERT_TRUE(run->Play(1.0 / 60)) << run->failure();
    }
    // Presses the cash row of Jewel1 and its dialog's buy button, without playing on.
    void StartJewelA() {
        StoreCashItem* row = Store()->FindStoreCashItem(eRealStoreItemID::Jewel1);
        ASSERT_TRUE(row);
        Press(row->button.get(), 1.0 / 60);
        ASSERT_TRUE(Confirmation());
        ASSERT_TRUE(run->Play(1.0 / 60)) << run->failure();  // the window's touch layer comes a frame later
        TouchExpectingIt(Confirmation()->button[0]->gameObject());
    }
    bool Paying() { return !Dialog()->button[0]->isEnabled(); }
};

TEST_F(StoreRoad, FreeGoldAndCashTabsThroughTheirButtons) {
    LaunchKorean();
    OpenStore();
    ASSERT_TRUE(Store());
    EXPECT_TRUE(Store()->main->activeSelf());
    EXPECT_EQ(Store()->tabIndex, 0) << "a new player's store opens on the free tab";

    StoreItem* coin = Row(ID::FreeCoin);
    ASSERT_TRUE(coin);
    const int64_t gold = data()->GetAssetAmount(eAssetType::Gold);
    Press(coin->button.get(), 0.1);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Gold), gold + 100);
    EXPECT_EQ(coin->cashAmount->text(), "30분");

    PressTab(1);
    StoreItem* silverRow = Row(ID::GoldToSilver1);
    ASSERT_TRUE(silverRow);
    const int64_t silver = data()->GetAssetAmount(eAssetType::Silver);
    Press(silverRow->button.get());
    ASSERT_TRUE(Confirmation()) << "priced offers ask first";
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Silver), silver);
    Press(Confirmation()->button[0].get(), 0.5);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Gold), gold + 90);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Silver), silver + 1000);

    PressTab(4);
    const int64_t savesBefore = Saves();
    BuyJewelA();
    ASSERT_TRUE(PlayUntil([&] { return Mails("보석 A") == 1 && Saves() > savesBefore; }, 10)) << log;
    EXPECT_EQ(Mails("보석 A(보너스)"), 0);
    ASSERT_TRUE(PlayUntil([&] { return data()->savedDataResult == eServerResult::OK; }, 5));
    const int64_t savesAfterFirst = Saves();
    ASSERT_TRUE(run->Play(2.5)) << run->failure();  // the confirmation's press guard
    BuyJewelA();
    ASSERT_TRUE(PlayUntil([&] { return Mails("보석 A(보너스)") == 1 && Saves() > savesAfterFirst; }, 10)) << log;
    EXPECT_EQ(Mails("보석 A"), 2);
    for (const MailInfo& m : user()->mailData.mailList)
        if (m.title.rfind("보석 A", 0) == 0) {
            EXPECT_EQ(m.assetList.at(0).amount, 100);
        }
}

TEST_F(StoreRoad, APurchaseWhoseReceiptReplyIsLostComesOnceByTheNextLaunchsRestore) {
    OpenCashTab();
    server.SetFault(kReceipt, {devserver::FaultKind::Empty});
    BuyJewelA();
    // No verdict: the connection popup takes over, where the run stops; the money is taken, nothing granted.
    EXPECT_FALSE(run->Play(10)) << "the connection popup stops the run";
    EXPECT_NE(run->failure().find("system popup ErrorConnectToServer"), std::string::npos) << run->failure();
    EXPECT_EQ(server.Count(kReceipt), 1);
    ASSERT_EQ(phone::PlatformStore::PendingPurchases().size(), 1u) << "the store keeps the unconfirmed purchase";
    EXPECT_EQ(Mails("보석 A"), 0) << "no verdict reached the phone";
    server.ClearFaults();

    // The process ends; the next launch restores the purchase once and saves the grant.
    LaunchKorean();
    ASSERT_TRUE(PlayUntil([&] { return Mails("보석 A") == 1; }, 15))
        << "mails " << user()->mailData.mailList.size() << ", restores asked " << server.Count(kRestore) << ", receipts "
        << server.Count(kReceipt) << "\n" << log;
    ASSERT_TRUE(PlayUntil(
        [&] {
            return data()->savedDataResult == eServerResult::OK &&
                   (!StoreUI::restorePurchase || StoreUI::restorePurchase->restorePurchaseList.empty());
        },
        10))
        << "the grant went out with a stored save: saves " << Saves() << ", result " << codec::EnumName(data()->savedDataResult)
        << ", listed " << (StoreUI::restorePurchase ? StoreUI::restorePurchase->restorePurchaseList.size() : 0u) << ", "
        << run->failure();
    EXPECT_EQ(server.Count(kReceipt), 2) << "the store handed the purchase again and its check went again";
    EXPECT_TRUE(phone::PlatformStore::PendingPurchases().empty()) << "confirmed once the server judged it";
    ASSERT_TRUE(run->Quit()) << run->failure();

    LaunchKorean();
    ASSERT_TRUE(run->Play(6)) << run->failure();
    EXPECT_EQ(Mails("보석 A"), 1) << "not again";
}

// Money on its way: the back key cannot drop the purchase, and the verdict delivers the goods to the row
// whichever window is on top by then, which is neither closed nor confirmed. A row rebuilt meanwhile
// leaves the verified purchase to the restore, asked again at once, which delivers it once.
TEST_F(StoreRoad, APaidPurchaseInFlightIsDeliveredWhateverWindowIsOnTop) {
    OpenCashTab();
    StartJewelA();
    BackKey();  // while the billing number is asked for
    ASSERT_TRUE(Confirmation()) << "the back key left the purchase";
    ASSERT_TRUE(PlayUntil([&] { return Paying(); }, 5, 1.0 / 60)) << log;
    BackKey();  // while the store takes the payment
    ASSERT_TRUE(Confirmation()) << "the back key left the purchase";
    Stack()->Show(nullptr, eMessageBoxType::SimpleOK, "other");  // a window the game raises itself, no control
    ASSERT_TRUE(PlayUntil([&] { return Mails("보석 A") == 1; }, 10, 1.0 / 60)) << log;
    EXPECT_EQ(Stack()->GetCurrentMessageBoxType(), eMessageBoxType::SimpleOK) << "the window over the dialog stays";
    ASSERT_TRUE(PlayUntil([&] { return data()->savedDataResult == eServerResult::OK; }, 5)) << log;
    Stack()->CloseAll();

    // The second: the cash rows are rebuilt while it pays, so its verdict finds no row to deliver it.
    ASSERT_TRUE(run->Play(2.5)) << run->failure();  // the dialog's press guard
    const int64_t restores = server.Count(kRestore);
    StartJewelA();
    ASSERT_TRUE(PlayUntil([&] { return Paying(); }, 5, 1.0 / 60)) << log;
    // The dialog covers the tabs, so no touch reaches them: their handlers stand in for a rebuild of the rows.
    Store()->tabButton[0]->OnClick();
    Store()->tabButton[4]->OnClick();
    ASSERT_TRUE(PlayUntil([&] { return Mails("보석 A") == 2; }, 10)) << log;
    EXPECT_EQ(Mails("보석 A(보너스)"), 1) << "the second purchase's 2+1 bonus";
    EXPECT_EQ(server.Count(kRestore), restores + 1) << "delivered by the restore asked again";
    ASSERT_TRUE(PlayUntil([&] { return data()->savedDataResult == eServerResult::OK; }, 5)) << log;
    ASSERT_TRUE(run->Play(3)) << run->failure();
    EXPECT_EQ(Mails("보석 A"), 2) << "once";
}

// The app died between the payment and its processing: the store hands the purchase over at the next start
// without its pending key. It is checked under the billing it was bought with, and the restore brings it.
TEST_F(StoreRoad, APurchaseHandedOverWithoutItsPendingKeyComesByTheRestore) {
    OpenCashTab();
    phone::PlatformStore::SetPurchaseOutcome(phone::Outcome{phone::Result::Succeed, 1000000});  // not in this run
    StartJewelA();
    ASSERT_TRUE(PlayUntil([&] { return Paying(); }, 5, 1.0 / 60)) << log;
    EXPECT_EQ(server.Count(kBilling), 1);

    phone::StorePurchase bought;  // what the store completed meanwhile
    bought.product.storeId = "jewel1";
    bought.transactionId = "T-after-the-crash";
    bought.receipt = R"({"store":"standin","productId":"jewel1","transactionId":"T-after-the-crash","purchaseToken":"t"})";
    phone::PlatformStore::HoldPending({bought});
    LaunchKorean();
    ASSERT_TRUE(PlayUntil([&] { return Mails("보석 A") == 1; }, 15))
        << "receipts " << server.Count(kReceipt) << ", restores " << server.Count(kRestore) << "\n" << log;
    EXPECT_TRUE(phone::PlatformStore::PendingPurchases().empty()) << "confirmed once the server passed it";
    EXPECT_EQ(server.Count(kReceipt), 1);
    ASSERT_TRUE(PlayUntil([&] { return data()->savedDataResult == eServerResult::OK; }, 5)) << log;
    ASSERT_TRUE(run->Play(3)) << run->failure();
    EXPECT_EQ(Mails("보석 A"), 1) << "once";
}

TEST_F(StoreRoad, AWatchedJewelAdPaysThirtyJewelsOnce) {
    LaunchKorean();
    OpenStore();
    StoreItem* ad = Row(ID::AdvertisementJewel);
    ASSERT_TRUE(ad);
    const int64_t jewels = data()->GetAssetAmount(eAssetType::Jewel);
    Press(ad->button.get(), 0.1);
    ASSERT_TRUE(PlayUntil([&] { return data()->GetAssetAmount(eAssetType::Jewel) > jewels; }, 10)) << log;
    ASSERT_TRUE(run->Play(3)) << run->failure();
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), jewels + 30);
    EXPECT_FALSE(ad->item->CanUse()) << "the offer cools down";
}

TEST_F(StoreRoad, TheWorldMapsSpecialMarketButtonBuysADaysOfferIntoMail) {
    LaunchKorean();
    // The map's first opening after the launch leaves its menu bar's layer untaken (the spinner gives back
    // the main screen's mask); the tab touched again after another takes it.
    for (eMainManu tab : {eMainManu::WorldMap, eMainManu::Hero, eMainManu::WorldMap})
        Press(MainMenu::Instance()->menuButton[static_cast<int>(tab)].get(), 1.0);
    WorldMapUI* map = WorldMapUI::Current();
    ASSERT_TRUE(map);
    Press(map->menuContainer->FindChild("SpecialMarket")->GetComponent<widgets::Button>(), 0.3);
    ASSERT_EQ(Stack()->GetCurrentMessageBoxType(), eMessageBoxType::SpecialMarket);
    auto* market = Stack()->GetCurrentMessageBoxObject()->GetComponent<SpecialMarket>();
    ASSERT_TRUE(market);
    ASSERT_EQ(market->rows.size(), 4u);
    SpecialMarketItem* row = market->rows[0].get();
    SpecialMarketInfo* offer = row->item;
    ASSERT_NE(offer->needAsset, eAssetType::Cash) << "group 5 has no paid offer";
    data()->UpdateAsset(offer->needAsset, static_cast<int64_t>(offer->needAmount));
    const int64_t before = data()->GetAssetAmount(offer->needAsset);
    const size_t mails = user()->mailData.mailList.size();
    Press(row->button.get());
    ASSERT_TRUE(Confirmation());
    Press(Confirmation()->button[0].get(), 0.5);
    EXPECT_EQ(data()->GetAssetAmount(offer->needAsset), before - static_cast<int64_t>(offer->needAmount));
    ASSERT_EQ(user()->mailData.mailList.size(), mails + 1);
    EXPECT_EQ(user()->specialMarketData.GetMarketItemList().size(), 3u);
    EXPECT_FALSE(row->gameObject()->activeSelf());
}
