// The reward grant: every kind of entry through Util::AddItem, and local mail.
#include "core/UtilReward.h"
#include "core/UtilTime.h"
#include "player/StorageManager.h"
#include "ui/HudFixture.h"
#include "ui/Toast.h"
#include "widgets/Label.h"

namespace {

using Q = eItemQuality;
using A = eAssetType;

// Builds reward entries for Util::AddItem and reads back the toast, on top of the bag, user and
// data that HudTest provides.
class RewardTest : public HudTest {
protected:
    // Only the kind and the amount are set; the other fields keep their defaults, so a test adds
    // just those it is about.
    static AssetInfoClass Entry(A type, int64_t amount) {
        AssetInfoClass e;
        e.assetType = type;
        e.amount = amount;
        return e;
    }
    static AssetInfoClass ItemEntry(eItemID id, Q quality, int64_t amount) {
        AssetInfoClass e = Entry(A::Item, amount);
        e.itemID = id;
        e.itemQuility = quality;
        return e;
    }
    // The centre toast's message, "" while it is hidden.
    static std::string CenterToast() {
        // The active check matters because the label may still hold the text of an earlier toast
        // after it is hidden.
        Toast* toast = Toast::Instance();
        return toast->centerMessage && toast->centerMessage->activeSelf() ? toast->centerLabel->text() : "";
    }
};

TEST_F(RewardTest, CurrenciesAreAddedToTheirStoredAmount) {
    // Casting the counter to the enum relies on the stored kinds being its first values, without
    // gaps. Comparing with the amount before the grant keeps the test independent of what a new
    // user starts with.
    for (int k = 0; k < ASSET_STORED_KIND_COUNT; ++k) {
        const auto type = static_cast<A>(k);
        SCOPED_TRACE(codec::EnumName(type));
        const int64_t before = data->GetAssetAmount(type);
        AssetInfoClass e = Entry(type, 2);
        EXPECT_TRUE(Util::AddItem(e));
        EXPECT_EQ(data->GetAssetAmount(type), before + 2);
    }
}

TEST_F(RewardTest, KindsWithoutAPlaceAreRefusedAndChangeNothing) {
    // Snapshot of each stored amount, indexed by the enum value, so the loop after the refusals
    // can show that none of them leaked into another currency.
    std::vector<int64_t> before;
    for (int k = 0; k < ASSET_STORED_KIND_COUNT; ++k) before.push_back(data->GetAssetAmount(static_cast<A>(k)));
    for (A type : {A::Max, A::Cash, A::Character, A::Package, A::RandomBox, A::StageJump, A::IslandShield,
                   A::IslandTicket, A::IslandParticipantCancelTicket}) {
        SCOPED_TRACE(codec::EnumName(type));
        AssetInfoClass e = Entry(type, 5);
        EXPECT_FALSE(Util::AddItem(e));
    }
    for (int k = 0; k < ASSET_STORED_KIND_COUNT; ++k) EXPECT_EQ(data->GetAssetAmount(static_cast<A>(k)), before[k]);

    AssetInfoClass unknown = ItemEntry(static_cast<eItemID>(999999), Q::C, 1);
    EXPECT_FALSE(Util::AddItem(unknown));
    // A known item with an amount of zero is refused as well, so a false result does not always
    // mean an unknown kind or a full bag.
    AssetInfoClass none = ItemEntry(eItemID::Essence, Q::C, 0);
    EXPECT_FALSE(Util::AddItem(none));
    EXPECT_EQ(Bag()->GetItemCount(), 0);
}

TEST_F(RewardTest, BoostEntriesGrantHoursOfTheirBoost) {
    // For boosts the amount is in hours: 2 becomes 7200 seconds. The triple speed has a timer of
    // its own, so the plain speed timer must still read 0 afterwards.
    AssetInfoClass triple = Entry(A::Speed3X, 2);
    EXPECT_TRUE(Util::AddItem(triple));
    EXPECT_EQ(user->userSaveData.GetRemainSecFor3xSpeed(), 7200);
    EXPECT_EQ(user->userSaveData.GetRemainSecForSpeed(), 0);

    AssetInfoClass twice = Entry(A::Speed, 1);
    EXPECT_TRUE(Util::AddItem(twice));
    EXPECT_EQ(user->userSaveData.GetRemainSecForSpeed(), 3600);

    AssetInfoClass gold = Entry(A::GoldBuff, 3);
    EXPECT_TRUE(Util::AddItem(gold));
    EXPECT_EQ(user->userSaveData.GetRemainSecForGoldBuff(), 3 * 3600);
}

TEST_F(RewardTest, StackableItemsFillTheStackThenANewCell) {
    // The stack starts at 9989 and a cell holds 9999, so 10 of the 30 units top it up and 20 open
    // a new cell.
    ASSERT_TRUE(Bag()->AddItem(Make(eItemID::Essence, Q::C, 9999 - 10)));
    AssetInfoClass e = ItemEntry(eItemID::Essence, Q::C, 30);
    EXPECT_TRUE(Util::AddItem(e));
    // AddItem changes the entry it is given and does not bring it to zero on success. Judge
    // success by the return value, and do not pass the same entry again after a true result, or
    // the 20 would be granted twice.
    EXPECT_EQ(e.amount, 20);  // what went into the new cell
    EXPECT_EQ(Counts(), (std::vector<int>{9999, 20}));
    EXPECT_EQ(CenterToast(), "");
}

TEST_F(RewardTest, AFullBagKeepsTheRestInTheEntry) {
    ASSERT_TRUE(Bag()->AddItem(Make(eItemID::Essence, Q::C, 9999 - 10)));
    // With the other cells taken, the 20 units left after topping up the stack have nowhere to go.
    FillBag();
    AssetInfoClass e = ItemEntry(eItemID::Essence, Q::C, 30);
    // False does not mean that nothing was granted: 10 units are already in the stack, and the
    // entry's amount has dropped from 30 to the 20 still owed.
    EXPECT_FALSE(Util::AddItem(e));
    EXPECT_EQ(e.amount, 20);
    EXPECT_EQ(Bag()->GetItemDataList().front()->count, 9999);
    EXPECT_EQ(CenterToast(), Toast::GetMessage(eToastMessage::FullInventory));

    // The kept rest goes in once there is room.
    Bag()->RemoveItem(Bag()->GetItemDataList().back());
    // Passing the same entry again grants only what was left, so the total is 10019 and the first
    // 10 units are not counted twice.
    EXPECT_TRUE(Util::AddItem(e));
    EXPECT_EQ(Bag()->GetItemCount(*Make(eItemID::Essence, Q::C)), 9999 + 20);
}

TEST_F(RewardTest, NonStackableItemsNeedACellPerUnit) {
    Bag();
    // Each of the three swords gets its own cell with a count of 1, and each carries the entry's
    // reinforce level and both seeds.
    AssetInfoClass e = ItemEntry(eItemID::Sword, Q::B, 3);
    e.reinforce = 4;
    e.randomSeed = 11;
    e.randomSeed2 = 22;
    EXPECT_TRUE(Util::AddItem(e));
    ASSERT_EQ(Bag()->GetItemCount(), 3);
    for (const auto& item : Bag()->GetItemDataList()) {
        EXPECT_EQ(item->count, 1);
        EXPECT_EQ(item->reinforceLevel, 4);
        EXPECT_EQ(item->randomSeed, 11);
        EXPECT_EQ(item->randomSeed2, 22);
    }

    while (Bag()->GetEmptySlotCount() > 2) Bag()->AddItem(Make(eItemID::Bow, Q::C));
    const int before = Bag()->GetItemCount();
    // Two cells are free for three swords. Unlike a stackable item, nothing is granted in part:
    // the bag and the entry's amount both stay as they were.
    AssetInfoClass tooMany = ItemEntry(eItemID::Sword, Q::A, 3);
    EXPECT_FALSE(Util::AddItem(tooMany));
    EXPECT_EQ(Bag()->GetItemCount(), before);
    EXPECT_EQ(tooMany.amount, 3);
    EXPECT_EQ(CenterToast(), Toast::GetMessage(eToastMessage::FullInventory));
}

TEST_F(RewardTest, ARaidItemWithoutRollsGetsThemBeforeItEntersTheBag) {
    Bag();
    // The entry carries no seeds. The item must be rolled on its way in, because the bag should
    // not receive a raid item that still counts as unset.
    AssetInfoClass e = ItemEntry(static_cast<eItemID>(10080), Q::S, 1);
    EXPECT_TRUE(Util::AddItem(e));
    ASSERT_EQ(Bag()->GetItemCount(), 1);
    const auto& raid = Bag()->GetItemDataList().front();
    // One seed other than zero is enough here, so a roll that happens to give 0 for the other does
    // not fail the test.
    EXPECT_TRUE(raid->randomSeed != 0 || raid->randomSeed2 != 0);
    EXPECT_NE(raid->itemSpecialAbility, eItemSpecialAbility::None);
    EXPECT_FALSE(raid->IsUnsetRaidItem());
}

TEST_F(RewardTest, WorldMapResourcesGoToTheStorage) {
    StorageManager::Instance()->Init();
    AssetInfoClass e = ItemEntry(eItemID::Flower1, Q::C, 12);
    // The same AddItem call sends this item to the storage instead of the bag, so both places are
    // checked.
    EXPECT_TRUE(Util::AddItem(e));
    EXPECT_EQ(StorageManager::Instance()->GetItemCount(*Make(eItemID::Flower1, Q::C)), 12);
    EXPECT_EQ(Bag()->GetItemCount(), 0);
}

TEST_F(RewardTest, MailHoldsTheRewardsForSevenDays) {
    // The user may already have mail, so the test counts from here instead of expecting exactly
    // two.
    const size_t before = user->GetMailList().size();
    Util::SendMail("보상", Entry(A::Jewel, 50));
    auto sword = Make(eItemID::Sword, Q::A, 1, 7);
    sword->randomSeed = 5;
    // This overload takes a bag item and turns it into a reward entry; the checks below make sure
    // that quality, reinforce level, seed and count survive the change.
    Util::SendMail("아이템", *sword);
    auto mails = user->GetMailList();
    ASSERT_EQ(mails.size(), before + 2);
    // Without this flag the loop would pass silently if no mail had the title. Searching by title
    // also avoids relying on the order of the list.
    bool sawItem = false;
    for (const MailInfo& m : mails) {
        if (m.title != "아이템") continue;
        sawItem = true;
        ASSERT_EQ(m.assetList.size(), 1u);
        const AssetInfoClass& a = m.assetList[0];
        EXPECT_EQ(a.assetType, A::Item);
        EXPECT_EQ(a.itemID, eItemID::Sword);
        EXPECT_EQ(a.itemQuility, Q::A);
        EXPECT_EQ(a.reinforce, 7);
        EXPECT_EQ(a.randomSeed, 5);
        EXPECT_EQ(a.amount, 1);
        // 7 * 86400 is 604800 seconds. Exact equality needs the clock to give the same time here
        // as when the mail was sent.
        EXPECT_EQ(m.remainTime, Util::GetAddTime(7 * 86400));
    }
    EXPECT_TRUE(sawItem);
}

}  // namespace
