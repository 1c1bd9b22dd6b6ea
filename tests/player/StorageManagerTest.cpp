/*
 * Exercises the storage bag on a live item list: adding with stack merging, consuming, sorting,
 * picking items for sale, listing potions and proposing equipment for a hero. Two views of the
 * content have to agree: the item list, which keeps the items in order, and slotList, whose entry
 * at an index is the same object as the list entry there, or null. Sort and sell choices are not
 * arguments but options saved through DataManager, so a test saves them before it calls Sort or
 * GetSellItemList.
 */
#include "HeroTestSupport.h"
#include "player/StorageManager.h"

class StorageManagerTest : public PlayerStateTest {
protected:
    void SetUp() override {
        PlayerStateTest::SetUp();
        storage = StorageManager::Instance();
        // The manager is a singleton shared by the tests, so Init comes after the base SetUp to
        // begin with 14 cells and no items; otherwise rows and items from an earlier test could
        // carry over.
        storage->Init();
    }
    // The count may exceed the stack limit on purpose: 25 with a limit of 10 describes an amount
    // that AddItem has to split over cells.
    static ItemInfo::Ptr Stackable(eItemID id, int count, int max = 10, eItemQuality q = eItemQuality::C) {
        auto item = MakeItem(eItemType::Material, eEquipmentType::None);
        item->itemID = id;
        item->itemQuality = q;
        item->canStack = true;
        item->SetMaxStackCount(max);
        item->SetItemCount(count);
        return item;
    }
    static ItemInfo::Ptr Single(eItemType type, eEquipmentType equipment, eItemQuality q, eItemID id) {
        auto item = MakeItem(type, equipment);
        item->itemID = id;
        item->itemQuality = q;
        return item;
    }
    // Adds unstackable rings until no cell is free, so nothing can merge and each ring takes a
    // cell. The assertion also ends the loop when an add is refused; without it a failing AddItem
    // would spin here forever. ASSERT_EQ returns from this helper only, not from the calling test.
    void FillWithSingles() {
        while (!storage->IsFullInventory())
            ASSERT_EQ(storage->AddItem(Single(eItemType::Equipment, eEquipmentType::Ring, eItemQuality::C, eItemID::RingMage)), 0);
    }
    // Stack sizes in list order, so a comparison checks both how an amount was split and where the
    // parts went.
    std::vector<int> Counts() {
        std::vector<int> counts;
        for (const auto& item : storage->GetItemDataList()) counts.push_back(item->count);
        return counts;
    }
    // Not owned: it points at the singleton and is only set for the length of a test.
    StorageManager* storage = nullptr;
};

// Two starting rows of 7 give 14 cells and three AddRow calls give 5 rows, 35 cells. Scrolling is
// still off at 4 rows and comes on with the fifth.
TEST_F(StorageManagerTest, CapacityGrowsBySevenCellsPerRow) {
    EXPECT_EQ(storage->GetAllSlotCount(), 14);
    EXPECT_EQ(storage->slotList.size(), 14u);
    storage->AddRow();
    storage->AddRow();
    EXPECT_FALSE(storage->scrollEnabled);
    storage->AddRow();
    EXPECT_TRUE(storage->scrollEnabled);
    EXPECT_EQ(storage->GetAllSlotCount(), 35);
    EXPECT_EQ(storage->GetEmptySlotCount(), 35);
    // Only the confirmed answer buys a row. GetTotalRowCount still reads 2 after the three AddRow
    // calls, so it is not the cell count divided by 7; confirming raises it to 3 and the cells
    // from 35 to 42.
    storage->OnResult(eMessageBoxType::NeedAssetQuestion, eMessageBoxResult::Cancel, nullptr);
    EXPECT_EQ(storage->GetTotalRowCount(), 2);
    storage->OnResult(eMessageBoxType::NeedAssetQuestion, eMessageBoxResult::Confirm, nullptr);  // jewels paid
    EXPECT_EQ(storage->GetTotalRowCount(), 3);
    EXPECT_EQ(storage->GetAllSlotCount(), 42);
}

TEST_F(StorageManagerTest, StackingAddFillsStacksThenNewCells) {
    ASSERT_EQ(storage->AddItem(Stackable(eItemID::Lumber1, 8)), 0);
    ASSERT_EQ(storage->AddItem(Stackable(eItemID::Lumber1, 5)), 0);
    // The open stack of 8 takes 2 of the 5 to reach its limit of 10, and the remaining 3 open a
    // new cell.
    EXPECT_EQ(Counts(), (std::vector<int>{10, 3}));
    EXPECT_EQ(storage->GetItemCount(*Stackable(eItemID::Lumber1, 1)), 13);

    ASSERT_EQ(storage->AddItem(Stackable(eItemID::Ore1, 25)), 0);  // no stack with room
    EXPECT_EQ(Counts(), (std::vector<int>{10, 3, 10, 10, 5}));
    EXPECT_EQ(storage->GetItemCount(eItemID::Ore1), 25);
    // Same pointer, not an equal copy: the fifth cell shows the very item held at index 4.
    EXPECT_EQ(storage->slotList[4], storage->GetItemDataList()[4]);
}

// AddItem returns the amount that found no place and writes it back into the passed item, so the
// caller can go on with the same object. A return of 0 means that all of it was stored.
TEST_F(StorageManagerTest, WhatDoesNotFitIsHandedBackNotDropped) {
    storage->AddItem(Stackable(eItemID::Lumber1, 8));
    FillWithSingles();
    auto more = Stackable(eItemID::Lumber1, 5);
    EXPECT_EQ(storage->AddItem(more), 3);  // 2 topped up the stack, 3 had no cell
    EXPECT_EQ(more->count, 3);
    EXPECT_EQ(storage->GetItemCount(eItemID::Lumber1), 10);

    auto big = Stackable(eItemID::Ore1, 25);
    // With no open stack of this item and no free cell, nothing is taken: the full 25 come back
    // and the count is untouched.
    EXPECT_EQ(storage->AddItem(big), 25);
    EXPECT_EQ(big->count, 25);
    EXPECT_FALSE(storage->AddNewItem(Stackable(eItemID::Ore2, 1)));

    // The list is edited directly here, not through a manager method, so ShowItemSlot is called to
    // lay out the cells again before the next add. One free cell then takes 10 of the 25, and 15
    // come back.
    StorageManager::Instance()->GetItemDataList().pop_back();  // one cell free again
    storage->ShowItemSlot();
    EXPECT_EQ(storage->AddItem(big), 15);  // one full stack placed
    EXPECT_EQ(storage->GetItemCount(eItemID::Ore1), 10);
}

TEST_F(StorageManagerTest, ConsumingTakesFromTheLastMatchingStackFirst) {
    storage->AddItem(Stackable(eItemID::Flower1, 2, 2));
    storage->AddItem(Stackable(eItemID::Flower1, 2, 2));
    ItemInfo::Ptr first = storage->GetItemDataList()[0];
    // The first argument only says which item is meant; its own count of 1 plays no part. Of the 2
    // + 2 held, the last stack gives 2 and disappears, then the first gives 1 and keeps 1.
    storage->ConsumeItem(*Stackable(eItemID::Flower1, 1), 3);
    ASSERT_EQ(storage->GetItemCount(), 1);
    EXPECT_EQ(storage->GetItemDataList()[0], first);
    EXPECT_EQ(first->count, 1);
    // The cell of the emptied stack is cleared along with the list entry, so no stale pointer
    // stays behind.
    EXPECT_EQ(storage->slotList[1], nullptr);

    storage->ConsumeItem(*Stackable(eItemID::Flower1, 1, 2, eItemQuality::B), 1);  // another quality: nothing
    EXPECT_EQ(first->count, 1);
    storage->ConsumeItem(*Stackable(eItemID::Flower1, 1), 5);  // more than held: what there is
    EXPECT_EQ(storage->GetItemCount(), 0);
}

TEST_F(StorageManagerTest, SortByKindPutsRunesFirstAndHigherQualityFirst) {
    using T = eItemType;
    using E = eEquipmentType;
    using Q = eItemQuality;
    storage->AddItem(Single(T::Material, E::None, Q::S, eItemID::Ore1));
    storage->AddItem(Single(T::Consumeable, E::None, Q::C, eItemID::RarePortionCooltimeHit));
    storage->AddItem(Single(T::Equipment, E::Ring, Q::A, eItemID::RingMage));
    storage->AddItem(Single(T::Equipment, E::Helmet, Q::B, eItemID::LeatherHat));
    storage->AddItem(Single(T::Equipment, E::Helmet, Q::S, eItemID::PlateHat));
    storage->AddItem(Single(T::Rune, E::None, Q::C, eItemID::FairyStone));
    // Reads the ids anew on each call, so the saved vector keeps the order from before a sort
    // while a later call shows the order after it.
    auto order = [&] {
        std::vector<eItemID> ids;
        for (const auto& item : storage->GetItemDataList()) ids.push_back(item->itemID);
        return ids;
    };
    const std::vector<eItemID> added = order();

    // The first two flags choose descending or ascending, the later ones the key to sort by. No
    // item here was given a reinforce level, so they all tie, and ties have to stay in the order
    // in which they were added.
    DataManager::Instance()->SaveItemSortOption({true, false, false, false, true, false});  // reinforce level
    storage->Sort();
    EXPECT_EQ(order(), added);

    DataManager::Instance()->SaveItemSortOption({true, false, true, false, false, false});  // kind, descending
    storage->Sort();
    // By kind the order is rune, helmet, ring, consumable, material. The two helmets are of the
    // same kind, so quality decides between them: S before B, although the B one was added first.
    EXPECT_EQ(order(), (std::vector<eItemID>{eItemID::FairyStone, eItemID::PlateHat, eItemID::LeatherHat,
                                             eItemID::RingMage, eItemID::RarePortionCooltimeHit, eItemID::Ore1}));
    // Sorting must lay out the cells again too, or a cell would show a different item from the
    // list entry at its index.
    for (size_t i = 0; i < storage->GetItemDataList().size(); ++i)
        EXPECT_EQ(storage->slotList[i], storage->GetItemDataList()[i]);

    DataManager::Instance()->SaveItemSortOption({false, true, false, true, false, false});  // quality, ascending
    storage->Sort();
    // Qualities run C, C, B, A, S, S. Within C the rune stands before the consumable and within S
    // the helmet before the material, which is the order the sort by kind left, not the order of
    // adding.
    EXPECT_EQ(order(), (std::vector<eItemID>{eItemID::FairyStone, eItemID::RarePortionCooltimeHit, eItemID::LeatherHat,
                                             eItemID::RingMage, eItemID::PlateHat, eItemID::Ore1}));
}

TEST_F(StorageManagerTest, SellFilterByKindAndQuality) {
    storage->AddItem(Stackable(eItemID::Lumber1, 1));
    storage->AddItem(Stackable(eItemID::Lumber2, 1, 10, eItemQuality::B));
    storage->AddItem(Stackable(eItemID::Flower1, 1));
    storage->AddItem(Stackable(eItemID::Lumber3, 1));
    // An item must pass both the kind and the quality choice. Lumber2 fails by its quality B and
    // Flower1 by its kind, which leaves the two lumbers of quality C.
    DataManager::Instance()->SaveStorageItemSellOption({true, false, false, false, true, false, false, false});
    const auto sell = storage->GetSellItemList();
    ASSERT_EQ(sell.size(), 2u);
    EXPECT_EQ(sell[0]->itemID, eItemID::Lumber3);  // from the end of the list
    EXPECT_EQ(sell[1]->itemID, eItemID::Lumber1);
    // Four flags on in the first half and none in the second select nothing: an empty half lets no
    // item through, it does not mean "no restriction".
    DataManager::Instance()->SaveStorageItemSellOption({true, true, true, true, false, false, false, false});
    EXPECT_TRUE(storage->GetSellItemList().empty());
}

TEST_F(StorageManagerTest, PotionListLeavesOutExcludedKindsAndTheirUpgrades) {
    // upperItemID links a potion to its upgrade; None ends the chain.
    auto potion = [](eItemID id, eItemID upper) {
        auto p = MakeItem(eItemType::Consumeable, eEquipmentType::None);
        p->consumeType = eConsumeType::Portion;
        p->itemID = id;
        p->upperItemID = upper;
        return p;
    };
    const auto low = static_cast<eItemID>(10020), high = static_cast<eItemID>(10021), other = static_cast<eItemID>(10025);
    storage->AddItem(potion(low, high));
    storage->AddItem(potion(high, eItemID::None));
    storage->AddItem(potion(other, eItemID::None));
    const auto all = storage->GetPotionItemList({}, true);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->itemID, other);  // highest id first
    // The excluded potion is a new object, so it is matched by its id and not by its pointer.
    // Excluding 10020 also drops 10021, the upgrade it names, and only 10025 is left.
    const auto rest = storage->GetPotionItemList({potion(low, high)}, false);
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0]->itemID, other);
}

// The strongest item wins only among those the hero can wear: the leather helmet has 50 stamina,
// yet the mage is offered the fabric one with 9. Both ring slots are filled from the same sorted
// supply, so attack 7 goes to Ring1 and attack 3 to Ring2.
TEST_F(StorageManagerTest, AutoEquipProposesTheStrongestWearableItemPerSlot) {
    UserCharacterInfo& hero = Hero(eUnitID::Archmagef);  // a mage: fabric only
    auto helmet = [](eArmorType armor, int64_t stamina) {
        auto h = MakeItem(eItemType::Equipment, eEquipmentType::Helmet, armor);
        AddLongLine(*h, eStatType::Stamina, eStatValueCalcType::Value, stamina);
        return h;
    };
    auto ring = [](int64_t attack) {
        auto r = MakeItem(eItemType::Equipment, eEquipmentType::Ring);
        AddLongLine(*r, eStatType::Attack, eStatValueCalcType::Value, attack);
        return r;
    };
    auto weak = helmet(eArmorType::Fabric, 1), strong = helmet(eArmorType::Fabric, 9), leather = helmet(eArmorType::Leather, 50);
    auto r1 = ring(3), r2 = ring(7);
    for (const auto& item : {weak, strong, leather, r1, r2}) storage->AddItem(item);
    EXPECT_TRUE(storage->ExistAutoEquipItem(hero));

    // The call also marks the items: it writes the intended slot into toEquipSlotType of the
    // stored rings, which is how two rings are told apart.
    const auto proposals = storage->GetEquipAbleItemInfoList(hero);
    ASSERT_EQ(proposals.size(), 3u);
    EXPECT_EQ(proposals[0].item, strong);
    EXPECT_EQ(proposals[1].item, r2);
    EXPECT_EQ(r2->toEquipSlotType, eEquipSlotType::Ring1);
    EXPECT_EQ(proposals[2].item, r1);
    EXPECT_EQ(r1->toEquipSlotType, eEquipSlotType::Ring2);

    hero.EquipItem(weak);
    weak->itemLock = true;  // a locked worn item is never replaced
    for (const SelectItemInfo& p : storage->GetEquipAbleItemInfoList(hero)) EXPECT_NE(p.item, strong);
    weak->itemLock = false;
    // With the lock gone the same worn helmet may be replaced again, so it was the lock, not the
    // wearing, that held the proposal back.
    EXPECT_EQ(storage->GetEquipAbleItemInfoList(hero).front().item, strong);
}
