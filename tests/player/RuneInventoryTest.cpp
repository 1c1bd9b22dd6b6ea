/*
 * Checks the player's two rune sets at three levels: the stats they add, the text they are saved
 * as, and the slots that show them. The active slot number links all three, since it picks the set
 * that counts for stats, the set a load hands over for the slots, and the set the slot manager
 * works on. Changing that number alone does not refresh the slots; SwapRune has to follow.
 */
#include "HeroTestSupport.h"
#include "player/RuneInventoryManager.h"

class RuneInventoryTest : public PlayerStateTest {
protected:
    // Makes a rune with zero seeds unless the test sets them, so two runes of the same kind give
    // identical text.
    static ItemInfo::Ptr Rune(eItemID id = eItemID::RareRune0) {
        auto rune = MakeItem(eItemType::Rune, eEquipmentType::None);
        rune->itemID = id;
        return rune;
    }
    UserRuneInventoryData& runes() { return data->userRuneInventoryData; }
};

TEST_F(RuneInventoryTest, OnlyTheActiveSetAddsStats) {
    DataManager::settedMainServer = 99;
    auto rune = Rune();
    rune->itemQuality = eItemQuality::B;
    rune->reinforceLevel = 24;
    AddLongLine(*rune, eStatType::Attack, eStatValueCalcType::Value, 2);       // 125 flat
    AddLongLine(*rune, eStatType::Attack, eStatValueCalcType::Percentage, 0);  // 10 %
    AddFloatLine(*rune, eStatType::Hit, 0.5f);
    ASSERT_EQ(rune->GetStatLongValue(eStatType::Attack, eStatValueCalcType::Value), 125);
    ASSERT_EQ(rune->GetStatLongValue(eStatType::Attack, eStatValueCalcType::Percentage), 10);
    runes().itemList.push_back(rune);

    EXPECT_EQ(runes().GetStatLongValue(eStatType::Attack), 137);  // 125 + 12.5 to the even 12
    EXPECT_FLOAT_EQ(runes().GetStatFloatValue(eStatType::Hit), rune->GetStatFloatValue(eStatType::Hit));
    // The rune stays in the first list, but the second set is active now and empty, so both sums
    // drop to zero.
    data->SetActiveRuneSlot(1);
    EXPECT_EQ(runes().GetStatLongValue(eStatType::Attack), 0);
    EXPECT_EQ(runes().GetStatFloatValue(eStatType::Hit), 0.0f);
}

TEST_F(RuneInventoryTest, SaveTextHoldsBothSets) {
    EXPECT_EQ(runes().ToJson(), "[]_[]");
    auto first = Rune(), second = Rune(), third = Rune();
    first->randomSeed = 11;
    runes().itemList = {first, second};
    runes().itemList2 = {third};
    const std::string text = runes().ToJson();
    const std::string id = std::to_string(static_cast<int>(eItemID::RareRune0));
    // The two expected texts differ only in the sixth number, the random seed: 11 for the first
    // rune and 0 for the others.
    const std::string one = R"({"i1":{"a":[)" + id + R"(,0,0,1,0,11,0,0,0,0,0],"b":[0,0,0,0,0,0,0]}})";
    const std::string two = R"({"i1":{"a":[)" + id + R"(,0,0,1,0,0,0,0,0,0,0],"b":[0,0,0,0,0,0,0]}})";
    EXPECT_EQ(text, "[" + one + "," + two + "]_[" + two + "]");
    EXPECT_EQ(runes().ToJson(), text);

    // The text holds two runes in set 1 and one in set 2. In the player's own record the active
    // set goes to initItemList and its own list stays empty: with slot 1 active that gives 1, 2
    // and 0. In another player's record both lists are filled directly, giving 0, 2 and 1.
    struct Case {
        int activeRuneSlot;
        bool isMine;
        size_t init, set1, set2;
    };
    for (const Case c : {Case{0, true, 2, 0, 1}, Case{1, true, 1, 2, 0}, Case{1, false, 0, 2, 1}}) {
        UserData other;
        // The active slot must be set before the text is read, because reading decides by it which
        // set goes to initItemList.
        other.SetActiveRuneSlot(c.activeRuneSlot);
        ASSERT_TRUE(other.userRuneInventoryData.SetData(text, c.isMine));
        EXPECT_EQ(other.userRuneInventoryData.initItemList.size(), c.init);
        EXPECT_EQ(other.userRuneInventoryData.itemList.size(), c.set1);
        EXPECT_EQ(other.userRuneInventoryData.itemList2.size(), c.set2);
    }
    UserData older;  // the single-set form of earlier saves
    ASSERT_TRUE(older.userRuneInventoryData.SetData("[" + one + "]", true));
    ASSERT_EQ(older.userRuneInventoryData.initItemList.size(), 1u);
    EXPECT_EQ(older.userRuneInventoryData.initItemList[0]->randomSeed, 11);
    // The first half is good and the second is not a list. The whole text is refused, and the good
    // half must not be left behind in itemList.
    EXPECT_FALSE(older.userRuneInventoryData.SetData("[" + one + "]_{}", false));
    EXPECT_TRUE(older.userRuneInventoryData.itemList.empty());
}

TEST_F(RuneInventoryTest, SlotsTakeRunesUpToTheSlotCountOfTheActiveSet) {
    RuneInventoryManager* slots = RuneInventoryManager::Instance();
    runes().initItemList = {Rune(), Rune()};
    runes().itemList2 = {Rune()};
    // Init takes the runes waiting in initItemList, puts them into the slots and the active set's
    // list, and marks them as equipped. Two runes fill both columns.
    slots->Init();
    EXPECT_EQ(slots->GetTotalColCount(), 2);
    EXPECT_EQ(slots->GetItemCount(), 2);
    EXPECT_TRUE(slots->IsFullInventory());
    EXPECT_TRUE(runes().itemList[0]->equipped);

    auto extra = Rune();
    EXPECT_FALSE(slots->AddItem(extra, false));
    auto notARune = MakeItem(eItemType::Equipment, eEquipmentType::Ring);
    EXPECT_FALSE(slots->AddItem(notARune, false));

    data->SetActiveRuneSlot(1);
    // The manager now shows the second set, holding the very same rune objects as itemList2. One
    // of the two slots is free, so the rune refused before fits.
    slots->SwapRune();
    EXPECT_EQ(slots->GetItemCount(), 1);
    EXPECT_EQ(slots->slotList[0], runes().itemList2[0]);
    EXPECT_TRUE(slots->AddItem(extra, false));
    EXPECT_EQ(runes().itemList2.size(), 2u);
    EXPECT_EQ(runes().itemList.size(), 2u);  // set 1 unchanged

    slots->RemoveItem(extra);
    EXPECT_FALSE(extra->equipped);
    EXPECT_EQ(slots->GetEmptySlotCount(), 1);
    data->IncreaseRuneInventoryCol();
    // The column count is raised in the player's data first, and AddCol then brings the manager's
    // slots in line with it, from 2 to 3.
    slots->AddCol();
    EXPECT_EQ(slots->GetTotalColCount(), 3);
    EXPECT_EQ(slots->slotList.size(), 3u);
}
