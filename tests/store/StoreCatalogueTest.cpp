// The store catalogue: what each tab lists by server, group, edition and progress; the prices and amounts
// that follow rules; the cooldown of free offers; purchase effects; the save form with its half-month reset.
#include <vector>

#include "player/PlayerFixture.h"
#include "server/StoreRecords.h"
#include "store/StoreData.h"
#include "store/StoreRules.h"

namespace {

using ID = eStoreItemID;

// Plain numbers let the expected lists be written as ids and make a failed comparison print
// readable values.
std::vector<int> Ints(const std::vector<eStoreItemID>& ids) {
    std::vector<int> out;
    for (eStoreItemID id : ids) out.push_back(static_cast<int>(id));
    return out;
}

}  // namespace

class StoreCatalogueTest : public PlayerTest {
protected:
    // Points at the store's own record, so a change made through it is seen by later lookups and
    // by ToJson.
    StoreInfo* Offer(ID id) { return user->storeData.GetStoreInfo(id); }
    // The offer's rules for that main server (the language stays Korean).
    StoreInfo* OfferOn(int server, ID id) {
        // UpdateInfo works out amount, price and limit from the current main server, so the server
        // is set first. It stays set after the call, and later steps of the same test run on it.
        DataManager::settedMainServer = server;
        StoreInfo* info = Offer(id);
        info->UpdateInfo();
        return info;
    }
};

TEST(StoreTabsTest, CashTabByServerGroupEditionAndStage) {
    const struct {
        const char* what;
        // In order: main server, group, whether it is the current edition, and the stage reached.
        StoreRules::Conditions c;
        std::vector<int> ids;
    } cases[] = {
        {"current edition on 99", {99, 5, true, 1}, {30, 31, 42, 73, 54, 55, 34, 35, 36, 37, 38, 39}},
        {"server 29: monthly alone, no daily B, starter B", {29, 5, false, 1}, {60, 31, 32, 42, 73, 54, 55, 34, 35, 36, 37, 38, 39}},
        {"server 28", {28, 5, false, 9000}, {60, 29, 30, 31, 32, 42, 73, 54, 55, 34, 35, 36, 37, 38, 39}},
        {"server 25 older edition at 3001", {25, 5, false, 3001}, {30, 31, 42, 73, 49, 50, 54, 55, 34, 35, 36, 37, 38, 39}},
        {"server 25 current edition at 3001", {25, 5, true, 3001}, {30, 31, 42, 73, 54, 55, 34, 35, 36, 37, 38, 39}},
        {"server 3 at 3000", {3, 1, false, 3000}, {60, 29, 30, 31, 42, 73, 49, 50, 54, 55, 34, 35, 36, 37, 38, 39}},
        {"server 3 at 5001", {3, 1, false, 5001}, {60, 29, 30, 31, 42, 73, 49, 50, 64, 66, 54, 55, 34, 35, 36, 37, 38, 39}},
        {"server 1 at 10001", {1, 1, false, 10001},
         {60, 29, 30, 31, 32, 33, 61, 42, 73, 49, 50, 64, 66, 54, 55, 34, 35, 36, 37, 38, 39}},
        {"server 20 at 10000", {20, 4, false, 10000}, {60, 29, 30, 31, 32, 33, 42, 73, 49, 50, 66, 54, 55, 34, 35, 36, 37, 38, 39}},
    };
    // The order of the ids is part of the check. Rows that differ in one condition isolate a rule:
    // server 3 gains 64 and 66 between stages 3000 and 5001, and server 25 at 3001 loses 49 and 50
    // when the edition flag is true.
    for (const auto& c : cases)
        EXPECT_EQ(Ints(StoreRules::TabIds(eStoreType::CashShop, c.c)), c.ids) << c.what;
}

TEST(StoreTabsTest, OtherTabsAndTheTicketCaps) {
    StoreRules::Conditions c;
    EXPECT_EQ(Ints(StoreRules::TabIds(eStoreType::FreeShop, c)), (std::vector<int>{0, 40, 65, 68, 1, 46, 2, 3, 4, 5}));
    EXPECT_EQ(Ints(StoreRules::TabIds(eStoreType::GoldShop, c)), (std::vector<int>{7, 8, 9, 10, 11}));
    EXPECT_EQ(Ints(StoreRules::TabIds(eStoreType::JewelShop, c)),
              (std::vector<int>{69, 70, 20, 67, 72, 45, 71, 48, 21, 22, 23, 24, 25, 26, 27, 28}));
    c.maxDungeonTicketCount = 6;
    // The PvP cap is 7 in both honour lists, so the dungeon cap going from 6 to 7 is the sole
    // difference between them and takes out id 14. DoPurchase stops raising that cap at the same
    // 7.
    c.maxPvPTicketCount = 7;
    EXPECT_EQ(Ints(StoreRules::TabIds(eStoreType::HonorShop, c)), (std::vector<int>{12, 44, 14, 47, 16, 17, 18, 19}));
    c.maxDungeonTicketCount = 7;
    EXPECT_EQ(Ints(StoreRules::TabIds(eStoreType::HonorShop, c)), (std::vector<int>{12, 44, 47, 16, 17, 18, 19}));
}

TEST(StoreRulesTest, RewardAndPriceCurves) {
    // Before initialisation both the stage and the bonus are ignored: 5000 and 0.5 would otherwise
    // pay far more than 100.
    EXPECT_EQ(StoreRules::FreeCoinGold(false, 5000, 0.5f), 100) << "before the game is initialised";
    EXPECT_EQ(StoreRules::FreeCoinGold(true, 250, 0.0f), 300);
    EXPECT_EQ(StoreRules::FreeCoinGold(true, 99, 0.0f), 100);
    // The bonus applies after the stage has been turned into hundreds: 250 gives 300, and 300 *
    // 1.05 = 315. Likewise 150 gives 200, and 200 * 1.005 = 201, where cutting off a float result
    // just below 201 would pay 200.
    EXPECT_EQ(StoreRules::FreeCoinGold(true, 250, 0.05f), 315);
    EXPECT_EQ(StoreRules::FreeCoinGold(true, 150, 0.005f), 201) << "rounded up";
    // The bonus lengthens the base of 1200 s only when the first argument is true: 1200 * 1.5 =
    // 1800.
    EXPECT_EQ(StoreRules::AdSpeed3XSeconds(true, 0.5f), 1800);
    EXPECT_EQ(StoreRules::AdSpeed3XSeconds(false, 0.5f), 1200);
    // 30 plus one for each full ten of the count, at most 40: 55 gives 30 + 5 = 35, and 500 is
    // held at 40.
    const int adJewel[][2] = {{0, 30}, {9, 30}, {10, 31}, {55, 35}, {99, 39}, {100, 40}, {500, 40}};
    for (const auto& c : adJewel) EXPECT_EQ(StoreRules::AdJewelAmount(c[0]), c[1]) << "count " << c[0];
    // Each full ten purchases add 100: a count of 19 still costs 200, and 20 costs 300. The table
    // ends at 29 because the offer is sold out at 30.
    const int blessing[][2] = {{0, 100}, {9, 100}, {10, 200}, {19, 200}, {20, 300}, {29, 300}};
    for (const auto& c : blessing) EXPECT_EQ(StoreRules::BlessingJewelHonorPrice(c[0]), c[1]) << "count " << c[0];
}

TEST_F(StoreCatalogueTest, PricesAndAmountsByServer) {
    const struct {
        int server;
        ID id;
        int returnAmount;
        float price;
        int limit;
    } cases[] = {
        {3, ID::CashToJewel1, 1500, 0, 0},  // Korean on a reward server of group 1
        {20, ID::CashToJewel1, 500, 0, 0},
        {25, ID::CashToJewel1, 100, 0, 0},
        {29, ID::CashToJewel3, 1100, 0, 0},
        {28, ID::CashToJewel6, 110000, 0, 0},
        {29, ID::BlessingJewelPackage, 100, 0, 20},
        {3, ID::BlessingJewelPackage, 300, 0, 20},
        {25, ID::BlessingJewelPackage, 100, 0, 20},
        {1, ID::IncreaseMaxCountForDungeonTicket, 1, 200, 5},
        {5, ID::IncreaseMaxCountForPvPTicket, 1, 50, 5},
        {1, ID::HonorResetTicket, 1, 200, 0},
        {5, ID::HonorResetTicket, 1, 300, 10},
        {3, ID::GoldBuff, 86400, 500, 0},
        {7, ID::GoldBuff, 86400, 300, 0},
        {3, ID::Speed3x, 86400, 500, 0},
        {7, ID::Speed3x, 86400, 200, 0},
        {99, ID::GoldToSilver1, 1000, 10, 0},
        {99, ID::ReinforcedBlessingJewelPackage, 250, 0, 40},
    };
    // The rows run on the same store records, so each UpdateInfo has to replace whatever the
    // previous server left in an offer.
    for (const auto& c : cases) {
        const StoreInfo* info = OfferOn(c.server, c.id);
        EXPECT_EQ(info->returnAmount, c.returnAmount) << "server " << c.server << " offer " << static_cast<int>(c.id);
        EXPECT_EQ(info->needAmount, c.price) << "server " << c.server << " offer " << static_cast<int>(c.id);
        EXPECT_EQ(info->maxPurchaseCount, c.limit) << "server " << c.server << " offer " << static_cast<int>(c.id);
    }
    StoreInfo* ticket = OfferOn(5, ID::IncreaseMaxCountForDungeonTicket);
    ticket->purchaseCount = 2;
    // Writing the count by hand leaves the price as it was; this call brings it to 150 for two
    // earlier purchases. DoPurchase needs no such call, as the blessing jewel test shows.
    ticket->UpdateInfo();
    EXPECT_EQ(ticket->needAmount, 150.0f);
    // Fetched through Offer, so the test does not refresh it for server 5; its last refresh was
    // the table's final row, on server 99.
    const StoreInfo* shared = Offer(ID::ReinforcedBlessingJewelPackage);
    // This offer has its own id in the catalogue but shares the real store's product with the
    // ordinary blessing package, so the product alone does not tell which of the two was bought.
    EXPECT_EQ(shared->realStoreItemID, eRealStoreItemID::BlessingJewelPackage);
    ASSERT_TRUE(shared->returnAssetInfo.has_value());
    EXPECT_EQ(shared->returnAssetInfo->itemID, eItemID::ReinforcedBlessingJewel);
    EXPECT_EQ(shared->returnAssetInfo->amount, 250);
}

TEST_F(StoreCatalogueTest, CanUseOnlyOnceMoreThanTheCooldownHasPassed) {
    StoreInfo* speed = Offer(ID::FreeSpeed2X);
    EXPECT_TRUE(speed->CanUse()) << "never used";
    EXPECT_EQ(speed->GetRemainTime(), "무료");
    speed->useTime = At(-1200);
    // The comparison is strict: at exactly 1200 s the remaining time is already zero, yet the
    // offer opens only at 1201 s. The text follows the same rule, showing zero seconds first and
    // the free label one second later.
    EXPECT_FALSE(speed->CanUse()) << "1200 s passed of 1200";
    EXPECT_EQ(speed->GetRemainTime(), "0초");
    speed->useTime = At(-1201);
    EXPECT_TRUE(speed->CanUse());
    EXPECT_EQ(speed->GetRemainTime(), "무료");

    StoreInfo* box = Offer(ID::RandomRuneB);  // a cooldown of 86400 s
    EXPECT_TRUE(box->useTime.empty());
    // This is more than a read: with no use time yet, it writes the current time into the record.
    box->GetRemainTime();
    EXPECT_EQ(box->useTime, kNow) << "a free box starts its cooldown when its row first shows it";
    // Used just now: what is left is the whole cooldown, shown in its two largest units.
    const struct {
        // 90061 s is 86400 + 3600 + 60 + 1, so the day and the hour are shown while the minute and
        // the second are dropped. A second unit of zero is left out: 3600 s gives the hour alone.
        int delay;
        const char* text;
    } texts[] = {{90061, "1일 1시"}, {86400, "1일"}, {3660, "1시 1분"}, {3600, "1시"}, {1800, "30분"}, {59, "59초"}};
    for (const auto& t : texts) {
        box->delayTime = t.delay;
        // With the use time equal to the fixed clock nothing has elapsed, so the remaining time is
        // exactly the delay under test.
        box->useTime = kNow;
        EXPECT_EQ(box->GetRemainTime(), t.text) << t.delay;
    }
    StoreInfo* ad = Offer(ID::AdvertisementJewel);
    // An offer paid for by watching an ad shows a fixed label here in place of the free one.
    EXPECT_EQ(ad->GetRemainTime(), "광고");
}

TEST_F(StoreCatalogueTest, FreeCoinPaysItsGoldAndShowsThirtyMinutes) {
    StoreInfo* coin = Offer(ID::FreeCoin);
    EXPECT_EQ(coin->returnAmount, 100) << "a new player at stage 1";
    // Stamps the use time with the fixed clock, so the whole cooldown is still ahead and the text
    // shows all of its 30 minutes.
    coin->DoUse(true);
    EXPECT_EQ(coin->useTime, kNow);
    EXPECT_EQ(coin->GetRemainTime(), "30분");
    EXPECT_FALSE(coin->CanUse());
}

TEST_F(StoreCatalogueTest, PurchasesCountAndApplyTheOffersOwnEffects) {
    StoreInfo* jewel = Offer(ID::CashToJewel3);
    jewel->DoPurchase();
    // The date belongs to the current reset period: the half-month reset empties it together with
    // purchaseCount, while totalPurchaseCount carries on.
    EXPECT_EQ(jewel->purchaseEventDate, kNow) << "the first after a reset";
    EXPECT_EQ(jewel->purchaseCount, 1);
    EXPECT_EQ(jewel->totalPurchaseCount, 1);

    save->maxDungeonTicketCount = 6;
    Offer(ID::IncreaseMaxCountForDungeonTicket)->DoPurchase();
    EXPECT_EQ(save->maxDungeonTicketCount, 7);
    Offer(ID::IncreaseMaxCountForDungeonTicket)->DoPurchase();
    // The purchase itself holds the cap, so a second one at 7 leaves the save unchanged instead of
    // reaching 8.
    EXPECT_EQ(save->maxDungeonTicketCount, 7) << "the cap stops at 7";

    save->dailyJewelPackageFinishTime = At(5 * 86400);
    Offer(ID::DailyJewelPackage)->DoPurchase();
    // Buying while a package is still running adds 30 days to its end, so the five days left are
    // not lost: 5 + 30 = 35.
    EXPECT_EQ(save->dailyJewelPackageFinishTime, At(35 * 86400));
    save->liteDailyJewelPackageFinishTime.clear();
    Offer(ID::LiteDailyJewelPackage)->DoPurchase();
    // With no end time stored, the 30 days count from now.
    EXPECT_EQ(save->liteDailyJewelPackageFinishTime, At(30 * 86400));

    StoreInfo* blessing = Offer(ID::BlessingJewel);
    for (int i = 0; i < 10; ++i) blessing->DoPurchase();
    // DoPurchase refreshes the price itself: the tenth purchase moves the count to 10 and the
    // price from 100 to 200.
    EXPECT_EQ(blessing->needAmount, 200.0f) << "the price follows the new count";
    for (int i = 0; i < 20; ++i) blessing->DoPurchase();
    EXPECT_FALSE(blessing->CanPurchase()) << "30 of 30";
}

TEST_F(StoreCatalogueTest, TheDailyPackageReplyMailsItsFirstDelivery) {
    StoreInfo* daily = Offer(ID::DailyJewelPackage);
    SetSendDailyPackageInfo reply;
    reply.needToSendReward = true;
    // Each of the first two calls lacks one condition: this one has the reward flag but an error
    // result, the next an OK result with the flag left at its default. Mail is added only when
    // both hold.
    daily->OnResult(eServerAPIType::SetSendDailyPackage, eServerResult::ERROR, reply);
    daily->OnResult(eServerAPIType::SetSendDailyPackage, eServerResult::OK, SetSendDailyPackageInfo{});
    EXPECT_TRUE(user->mailData.mailList.empty()) << "a failure and a reply without a reward add nothing";
    daily->OnResult(eServerAPIType::SetSendDailyPackage, eServerResult::OK, reply);
    ASSERT_EQ(user->mailData.mailList.size(), 1u);
    const MailInfo& mail = user->mailData.mailList.front();
    EXPECT_EQ(mail.title, "매일 보석 패키지");
    ASSERT_EQ(mail.assetList.size(), 2u);
    // The amount depends on server and language, so a change of the fixture's main server could
    // alter it.
    EXPECT_EQ(mail.assetList[0].amount, 400) << "main server 5 in Korean is a reward server";
    EXPECT_EQ(mail.assetList[1].assetType, eAssetType::HonorPoint);
    EXPECT_EQ(mail.assetList[1].amount, 20);
}

TEST_F(StoreCatalogueTest, SaveFormAndTheHalfMonthReset) {
    StoreData& store = user->storeData;
    const std::string fresh = store.ToJson();
    // Compared as raw text to pin the key names and their order in a record, which parsing alone
    // would not show.
    const std::string first = R"([{"useTime":"","purchaseCount":0,"purchaseEventDate":"","totalPurchaseCount":0},)";
    EXPECT_EQ(fresh.substr(0, first.size()), first);
    std::vector<StoreInfoClass> parsed;
    ASSERT_TRUE(codec::FromJsonText(fresh, parsed));
    EXPECT_EQ(parsed.size(), 75u);

    // Saved on the 20th (reset day 15), loaded on the 10th: the cash jewels and blessing packages start over.
    for (ID id : {ID::CashToJewel1, ID::BlessingJewelPackage, ID::ReinforcedBlessingJewelPackage, ID::StarterPackage1,
                  ID::BlessingJewel}) {
        Offer(id)->purchaseCount = 3;
        Offer(id)->totalPurchaseCount = 3;
        Offer(id)->purchaseEventDate = "2024-02-20 10:00:00";
    }
    const std::string saved = store.ToJson();
    // The reset day is kept in the player's save, not in the store's text, so it is set separately
    // here. The 20th belongs to the half starting on day 15 and the 10th to the half starting on
    // day 1; that difference triggers the reset.
    save->storeResetDay = 15;
    ASSERT_TRUE(store.SetData(saved));
    // Recording the new half is what makes the reset happen once. Without it the second load below
    // would clear the counts again.
    EXPECT_EQ(save->storeResetDay, 1);
    for (ID id : {ID::CashToJewel1, ID::BlessingJewelPackage, ID::ReinforcedBlessingJewelPackage}) {
        EXPECT_EQ(Offer(id)->purchaseCount, 0) << static_cast<int>(id);
        EXPECT_TRUE(Offer(id)->purchaseEventDate.empty());
        EXPECT_EQ(Offer(id)->totalPurchaseCount, 3);
    }
    EXPECT_EQ(Offer(ID::StarterPackage1)->purchaseCount, 3) << "the starter packages stay bought";
    EXPECT_EQ(Offer(ID::BlessingJewel)->purchaseCount, 3) << "the honour offer is not covered";
    ASSERT_TRUE(store.SetData(saved));
    EXPECT_EQ(Offer(ID::CashToJewel1)->purchaseCount, 3) << "the same day again: no second reset";

    // A shorter array restores the first records only; a text that is not such an array changes nothing.
    ASSERT_TRUE(store.SetData(R"([{"useTime":"2024-03-10 11:00:00","purchaseCount":4}])"));
    EXPECT_EQ(Offer(ID::FreeSpeed2X)->purchaseCount, 4);
    EXPECT_EQ(Offer(ID::CashToJewel1)->purchaseCount, 3);
    EXPECT_FALSE(store.SetData(R"({"not":"an array"})"));
    EXPECT_FALSE(store.SetData(R"([{"purchaseCount":"x"}])"));
    // A wrong type inside one record rejects the whole text before anything is applied, so the 4
    // restored above is still there.
    EXPECT_EQ(Offer(ID::FreeSpeed2X)->purchaseCount, 4);
    EXPECT_TRUE(store.SetData(""));
}

TEST_F(StoreCatalogueTest, TitlesOfTheOfferKinds) {
    DataManager::settedMainServer = 99;
    const struct {
        ID id;
        const char* title;
    } cases[] = {
        {ID::GoldToSilver3, "실버 100,000"},
        {ID::FreeSpeed2X, "게임속도 2배속 20분"},
        {ID::StarterPackage1, "초보자 패키지 A"},
        {ID::CashToJewel1, "보석 A"},
        {ID::RandomRuneAS1, "랜덤 상자: 룬 A~S 등급"},
        {ID::StageJump100A, "+100 스테이지 점프"},
        {ID::DailyJewelPackage, "30일간 매일 보석 패키지"},
    };
    for (const auto& c : cases) {
        // Some titles contain amounts, so the offer is brought up to date for server 99 before its
        // title is read.
        Offer(c.id)->UpdateInfo();
        EXPECT_EQ(Offer(c.id)->GetItemTitle(true), c.title) << static_cast<int>(c.id);
    }
    save->maxPvPTicketCount = 5;
    const std::string caps = Offer(ID::IncreaseMaxCountForPvPTicket)->GetItemTitle(false);
    // The title is built from the cap in the save at the time of the call, the next value being
    // one higher. The last four bytes are plain ASCII, so cutting by bytes does not split a Korean
    // character.
    EXPECT_EQ(caps.substr(caps.size() - 4), "5->6");
    EXPECT_NE(caps.find("\r\n"), std::string::npos);
    EXPECT_EQ(Offer(ID::GoldToSilver1)->GetDetail(), "");
    EXPECT_EQ(Offer(ID::RandomRuneB)->GetDetail(), "");
    // The two chances cover all outcomes, 70 + 30 = 100, and the text ends with an empty line that
    // belongs to the expected value.
    EXPECT_EQ(Offer(ID::RandomJewel2)->GetDetail(), "A 등급 획득 확율: 70%\r\nS 등급 획득 확율: 30%\r\n\r\n");
}
