// The guild gift window: the four packages, the member page with the buyer first and always ticked, the
// shares (rounded up), the choices kept per member and server key, and what a paid purchase delivers.
#include "guild/GuildGift.h"
#include "guild/GuildGiftItem.h"
#include "guild/GuildGiftMemberListItem.h"
#include "guild/GuildGiftOutbox.h"
#include "guild/GuildMenuInfo.h"
#include "guild/GuildWindowsFixture.h"
#include "core/UtilKeys.h"
#include "engine/Settings.h"
#include "phone/PlatformStore.h"
#include "server/StoreRecords.h"
#include "store/IAPManager.h"
#include "store/purchase/PurchaseConfirm.h"
#include "widgets/Button.h"
#include "widgets/Toggle.h"

namespace {

class GuildGiftTest : public GuildWindowsTest {
protected:
    void SetUp() override {
        GuildWindowsTest::SetUp();
        // Both flags are static and outlive a test, so they are reset here and again in TearDown.
        // The purchase test turns them on.
        IAPManager::m_StoreController = IAPManager::m_StoreExtensionProvider = false;
        // Main server 99 sells the packages at their base amounts (1,100 / 3,500 / 10,000 / 25,000).
        DataManager::settedMainServer = 99;
        user->storeData.UpdateStoreData();
        // This stored setting is separate from settedMainServer above. It decides the server key
        // under which the member choices are kept, as the test that switches it to 98 shows.
        engine::Settings::SetInt("MainServer", 99);
        user->userSaveData.nickName = "Me";
        // The fixture already brings Me (77), Second (78) and Third (79). This fourth member makes
        // the shares divide by two, three and four.
        guild().guildMemerList.push_back(Member(80, "Fourth"));
    }
    void TearDown() override {
        IAPManager::m_StoreController = IAPManager::m_StoreExtensionProvider = false;
        GuildWindowsTest::TearDown();
    }
    GuildGift* Open() {
        stack->Show(nullptr, eMessageBoxType::GuildGift);
        Seconds(0.2);  // the rows come 0.1 s after
        return stack->GetPopupObject(eMessageBoxType::GuildGift)->GetComponent<GuildGift>();
    }
    // Chooses the package of that position and waits for the member page.
    void Choose(GuildGift* w, size_t position) {
        // A failed ASSERT leaves only this helper, not the calling test, but it keeps the index
        // below from running past the list.
        ASSERT_GT(w->giftList.size(), position);
        w->giftList[position]->OnClick_Select();
        Seconds(0.2);
    }
    // The amounts follow the row order, so the buyer's share comes first and an unticked member
    // gives 0.
    static std::vector<int> Shares(const GuildGift* w) {
        std::vector<int> out;
        for (const auto& row : w->memberList) out.push_back(row->GetAmount());
        return out;
    }
    // The tap goes through the button and does not set the row directly, so a disabled button
    // blocks it as it would for a player.
    static void Tap(GuildGiftMemberListItem* row) { row->toggleButton->OnClick(); }
    // The key is put together at each call from the current server key, so the same member gives a
    // different key once the main server setting changes.
    static std::string Key(int userNo) { return "GuildGift" + Util::GetServerKey() + std::to_string(userNo); }
};

TEST_F(GuildGiftTest, TheGiftPageListsTheFourJewelPackagesAndTheMemberPageTheBuyerFirst) {
    GuildGift* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Text(w->title), "길드 선물");
    EXPECT_EQ(Text(w->info), "선물을 선택해주세요.");
    EXPECT_FALSE(w->backContainer->activeSelf());
    std::vector<std::string> titles;
    for (const auto& row : w->giftList) titles.push_back(Text(row->title));
    EXPECT_EQ(titles, (std::vector<std::string>{"보석 1", "보석 2", "보석 3", "보석 4"}));
    // rfind with position 0 tests whether the text starts with the prefix. The price that follows
    // is left out of the comparison.
    EXPECT_EQ(Text(w->giftList[0]->desc).rfind("구매량: 보석 1,100\r\n가격: ", 0), 0u) << Text(w->giftList[0]->desc);
    EXPECT_EQ(Text(w->giftList[3]->desc).rfind("구매량: 보석 25,000\r\n", 0), 0u);

    // The list is replaced while the window is already open, with the buyer in the middle. The
    // member page must therefore read the record when a package is chosen and move the buyer to
    // the front itself.
    guild().guildMemerList = {Member(78, "Second"), Member(77, "Me"), Member(79, "Third")};
    Choose(w, 0);
    EXPECT_EQ(Text(w->info), "선물할 길드원을 선택해주세요.");
    EXPECT_TRUE(w->backContainer->activeSelf());
    EXPECT_EQ(Text(w->amount), "1,100");
    EXPECT_EQ(Text(w->purchaseLabel), "구매량: ");
    std::vector<std::string> names;
    for (const auto& row : w->memberList) names.push_back(Text(row->title));
    EXPECT_EQ(names, (std::vector<std::string>{"Me", "Second", "Third"})) << "the buyer first, the others in record order";
    EXPECT_TRUE(w->memberList[0]->IsSelected());
    EXPECT_FALSE(w->memberList[0]->toggleButton->isEnabled());
    // The buyer's toggle is disabled, so this tap has to change neither the tick nor the shares.
    Tap(w->memberList[0].get());
    EXPECT_TRUE(w->memberList[0]->IsSelected()) << "the buyer cannot be unticked";
    EXPECT_EQ(Shares(w), (std::vector<int>{1100, 0, 0})) << "only the buyer: the whole package";

    // Going back builds the gift page again, so its four rows must be present after the same short
    // wait.
    w->OnClick_Back();
    Seconds(0.2);
    EXPECT_FALSE(w->backContainer->activeSelf());
    EXPECT_EQ(w->giftList.size(), 4u);
}

TEST_F(GuildGiftTest, SharesAreRoundedUpForEveryTickedMemberAndSelectAllLeavesTheBuyerTicked) {
    GuildGift* w = Open();
    Choose(w, 0);  // 1,100 jewels; members Me, Second, Third, Fourth
    ASSERT_EQ(w->memberList.size(), 4u);
    Tap(w->memberList[1].get());
    // 1,100 / 2 divides evenly, so nothing is rounded here.
    EXPECT_EQ(Shares(w), (std::vector<int>{550, 550, 0, 0}));
    EXPECT_EQ(Text(w->memberList[1]->assetAmount), "550");
    Tap(w->memberList[3].get());
    // 1,100 / 3 is 366.67, rounded up to 367 for each ticked member. The unticked third row stays
    // at 0 and does not count in the divisor.
    EXPECT_EQ(Shares(w), (std::vector<int>{367, 367, 0, 367})) << "1,100 for three: 1,101 in all";

    // One button does both: the first press ticks the whole list (1,100 / 4 = 275) and the second
    // unticks it again except for the buyer, who then gets the full 1,100.
    w->selectAll->OnClick();  // on
    EXPECT_EQ(Shares(w), (std::vector<int>{275, 275, 275, 275}));
    w->selectAll->OnClick();  // off
    EXPECT_TRUE(w->memberList[0]->IsSelected());
    EXPECT_FALSE(w->memberList[1]->IsSelected());
    EXPECT_EQ(Shares(w), (std::vector<int>{1100, 0, 0, 0}));

    w->OnClick_Back();
    Seconds(0.2);
    Choose(w, 3);  // 25,000 for all four, then for three
    // The member page was built anew for the larger package, and a single press is again enough to
    // tick all four: 25,000 / 4 = 6,250.
    w->selectAll->OnClick();
    EXPECT_EQ(Shares(w), (std::vector<int>{6250, 6250, 6250, 6250}));
    Tap(w->memberList[2].get());
    // 25,000 / 3 is 8,333.33, rounded up to 8,334, so the three shares add up to 25,002.
    EXPECT_EQ(Shares(w), (std::vector<int>{8334, 8334, 0, 8334}));
    EXPECT_EQ(Text(w->memberList[0]->assetAmount), "8,334");
}

TEST_F(GuildGiftTest, AMemberStartsAsTickedAtTheLastGiftOfThisServerKeyAndANewOneUnticked) {
    // A stored 1 means ticked and 0 unticked. Member 80 gets no key at all, which must act like
    // unticked.
    engine::Settings::SetInt(Key(78), 1);
    engine::Settings::SetInt(Key(79), 0);
    GuildGift* w = Open();
    Choose(w, 0);
    EXPECT_TRUE(w->memberList[1]->IsSelected()) << "ticked last time";
    EXPECT_FALSE(w->memberList[2]->IsSelected()) << "unticked last time";
    EXPECT_FALSE(w->memberList[3]->IsSelected()) << "never seen";
    EXPECT_EQ(Shares(w), (std::vector<int>{550, 550, 0, 0}));
    stack->CloseAll();

    // The 1 stored for member 78 belongs to the key of server 99. Under 98 there is no entry, so
    // the same member starts unticked.
    engine::Settings::SetInt("MainServer", 98);  // another main server keeps its own choices
    w = Open();
    Choose(w, 0);
    EXPECT_FALSE(w->memberList[1]->IsSelected());
}

TEST_F(GuildGiftTest, TheInfoTabsGiftButtonOpensTheWindow) {
    WorldMapGuild::Show(1);
    Seconds(0.2);
    WorldMapGuild::Live()->guildMenuInfo->OnClick_Gift();
    EXPECT_EQ(stack->GetCurrentMessageBoxType(), eMessageBoxType::GuildGift);
    // An empty toast shows that the button opened the window without reporting an error.
    EXPECT_EQ(WorldMapToastText(), "");
}

TEST_F(GuildGiftTest, APaidPurchaseMailsTheBuyersShareKeepsTheChoicesAndKeepsAFailedGiftToSendAgain) {
    // Third starts ticked and Second does not. The taps below reverse both, so the values saved
    // after the payment can be told apart from the starting ones.
    engine::Settings::SetInt(Key(79), 1);
    GuildGift* w = Open();
    Choose(w, 0);
    Tap(w->memberList[1].get());  // Second on
    Tap(w->memberList[2].get());  // Third, ticked last time, off
    ASSERT_EQ(Shares(w), (std::vector<int>{550, 550, 0, 0}));

    // The store is up; the server's billing numbers and the receipt checks are the answers fed below.
    phone::PlatformStore::Initialize({IAPManager::StoreIDToProductID(eRealStoreItemID::Jewel3)}, {});
    Seconds(0.1);
    // The flags are set by hand so that the purchase code treats the store as ready.
    IAPManager::m_StoreController = IAPManager::m_StoreExtensionProvider = true;
    // Runs one purchase up to the platform store: it presses the buy button, takes the
    // confirmation now on top and feeds it a billing reply with the given number. The caller then
    // decides how the store answers.
    auto pay = [&](int billingNo) {
        w->OnClick_Billing();
        auto* confirm = stack->GetCurrentMessageBoxObject()->GetComponent<PurchaseConfirm>();
        BillingInfoClass billing;
        billing.billingNo = billingNo;
        confirm->OnResult(eServerAPIType::RequestBilling, eServerResult::OK, std::any(billing));
        return confirm;
    };

    // Cancelled on the platform store: nothing delivered, the member page stays.
    PurchaseConfirm* confirm = pay(40);
    EXPECT_EQ(Text(confirm->content), "보석 1을 구입할까요?");
    confirm->OnResult(eRealStoreItemID::Jewel3, eStorePurchaseResult::Cancelled);
    // The confirmation has closed by itself and the gift window is on top again with its ticks
    // intact, so the player can try once more.
    EXPECT_EQ(stack->GetCurrentMessageBoxType(), eMessageBoxType::GuildGift);
    EXPECT_TRUE(user->mailData.mailList.empty());
    EXPECT_EQ(Shares(w), (std::vector<int>{550, 550, 0, 0}));

    // Paid (billing 41): the confirmation closes with Confirm and the window shares that purchase.
    Seconds(2.1);  // the confirmation's press guard
    confirm = pay(41);
    // After the billing reply the confirmation must still be open, because only the store's result
    // may end it.
    ASSERT_EQ(stack->GetCurrentMessageBoxType(), eMessageBoxType::PurchaseConfirm) << "paying";
    confirm->OnResult(eRealStoreItemID::Jewel3, eStorePurchaseResult::Purchased);
    // The buyer gets one mail with their share of 550, not the whole 1,100. The cancelled purchase
    // before it added none.
    ASSERT_EQ(user->mailData.mailList.size(), 1u);
    const MailInfo& mail = user->mailData.mailList[0];
    EXPECT_EQ(mail.title, "선물(Me)");
    ASSERT_EQ(mail.assetList.size(), 1u);
    EXPECT_EQ(mail.assetList[0].assetType, eAssetType::Jewel);
    EXPECT_EQ(mail.assetList[0].amount, 550);
    // The default of -1 tells a missing key from a stored 0. Each member row other than the
    // buyer's is written, so 80 gets a 0 although it was never touched.
    EXPECT_EQ(engine::Settings::GetInt(Key(78), -1), 1);
    EXPECT_EQ(engine::Settings::GetInt(Key(79), -1), 0);
    EXPECT_EQ(engine::Settings::GetInt(Key(80), -1), 0);
    EXPECT_FALSE(engine::Settings::HasKey(Key(77))) << "the buyer's own row keeps nothing";

    // No connection here: the gift fails, the window closes with the error toast, the gift stays kept.
    EXPECT_FALSE(stack->IsActiveMessageBox()) << codec::EnumName(stack->GetCurrentMessageBoxType());
    EXPECT_EQ(WorldMapToastText(), "에러가 발생했습니다.");
    const auto kept = GuildGiftOutbox::Instance()->GetPending();
    // Only the paid purchase is waiting; billing 40 was cancelled and left no entry.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].billingNo, 41);
    ASSERT_TRUE(kept[0].sendGuildGiftList.has_value());
    // The list to send holds just Second. The buyer's share went out by mail, and members with no
    // tick are left out.
    ASSERT_EQ(kept[0].sendGuildGiftList->size(), 1u);
    EXPECT_EQ(kept[0].sendGuildGiftList->at(0).userNo, 78);
    EXPECT_EQ(kept[0].sendGuildGiftList->at(0).amount, 550);
    EXPECT_EQ(user->mailData.mailList.size(), 1u) << "the buyer's mail stays";
}

}  // namespace
