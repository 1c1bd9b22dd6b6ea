// The special market's daily draw: the same four offers for the same day and month in a group, whatever
// the year; the group's table; the bought offers leaving the day; the reset on a change of date.
#include <algorithm>
#include <cstdio>
#include <set>

#include "player/PlayerFixture.h"
#include "store/SpecialMarketData.h"

namespace {

using M = eSpecialMarketItemID;

// Keeps the list's order, so comparing two results checks the sequence of the offers as well as
// the set.
std::vector<int> Ids(const SpecialMarketData& market) {
    std::vector<int> ids;
    for (const SpecialMarketInfo* offer : market.GetMarketItemList()) ids.push_back(static_cast<int>(offer->marketItemID));
    return ids;
}

std::string TwoDigits(int n) {
    char text[12];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}
// Year and hour are fixed, so dates built here differ only in month and day.
std::string Date(int month, int day) { return "2024-" + TwoDigits(month) + "-" + TwoDigits(day) + " 12:00:00"; }

}  // namespace

class SpecialMarketTest : public PlayerTest {
protected:
    // A market built for that main server's group, drawn on `now`.
    std::vector<int> DrawOn(int mainServer, const std::string& now) {
        // The server has to be set before the market is constructed, because the table is already
        // filled when the constructor returns.
        DataManager::settedMainServer = mainServer;
        SetNow(now);
        // A fresh market for each draw, so no purchases or saved date from an earlier one can
        // affect the result.
        SpecialMarketData market;
        market.CheckReset();
        return Ids(market);
    }
};

TEST_F(SpecialMarketTest, TheGroupsTables) {
    const struct {
        int server, count;
        bool paid;
        // The id of the table's last entry. Together with the count it shows the gaps: 42 entries
        // ending at 41 leave none, while server 25 has 23 entries ending at 25, so three of the 26
        // ids from 0 to 25 are absent.
        int highest;
    } cases[] = {{5, 42, true, 41}, {8, 42, true, 41}, {12, 34, true, 33}, {18, 34, true, 33}, {25, 23, false, 25}};
    for (const auto& c : cases) {
        DataManager::settedMainServer = c.server;
        SpecialMarketData market;
        EXPECT_EQ(market.marketItemList.size(), static_cast<size_t>(c.count)) << "server " << c.server;
        const bool anyPaid = std::any_of(market.marketItemList.begin(), market.marketItemList.end(),
                                         [](const auto& o) { return o->needAsset == eAssetType::Cash; });
        EXPECT_EQ(anyPaid, c.paid) << "server " << c.server;
        EXPECT_EQ(static_cast<int>(market.marketItemList.back()->marketItemID), c.highest);
    }
    DataManager::settedMainServer = 25;
    SpecialMarketData group5;
    // An offer outside the group's table gives a null pointer, so a lookup by id has to be checked
    // before use.
    EXPECT_EQ(group5.GetMarketInfo(M::BlessingJewel10), nullptr);
    EXPECT_EQ(group5.GetMarketInfo(M::WorldMapResetTicket5), nullptr);
    ASSERT_NE(group5.GetMarketInfo(M::DragonHeart20), nullptr);
    const SpecialMarketInfo* heart = group5.GetMarketInfo(M::DragonHeart20);
    EXPECT_EQ(heart->needAsset, eAssetType::Jewel);
    EXPECT_EQ(heart->needAmount, 1500.0f);
    EXPECT_EQ(heart->returnAssetInfo.itemID, eItemID::DragonHeart);
    EXPECT_EQ(heart->returnAssetInfo.itemQuility, eItemQuality::S);
    EXPECT_EQ(heart->returnAssetInfo.amount, 20);
}

// With the seed formula given below, 10 March adds 100 + 3000 + 30 = 3130 to the a * 7 part, 10
// April 4130 and 11 March 3140. Day * 10 stays at or below 310, so it can't run into the month's
// thousands.
TEST_F(SpecialMarketTest, TheDrawFollowsDayAndMonthNotYearNorPlayer) {
    const std::vector<int> march10 = DrawOn(5, "2024-03-10 09:00:00");
    ASSERT_EQ(march10.size(), 4u);
    EXPECT_EQ(std::set<int>(march10.begin(), march10.end()).size(), 4u) << "four different offers";
    EXPECT_EQ(DrawOn(5, "2031-03-10 23:59:59"), march10) << "the year is not in the seed";
    EXPECT_EQ(DrawOn(8, "2024-03-10 01:00:00"), march10) << "group 2 has the same table";
    EXPECT_NE(DrawOn(5, "2024-04-10 09:00:00"), march10) << "another month";
    EXPECT_NE(DrawOn(5, "2024-03-11 09:00:00"), march10) << "another day";
    // The seed is a * 7 + day * 10 + month * 1000 + 30; its draws are ids 0 to 40, so the last offer never comes.
    for (int day = 1; day <= 28; ++day)
        for (int month = 1; month <= 12; ++month) {
            // Days stop at 28 so that the date exists in each month, which gives 336 dates per
            // server.
            const std::vector<int> ids = DrawOn(5, Date(month, day));
            EXPECT_EQ(std::count(ids.begin(), ids.end(), 41), 0) << month << "-" << day;
            for (int id : DrawOn(25, Date(month, day)))
                EXPECT_TRUE(id <= 25 && id != 6 && id != 7 && id != 11) << "group 5 drew " << id;
        }
}

TEST_F(SpecialMarketTest, BoughtOffersLeaveTheDayAndComeBackWithTheNextDate) {
    DataManager::settedMainServer = 5;
    SetNow("2024-03-10 12:00:00");
    SpecialMarketData& market = user->specialMarketData;
    market.CheckReset();
    const std::vector<int> day = Ids(market);
    // Index 1 goes first because removal shifts the later offers down. Taking index 0 first would
    // make index 1 the day's third offer.
    market.RemoveSellItem(market.GetMarketItemList()[1]);
    market.RemoveSellItem(market.GetMarketItemList()[0]);
    const std::string saved = market.ToJson();

    // Reloaded the same day: the same two remain, not refilled.
    SpecialMarketData again;
    // SetData compares the saved date with today by itself: here it keeps the two leftovers, and
    // for the next month below it redraws without a call to CheckReset.
    ASSERT_TRUE(again.SetData(saved));
    EXPECT_EQ(Ids(again), (std::vector<int>{day[2], day[3]}));
    // Purchases are kept in the order they were made, not in the order of the draw.
    EXPECT_EQ(again.purchasedItemList, (std::vector<int>{day[1], day[0]}));
    again.RemoveSellItem(again.GetMarketItemList()[0]);
    again.RemoveSellItem(again.GetMarketItemList()[0]);
    // An empty list on the same date means sold out, not undrawn, so this call must not draw
    // again.
    again.CheckReset();
    EXPECT_TRUE(again.GetMarketItemList().empty()) << "all four bought: nothing more today";

    // The 10th of the next month has the same day number: still a new day.
    SetNow("2024-04-10 08:00:00");
    SpecialMarketData nextMonth;
    ASSERT_TRUE(nextMonth.SetData(saved));
    EXPECT_TRUE(nextMonth.purchasedItemList.empty());
    EXPECT_EQ(nextMonth.GetMarketItemList().size(), 4u);
    // Only the date part is stored, so the hour plays no role in the reset.
    EXPECT_EQ(nextMonth.savedDate, "2024-04-10");

    EXPECT_FALSE(nextMonth.SetData("{not json"));
    EXPECT_EQ(nextMonth.GetMarketItemList().size(), 4u) << "a bad text changes nothing";
}
