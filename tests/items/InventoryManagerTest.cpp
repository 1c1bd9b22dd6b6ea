// The bag: capacity and rows, stacking, consuming, sorting.
#include "itemui/InventorySlot.h"
#include "itemui/Item.h"
#include "items/eItemSortOption.h"
#include "ui/MessageBoxManager.h"
#include "ui/HudFixture.h"
#include "widgets/Grid.h"

namespace {

using Q = eItemQuality;

// The tests look at the bag from two sides: slotList holds the cells, including empty ones, and
// GetItemDataList the records in list order. A record in the bag points to its cell through
// itemSlot, and one that was refused or removed has none. Adding, consuming and sorting must keep
// both sides in step, so many tests check the list and the cells after the same call. Saved rows
// and items must be in place before Bag() is first called, because the bag reads them when it is
// built.
class InventoryManagerTest : public HudTest {};

TEST_F(InventoryManagerTest, CapacityFollowsBoughtRowsAndRowPricesRise) {
    InventoryManager* bag = Bag();
    // A row has seven cells: 4 rows give 28 at the start, and one bought row makes it 35.
    EXPECT_EQ(bag->slotList.size(), 28u);
    EXPECT_EQ(bag->GetAllSlotCount(), 28);
    EXPECT_EQ(bag->GetTotalRowCount(), 4);
    EXPECT_EQ(user->GetAmountForExpandInventorySlot(), 100);

    // The purchase button stays after the last cell.
    engine::GameObject* button = engine::GameObject::Create("ExpandButton", bag->grid->gameObject());
    InventoryUI::expandInventoryButton = button;
    // Neither a cancelled purchase question nor a confirmed box of another type may add a row;
    // type and result have to match together.
    bag->OnResult(eMessageBoxType::NeedAssetQuestion, eMessageBoxResult::Cancel, nullptr);
    bag->OnResult(eMessageBoxType::SimpleConfirm, eMessageBoxResult::Confirm, nullptr);
    EXPECT_EQ(bag->GetAllSlotCount(), 28);

    bag->OnResult(eMessageBoxType::NeedAssetQuestion, eMessageBoxResult::Confirm, nullptr);
    EXPECT_EQ(bag->slotList.size(), 35u);
    EXPECT_EQ(bag->GetAllSlotCount(), 35);
    EXPECT_EQ(user->GetExpandedInventoryRowCount(), 1);
    EXPECT_EQ(bag->GetTotalRowCount(), 5);
    EXPECT_EQ(InventoryUI::expandButtonChecks, 1);
    engine::GameObject* gridObject = bag->grid->gameObject();
    // New cells are added to the same grid, so the button has to be moved behind them after a
    // purchase.
    EXPECT_EQ(gridObject->GetChild(gridObject->childCount() - 1), button);

    // The price of the next row after one to six rows have been bought. 1000 stands twice to show
    // that the price stops rising there.
    const int prices[] = {200, 400, 600, 800, 1000, 1000};
    for (int price : prices) {
        EXPECT_EQ(user->GetAmountForExpandInventorySlot(), price);
        bag->OnResult(eMessageBoxType::NeedAssetQuestion, eMessageBoxResult::Confirm, nullptr);
    }
    // The button is a static member and would otherwise reach into later tests.
    InventoryUI::expandInventoryButton.reset();
}

TEST_F(InventoryManagerTest, RowPurchaseStopsAfterTwentyOneRowsBeforeAnythingIsPaid) {
    InventoryManager* bag = Bag();
    // The rows are raised directly on the user, which gets to 20 without going through 20
    // confirmed purchases.
    for (int i = 0; i < 20; ++i) user->IncreaseInventoryRowCount();
    // Enough jewels for any row price, so a missing question later can only come from the row
    // limit.
    data->UpdateAsset(eAssetType::Jewel, 5000);
    const int64_t jewels = data->GetAssetAmount(eAssetType::Jewel);

    // The 21st row is still offered and bought.
    bag->DoExpand();
    EXPECT_TRUE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::NeedAssetQuestion));
    // The first question must be closed, or the check after the second DoExpand would still find
    // it open.
    MessageBoxManager::Instance()->CloseAll();
    bag->OnResult(eMessageBoxType::NeedAssetQuestion, eMessageBoxResult::Confirm, nullptr);
    EXPECT_EQ(user->GetExpandedInventoryRowCount(), 21);
    // 4 starting rows plus 21 bought ones.
    EXPECT_EQ(bag->GetTotalRowCount(), 25);

    // A 22nd is neither asked for nor added, even by a confirm that arrives anyway.
    bag->DoExpand();
    EXPECT_FALSE(MessageBoxManager::Instance()->IsShowMessageBox(eMessageBoxType::NeedAssetQuestion));
    bag->OnResult(eMessageBoxType::NeedAssetQuestion, eMessageBoxResult::Confirm, nullptr);
    EXPECT_EQ(user->GetExpandedInventoryRowCount(), 21);
    // The balance was read before the 21st row, so this also shows that the result handler adds a
    // row without taking jewels itself.
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Jewel), jewels);
}

TEST_F(InventoryManagerTest, InitBuildsSavedRowsAndTakesTheSavedItems) {
    // Two saved rows make 28 + 2 * 7 = 42 cells, provided they are set before the bag is built.
    user->IncreaseInventoryRowCount();
    user->IncreaseInventoryRowCount();
    auto raid = Make(10080, Q::S);
    // Both seeds at zero make this a raid item that has not been rolled yet, whatever Make left in
    // them.
    raid->randomSeed = raid->randomSeed2 = 0;
    user->userInventoryData.initItemList = {Make(eItemID::Sword, Q::C), Make(eItemID::Essence, Q::B, 40), raid};

    InventoryManager* bag = Bag();
    EXPECT_EQ(bag->slotList.size(), 42u);
    EXPECT_EQ(bag->GetItemCount(), 3);
    // The saved list is emptied once its items are in the bag, so they cannot be taken in a second
    // time.
    EXPECT_TRUE(user->userInventoryData.initItemList.empty());
    EXPECT_TRUE(raid->randomSeed != 0 || raid->randomSeed2 != 0);  // raid rolls before it enters
    for (const auto& e : bag->GetItemDataList()) EXPECT_TRUE(e->itemSlot) << static_cast<int>(e->itemID);
}

// A cell holds at most 9999 of a stack. In the first case 9990 takes 9 of the 30 and the other 21
// open a new cell; in the third 25000 splits into 9999 + 9999 + 5002.
TEST_F(InventoryManagerTest, StacksFillToTheirMaximumThenTakeNewCells) {
    struct Case {
        const char* name;
        int existing;  // a stack already in the bag (0: none)
        int added;
        std::vector<int> counts;
    } cases[] = {
        {"fills the stack, rest in the next cell", 9990, 30, {9999, 21}},
        {"merges below the maximum", 100, 50, {150}},
        {"splits a large amount into full stacks", 0, 25000, {9999, 9999, 5002}},
        {"exactly one stack", 0, 9999, {9999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp once per test, not per case, so it is called by hand; the bag
        // has to be fetched again after it.
        SetUp();  // a fresh game for each case
        InventoryManager* bag = Bag();
        if (c.existing) {
            ASSERT_TRUE(bag->AddItem(Make(eItemID::Essence, Q::C, c.existing)));
        }
        EXPECT_TRUE(bag->AddItem(Make(eItemID::Essence, Q::C, c.added)));
        EXPECT_EQ(Counts(), c.counts);
        // However the units are spread over cells, none may be lost or added.
        EXPECT_EQ(bag->GetItemCount(*Make(eItemID::Essence, Q::C)), c.existing + c.added);
    }
}

TEST_F(InventoryManagerTest, WhatDoesNotFitIsReportedAndNotDropped) {
    InventoryManager* bag = Bag();
    // Leaves room for exactly 4 more in this stack; FillBag then takes the remaining cells.
    ASSERT_TRUE(bag->AddItem(Make(eItemID::Essence, Q::C, 9995)));
    FillBag();

    auto essence = Make(eItemID::Essence, Q::C, 10);
    EXPECT_FALSE(bag->AddItem(essence));
    // A false result does not mean that nothing happened: 4 units went into the stack and the
    // caller's record was lowered from 10 to 6.
    EXPECT_EQ(essence->count, 6);  // the rest stays with the caller
    EXPECT_EQ(bag->GetItemDataList().front()->count, 9999);

    auto sword = Make(eItemID::Sword, Q::B);
    EXPECT_FALSE(bag->AddItem(sword));
    EXPECT_EQ(bag->GetItemCount(), 28);
    EXPECT_FALSE(sword->itemSlot);

    // With two free cells a big stack fills both and reports the rest.
    bag->RemoveItem(bag->GetItemDataList().back());
    bag->RemoveItem(bag->GetItemDataList().back());
    auto big = Make(eItemID::Metal, Q::C, 25000);
    EXPECT_FALSE(bag->AddItem(big));
    // 25000 less two full stacks of 9999 leaves 5002 in the caller's record.
    EXPECT_EQ(big->count, 5002);
    EXPECT_EQ(bag->GetItemCount(*big), 2 * 9999);

    // The counted form answers the units that did not fit.
    EXPECT_EQ(bag->AddItem(*Make(eItemID::Essence, Q::A), 5), 5);
}

TEST_F(InventoryManagerTest, ANewEntryTakesTheFirstGapAndEquipmentAsksForTheBadge) {
    InventoryManager* bag = Bag();
    auto a = Make(eItemID::Sword, Q::C);
    auto b = Make(eItemID::Bow, Q::C);
    bag->AddItem(a);
    bag->AddItem(b);
    EXPECT_EQ(InventoryUI::newEquipChecks, 2);
    bag->RemoveItem(a);
    // Removing an entry leaves its cell empty; the bow does not move up.
    EXPECT_TRUE(bag->slotList[0]->IsEmpty());
    EXPECT_FALSE(a->itemSlot);

    auto essence = Make(eItemID::Essence, Q::C, 3);
    bag->AddItem(essence);
    EXPECT_EQ(InventoryUI::newEquipChecks, 2);  // materials do not
    // The cell and the list position differ now: the essence sits in the first cell but comes last
    // in the list. Code must not use one index for the other between sorts.
    EXPECT_EQ(bag->slotList[0]->item.get(), essence->itemSlot.get());
    EXPECT_EQ(bag->GetItemDataList().back(), essence);  // the list appends; the next Sort puts both in line
}

TEST_F(InventoryManagerTest, ConsumingTakesFromTheLastEqualEntryAndMatchesTheReinforceLevel) {
    InventoryManager* bag = Bag();
    // Two equal stacks kept apart (each added as its own entry).
    auto first = Make(eItemID::Essence, Q::C, 2);
    auto second = Make(eItemID::Essence, Q::C, 2);
    // AddItem would merge the two into one stack of 4; AddNewItem gives each record its own cell.
    bag->AddNewItem(first);
    bag->AddNewItem(second);
    // Taking 3 empties the second stack of 2, which leaves the bag, and then takes 1 from the
    // first.
    bag->ConsumeItem(*first, 3);
    ASSERT_EQ(bag->GetItemCount(), 1);
    EXPECT_EQ(bag->GetItemDataList().front(), first);
    EXPECT_EQ(first->count, 1);
    EXPECT_FALSE(second->itemSlot);

    auto plus5 = Make(eItemID::Sword, Q::B, 1, 5);
    auto plus0 = Make(eItemID::Sword, Q::B);
    bag->AddItem(plus5);
    bag->AddItem(plus0);
    // Counting ignores the reinforce level while consuming compares it, so a count of 2 does not
    // mean that two of the same level can be consumed.
    EXPECT_EQ(bag->GetItemCount(*plus0), 2);  // every reinforce level counts
    EXPECT_TRUE(bag->IsEnoughItem(*plus0, 2));
    // The +5 sword lies before the +0 one. If the level were ignored, the last entry, plus0, would
    // go instead.
    bag->ConsumeItem(*Make(eItemID::Sword, Q::B, 1, 5));
    EXPECT_EQ(bag->GetItemCount(*plus0), 1);
    EXPECT_EQ(bag->GetItemDataList().back(), plus0);

    const int before = bag->GetItemCount();
    // Consuming something the bag does not have, or a count of zero, changes nothing and raises no
    // error.
    bag->ConsumeItem(*Make(eItemID::Bow, Q::S));  // nothing equal
    bag->ConsumeItem(*plus0, 0);
    EXPECT_EQ(bag->GetItemCount(), before);

    bag->ConsumeSameItem(first);
    EXPECT_EQ(bag->GetItemCount(eItemID::Essence), 0);
}

TEST_F(InventoryManagerTest, ConsumeByIdTakesTheFirstTemplatesQualityOnly) {
    InventoryManager* bag = Bag();
    bag->AddItem(Make(eItemID::Essence, Q::C, 5));
    bag->AddItem(Make(eItemID::Essence, Q::A, 5));
    // An id alone stands for the first template with that id, here the C essence, so the A stack
    // is untouched. The count by id below covers all qualities: 2 + 5 = 7.
    bag->ConsumeItem(eItemID::Essence, 3);
    EXPECT_EQ(bag->GetItemCount(*Make(eItemID::Essence, Q::C)), 2);
    EXPECT_EQ(bag->GetItemCount(*Make(eItemID::Essence, Q::A)), 5);
    EXPECT_EQ(bag->GetItemCount(eItemID::Essence), 7);
}

std::vector<eItemID> Ids(InventoryManager* bag) {
    std::vector<eItemID> out;
    for (const auto& e : bag->GetItemDataList()) out.push_back(e->itemID);
    return out;
}

TEST_F(InventoryManagerTest, DefaultSortPutsRunesThenEquipmentByTypeThenConsumablesThenMaterials) {
    InventoryManager* bag = Bag();
    // The items go in so that none already stands at its sorted place.
    for (auto item : {Make(eItemID::Essence, Q::C, 5), Make(eItemID::ClothHat, Q::C), Make(38, Q::C),
                      Make(eItemID::Sword, Q::C), Make(2000, Q::B)})
        bag->AddItem(item);
    bag->Sort();
    EXPECT_EQ(Ids(bag), (std::vector<eItemID>{static_cast<eItemID>(2000), eItemID::Sword, eItemID::ClothHat,
                                              static_cast<eItemID>(38), eItemID::Essence}));
    // The cells follow the list.
    for (size_t i = 0; i < bag->GetItemDataList().size(); ++i)
        EXPECT_EQ(bag->slotList[i]->item->itemInfo, bag->GetItemDataList()[i]);
}

TEST_F(InventoryManagerTest, SortOptionsChooseTheKeyAndTheOrder) {
    // Functions and not shared records, because each case needs fresh items for its fresh bag.
    const auto swordC = [] { return Make(eItemID::Sword, Q::C, 1, 3); };
    const auto swordS = [] { return Make(eItemID::Sword, Q::S, 1, 1); };
    const auto bowA = [] {
        auto b = Make(eItemID::Bow, Q::A, 1, 9);
        b->itemLock = true;
        return b;
    };
    using O = eItemSortOption;
    // OrderByDesc sets only the direction and the other flag picks the key; without OrderByDesc
    // the order is ascending. The items are a C sword +3, an S sword +1 and a locked A bow +9, so
    // each key gives its own order. Ascending by lock puts unlocked items first.
    struct Case {
        const char* name;
        std::vector<O> flags;
        std::vector<eItemID> order;
    } cases[] = {
        {"quality, highest first", {O::OrderByDesc, O::OptionItemQuality}, {eItemID::Sword, eItemID::Bow, eItemID::Sword}},
        {"quality, lowest first", {O::OptionItemQuality}, {eItemID::Sword, eItemID::Bow, eItemID::Sword}},
        {"reinforce, highest first", {O::OrderByDesc, O::OptionItemReinforceLevel}, {eItemID::Bow, eItemID::Sword, eItemID::Sword}},
        {"locked first", {O::OrderByDesc, O::OptionItemLock}, {eItemID::Bow, eItemID::Sword, eItemID::Sword}},
        {"unlocked first", {O::OptionItemLock}, {eItemID::Sword, eItemID::Sword, eItemID::Bow}},
        {"no key keeps the order", {O::OrderByDesc}, {eItemID::Sword, eItemID::Sword, eItemID::Bow}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();  // a fresh game for each case
        // The braces set all flags to false, so only the options named by the case are on.
        std::array<bool, DataManager::ITEM_SORT_OPTION_COUNT> flags{};
        for (O o : c.flags) flags[static_cast<int>(o)] = true;
        data->SaveItemSortOption(flags);
        InventoryManager* bag = Bag();
        auto c1 = swordC(), s1 = swordS(), a1 = bowA();
        bag->AddItem(c1);
        bag->AddItem(s1);
        bag->AddItem(a1);
        bag->Sort();
        EXPECT_EQ(Ids(bag), c.order);
        if (c.flags.size() == 2 && c.flags[1] == O::OptionItemQuality) {
            EXPECT_EQ(bag->GetItemDataList().front()->itemQuality, c.flags[0] == O::OrderByDesc ? Q::S : Q::C);
        }
    }
}

TEST_F(InventoryManagerTest, EqualKeysBreakTiesByIdThenLargerCountFirst) {
    InventoryManager* bag = Bag();
    // Metal goes in first and the small essence stack before the large one, so both tie rules have
    // to act: essence comes before metal by id, then 7 before 1 by count.
    bag->AddNewItem(Make(eItemID::Metal, Q::C, 3));
    bag->AddNewItem(Make(eItemID::Essence, Q::C, 1));
    bag->AddNewItem(Make(eItemID::Essence, Q::C, 7));
    bag->Sort();
    EXPECT_EQ(Counts(), (std::vector<int>{7, 1, 3}));
}

TEST_F(InventoryManagerTest, LockedEntriesAreListedInBagOrder) {
    InventoryManager* bag = Bag();
    auto a = Make(eItemID::Sword, Q::C);
    auto b = Make(eItemID::Bow, Q::C);
    b->itemLock = true;
    bag->AddItem(a);
    bag->AddItem(b);
    // The two calls split the bag by the lock flag, and no entry appears in both lists.
    EXPECT_EQ(bag->GetLockItemList(true), InventoryManager::ItemList{b});
    EXPECT_EQ(bag->GetLockItemList(false), InventoryManager::ItemList{a});
}

}  // namespace
