// The six region mines: opening, waiting materials, experience and levels, draws and their mail, the save
// part's load rules and the hellfire refund.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Random.h"
#include "player/PlayerFixture.h"
#include "worldmap/IceKingdomMineData.h"

namespace {

class RegionMineTest : public PlayerTest {
protected:
    IceKingdomMineData& part() { return user->iceKingdomMineData; }
    IceKingdomMineInfo& Mine(int n) { return *part().GetMine(n); }
    // Opened `minutes` ago with `miners` miners.
    IceKingdomMineInfo& OpenFor(int n, int minutes, int miners = 1) {
        IceKingdomMineInfo& m = Mine(n);
        m.SetOpenMine();
        if (miners == 2) m.AddMiner();
        m.lastGetDate = At(-60 * int64_t{minutes});
        return m;
    }
    std::vector<const MailInfo*> Mails(const std::string& title) const {
        std::vector<const MailInfo*> list;
        for (const MailInfo& m : user->mailData.mailList)
            if (m.title == title) list.push_back(&m);
        return list;
    }
};

TEST_F(RegionMineTest, AFreshPartHasSixClosedMinesWithoutMiners) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Mine(n).mineLevel, n);
        EXPECT_FALSE(Mine(n).IsOpenMine());
        EXPECT_EQ(Mine(n).GetLevel(), 1);
        EXPECT_EQ(Mine(n).GetAllocatedMinerCount(), 0);
        EXPECT_EQ(Mine(n).CanGetMiningItemCount(), 0);
        EXPECT_TRUE(Mine(n).IsFull());  // no miner, no room
    }
    EXPECT_EQ(part().GetMine(0), nullptr);
    EXPECT_EQ(part().GetMine(7), nullptr);
    EXPECT_EQ(Mine(5).GetMineTitle(), "광산 2");
    const std::pair<int, int> prices[] = {{1, 500}, {2, 1000}, {3, 2000}, {4, 1000}, {5, 2000}, {6, 4000}};
    for (auto [n, price] : prices) {
        EXPECT_EQ(Mine(n).GetNeedForJewelAmountForAddMiner(), price);
        EXPECT_EQ(Mine(n).GetNeedForHonorAmountForAddMiner(), price);
    }
}

TEST_F(RegionMineTest, WaitingMaterialsFollowTheClockUpToTheStore) {
    struct Case {
        int minutes, miners;
        int waiting;
        bool full;
    };
    const Case cases[] = {
        {121, 1, 2, false}, {59, 1, 0, false}, {50 * 60, 1, 48, true},
        {50 * 60, 2, 96, true}, {47 * 60, 2, 94, false}, {-30, 1, 0, false},  // a date in the future: no time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minutes << " min, " << c.miners);
        IceKingdomMineData fresh;
        IceKingdomMineInfo& m = *fresh.GetMine(1);
        m.SetOpenMine();
        if (c.miners == 2) m.AddMiner();
        m.lastGetDate = At(-60 * int64_t{c.minutes});
        EXPECT_EQ(m.CanGetMiningItemCount(), c.waiting);
        EXPECT_EQ(m.IsFull(), c.full);
        EXPECT_EQ(m.GetCurrentMaximumStoreCount(), 48 * c.miners);
    }
    // The material in progress: minutes and per cent of the current period (60 minutes at level 1).
    IceKingdomMineInfo& m = OpenFor(1, 121);
    EXPECT_EQ(m.GetCurrentMiningMin(), 1);
    EXPECT_EQ(m.GetCurrentMiningPercentage(), 2);  // ceil(1.6666666)
    m.lastGetDate = At(30 * 60);                   // in the future: nothing in progress, never negative
    EXPECT_EQ(m.GetCurrentMiningMin(), 0);
    EXPECT_EQ(m.GetCurrentMiningPercentage(), 0);
    EXPECT_FALSE(m.GetMiningItem(true));
    m.lastGetDate = At(-50 * 3600);
    EXPECT_EQ(m.GetCurrentMiningPercentage(), 0);  // full
}

TEST_F(RegionMineTest, ExperienceLevelsAndThePeriodTheyShorten) {
    struct Case {
        int mine, exp, level, period, current, need;
    };
    const Case cases[] = {
        {1, 0, 1, 60, 0, 15},       {1, 20, 2, 59, 5, 40},     {1, 259, 4, 57, 126, 127},
        {1, 260, 5, 56, 0, 187},    {1, 14716, 19, 42, 2008, 2009}, {1, 14717, 20, 41, 0, 2203},
        {2, 520, 5, 56, 0, 374},    {6, 0, 1, 60, 0, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mine " << c.mine << " exp " << c.exp);
        IceKingdomMineInfo& m = Mine(c.mine);
        m.SetExp(c.exp);
        EXPECT_EQ(m.GetLevel(), c.level);
        EXPECT_EQ(m.GetMiningMin(), c.period);
        EXPECT_EQ(m.GetCurrentExp(), c.current);
        EXPECT_EQ(m.GetNextLevelUpExp(), c.need);
    }
    Mine(1).SetExp(10);
    EXPECT_EQ(Mine(1).GetProgressPercentage(), 66);
    Mine(1).DoIncreaseExp(-20);
    EXPECT_EQ(Mine(1).GetLevel(), 1);
}

TEST_F(RegionMineTest, CollectingMailsBooksAndCarriesTheMaterialInProgress) {
    IceKingdomMineInfo& m = OpenFor(1, 121);
    engine::Random::InitState(11);
    const auto list = m.GetMiningItem(true);
    ASSERT_TRUE(list);
    int64_t total = 0;
    for (const AssetInfoClass& a : *list) total += a.amount;
    EXPECT_EQ(total, 2);
    EXPECT_EQ(m.exp, 2);
    EXPECT_EQ(m.lastGetDate, At(-60));  // the minute already mined is kept
    ASSERT_EQ(Mails("채광 아이템").size(), 1u);
    EXPECT_EQ(Mails("채광 아이템")[0]->remainTime, At(7 * 86400));

    // A full mine drops the part in progress.
    IceKingdomMineInfo& full = OpenFor(2, 50 * 60 + 10);
    full.GetMiningItem(false);  // the caller books it itself
    EXPECT_EQ(full.exp, 0);
    full.SetReceivedMiningItem();
    EXPECT_EQ(full.exp, 48);
    EXPECT_EQ(full.lastGetDate, kNow);

    // Five more materials take mine 1 to level 5, and its collection opens mine 2's neighbour, mine 3
    // waits for mine 2.
    Mine(2).isOpen = false;
    m.SetExp(255);
    m.lastGetDate = At(-5 * 3600);
    m.GetMiningItem(true);
    EXPECT_EQ(m.GetLevel(), 5);
    EXPECT_TRUE(Mine(2).IsOpenMine());
    EXPECT_FALSE(Mine(3).IsOpenMine());
}

TEST_F(RegionMineTest, DrawsFollowTheTableAndSameItemsShareAnEntry) {
    // The cloth column on this main server for the ice kingdom, the crystal column in hellfire.
    const std::pair<int, std::vector<eItemID>> tables[] = {
        {1, {eItemID::Fabric, eItemID::Essence}},
        {3, {eItemID::Fabric, eItemID::Powder, eItemID::Panel, eItemID::Metal}},
        {5, {eItemID::IceCrystal, eItemID::MagicPowder, eItemID::MagicStone}},
    };
    for (const auto& [n, items] : tables) {
        SCOPED_TRACE(n);
        const auto& list = Mine(n).GetItemList();
        ASSERT_EQ(list.size(), items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(list[i].asset.itemID, items[i]);
            EXPECT_EQ(list[i].asset.itemQuility, n <= 3 ? eItemQuality::S : eItemQuality::A);
        }
    }
    EXPECT_EQ(Mine(6).GetItemList()[0].asset.itemID, eItemID::SmudgedCrystal);
    DataManager::settedMainServer = 1;
    IceKingdomMineData serverOne;
    EXPECT_EQ(serverOne.GetMine(1)->GetItemList()[0].asset.itemID, eItemID::IceCrystal);
    EXPECT_EQ(serverOne.GetMine(1)->GetItemList()[0].asset.itemQuility, eItemQuality::A);

    // Each draw by its roll r of 0..99: region 1 takes entry 0 below 30; region 2 entry 2 from 70;
    // region 3 entries 1, 2, 3 from 30, 60, 80.
    auto expected = [](int region, int r) {
        if (region == 1) return r < 30 ? 0 : 1;
        if (region == 2) return r < 30 ? 0 : (r >= 70 ? 2 : 1);
        return r < 30 ? 0 : (r < 60 ? 1 : (r < 80 ? 2 : 3));
    };
    for (int n : {4, 5, 6}) {
        engine::Random::InitState(5);
        std::vector<int> rolls;
        for (int i = 0; i < 200; ++i) rolls.push_back(engine::Random::Range(0, 100));
        engine::Random::InitState(5);
        for (int r : rolls) EXPECT_EQ(Mine(n).GetItem().itemID, Mine(n).GetItemList()[expected(n - 3, r)].asset.itemID);
    }

    // IceCrystal, MagicPowder, IceCrystal: two entries in one mail.
    uint32_t seed = 0;
    for (;; ++seed) {
        engine::Random::InitState(seed);
        const int a = engine::Random::Range(0, 100), b = engine::Random::Range(0, 100), c = engine::Random::Range(0, 100);
        if (a < 30 && b >= 30 && c < 30) break;
    }
    engine::Random::InitState(seed);
    const auto drawn = OpenFor(4, 3 * 60).GetMiningItem(true);
    ASSERT_TRUE(drawn);
    ASSERT_EQ(drawn->size(), 2u);
    EXPECT_EQ((*drawn)[0].itemID, eItemID::IceCrystal);
    EXPECT_EQ((*drawn)[0].amount, 2);
    EXPECT_EQ((*drawn)[1].itemID, eItemID::MagicPowder);
    EXPECT_EQ((*drawn)[1].amount, 1);
    ASSERT_EQ(Mails("채광 아이템").size(), 1u);
    EXPECT_EQ(Mails("채광 아이템")[0]->assetList.size(), 2u);

    // Forty materials of region mine 3 hold all four items: a mail of three and one of one.
    engine::Random::InitState(9);
    const auto many = OpenFor(6, 40 * 60).GetMiningItem(true);
    ASSERT_TRUE(many);
    ASSERT_EQ(many->size(), 4u);
    const auto mails = Mails("채광 아이템");
    ASSERT_EQ(mails.size(), 3u);
    EXPECT_EQ(mails[1]->assetList.size(), 3u);
    EXPECT_EQ(mails[2]->assetList.size(), 1u);
}

TEST_F(RegionMineTest, TheSavePartsLoadRules) {
    const std::string stored = R"({"mineLevel":9,"isOpen":true,"exp":260,"lastGetDate":"2024-03-09 12:00:00",)"
                               R"("allocatedMiner":[{"allocated":true},{"allocated":true}]})";
    const std::string closed = R"({"mineLevel":2,"isOpen":false,"exp":0,"lastGetDate":"","allocatedMiner":[{},{}]})";

    // Empty: nothing; an empty array: mines 1 and 4 open from now.
    ASSERT_TRUE(part().SetData(""));
    EXPECT_FALSE(Mine(1).IsOpenMine());
    ASSERT_TRUE(part().SetData("[]"));
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(Mine(n).IsOpenMine(), n == 1 || n == 4) << n;
        EXPECT_EQ(Mine(n).lastGetDate, kNow) << n;
    }
    EXPECT_EQ(Mine(4).GetAllocatedMinerCount(), 1);

    // Three elements: a save from before hellfire; mine 4 opens now, mine 2 is not opened here.
    {
        IceKingdomMineData three;
        ASSERT_TRUE(three.SetData("[" + stored + "," + closed + ",null]"));
        EXPECT_EQ(three.GetMine(1)->mineLevel, 1);  // the number is never taken from the save
        EXPECT_EQ(three.GetMine(1)->exp, 260);
        EXPECT_EQ(three.GetMine(1)->GetAllocatedMinerCount(), 2);
        EXPECT_EQ(three.GetMine(1)->lastGetDate, "2024-03-09 12:00:00");
        EXPECT_FALSE(three.GetMine(2)->IsOpenMine());
        EXPECT_TRUE(three.GetMine(4)->IsOpenMine());
        EXPECT_EQ(three.GetMine(4)->lastGetDate, kNow);
        EXPECT_FALSE(three.GetMine(5)->IsOpenMine());
        EXPECT_EQ(three.GetMine(6)->lastGetDate, kNow);
    }
    // Any other array: stored, null mines 1 and 4 opened, then the mines whose mine before is at level 5.
    {
        IceKingdomMineData six;
        ASSERT_TRUE(six.SetData("[" + stored + "," + closed + "," + closed + ",null," + closed + "," + closed + "]"));
        EXPECT_TRUE(six.GetMine(2)->IsOpenMine());
        EXPECT_EQ(six.GetMine(2)->lastGetDate, kNow);
        EXPECT_FALSE(six.GetMine(3)->IsOpenMine());
        EXPECT_TRUE(six.GetMine(4)->IsOpenMine());
        EXPECT_FALSE(six.GetMine(5)->IsOpenMine());
        six.GetMine(4)->SetExp(1559);
        six.CheckOpenMine();
        EXPECT_FALSE(six.GetMine(5)->IsOpenMine());
        six.GetMine(4)->SetExp(1560);
        six.CheckOpenMine();
        EXPECT_TRUE(six.GetMine(5)->IsOpenMine());
    }
    // Written and read back.
    OpenFor(3, 30).SetExp(77);
    IceKingdomMineData back;
    ASSERT_TRUE(back.SetData(part().ToJson()));
    EXPECT_EQ(back.ToJson(), part().ToJson());
    EXPECT_EQ(back.GetMine(3)->exp, 77);

    // Unreadable: refused, nothing changed.
    for (const std::string& bad : {std::string("[{"), std::string(R"({"exp":1})"),
                                  std::string(R"([{"lastGetDate":"yesterday"}])"), std::string(R"([{"exp":"x"}])")}) {
        SCOPED_TRACE(bad);
        const std::string before = part().ToJson();
        EXPECT_FALSE(part().SetData(bad));
        EXPECT_EQ(part().ToJson(), before);
    }
}

TEST_F(RegionMineTest, TheHellfireRefundPaysBackEveryBoughtMiner) {
    OpenFor(4, 10, 2).SetExp(30);
    OpenFor(5, 10, 2);
    OpenFor(6, 10, 1);
    part().HellFireMinerRefund();
    const auto mails = Mails("HellFire Miner Refund");
    ASSERT_EQ(mails.size(), 1u);
    ASSERT_EQ(mails[0]->assetList.size(), 2u);
    EXPECT_EQ(mails[0]->assetList[0].assetType, eAssetType::Jewel);
    EXPECT_EQ(mails[0]->assetList[0].amount, 9000);  // 1,000 + 2 × 2,000 + 4,000
    EXPECT_EQ(mails[0]->assetList[1].assetType, eAssetType::HonorPoint);
    EXPECT_EQ(mails[0]->assetList[1].amount, 9000);
    EXPECT_EQ(Mine(4).GetAllocatedMinerCount(), 1);
    EXPECT_EQ(Mine(4).exp, 0);
    EXPECT_EQ(Mine(4).lastGetDate, "");
    EXPECT_TRUE(Mine(4).IsOpenMine());
    for (int n : {5, 6}) {
        EXPECT_FALSE(Mine(n).IsOpenMine());
        EXPECT_EQ(Mine(n).GetAllocatedMinerCount(), 0);
    }
    // Nothing bought back: no mail. Main server 20 keeps its hellfire miners.
    part().HellFireMinerRefund();
    EXPECT_EQ(Mails("HellFire Miner Refund").size(), 1u);
    DataManager::settedMainServer = 20;
    OpenFor(5, 10, 2);
    part().HellFireMinerRefund();
    EXPECT_EQ(Mine(5).GetAllocatedMinerCount(), 2);
}

}  // namespace
