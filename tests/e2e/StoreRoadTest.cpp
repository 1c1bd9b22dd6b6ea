// The store on the headless run's road, against the local game server (main server 99, group 5, current
// edition), through the game's own buttons: the free, gold and cash tabs, a purchase whose receipt reply is
// lost and comes by the restore of the next launch, a watched ad, and the world map's special market.
#include <algorithm>

#include "core/GameOption.h"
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
#include "worldmap/WorldMapUI.h"

namespace {

using ID = eStoreItemID;
constexpr int kSave = static_cast<int>(eServerAPIType::SaveUserData);
constexpr int kReceipt = static_cast<int>(eServerAPIType::VertifyBilling);
constexpr int kRestore = static_cast<int>(eServerAPIType::RequestRestorePurchase);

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
    void Press(widgets::Button* button, double after = 0.3) {
        ASSERT_TRUE(button);
        button->OnClick();
        ASSERT_TRUE(run->Play(after)) << run->failure();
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
    // The cash tab's "보석 A" row, bought through its confirmation.
    void BuyJewelA() {
        StoreCashItem* row = Store()->FindStoreCashItem(eRealStoreItemID::Jewel1);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->title->text(), "보석 A");
        Press(row->button.get());
        ASSERT_TRUE(Confirmation());
        Press(Confirmation()->button[0].get(), 0.1);
    }
    int64_t Saves() { return server.Count(kSave); }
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
    LaunchKorean();
    OpenStore();
    PressTab(4);
    ASSERT_TRUE(run->Play(2.5)) << run->failure();  // this run's restore has been asked for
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
    Press(MainMenu::Instance()->menuButton[static_cast<int>(eMainManu::WorldMap)].get(), 1.0);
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
