// The hero equipment window: its sets, the equip operations, unequip-all and the auto-equip proposals.
#include <algorithm>

#include "HeroWindowsFixture.h"
#include "heroes/AutoEquipItem.h"
#include "heroes/CharacterInventoryItem.h"
#include "heroes/CharacterInventoryList.h"
#include "itemui/DetailItemInfo.h"
#include "itemui/Item.h"
#include "items/InventoryManager.h"

using K = eMessageBoxType;
using Q = eItemQuality;
using S = eEquipSlotType;

class CharacterInventoryTest : public HeroWindowsTest {
protected:
    void SetUp() override {
        HeroWindowsTest::SetUp();
        ASSERT_NE(equipment, nullptr);
        InventoryUI::Instance()->OnClick_OpenCharacterInventory();  // the bag's character button
        Seconds(0.2);                        // the hero list loads its first hero
        // Read after the wait, because until the list has loaded its first hero there may be no
        // selection.
        hero = CharacterInventoryUI::GetSelectedHero();
        ASSERT_NE(hero, nullptr);
        panel = equipment->characterInfoItem.get();
        ASSERT_NE(panel, nullptr);
    }
    // Rings of one kind that differ in reinforcement differ in battle power, which is what the
    // auto-equip search compares.
    ItemInfo::Ptr Ring(int reinforce) { return Catalogue(eItemID::RingTanker, 1, reinforce); }
    // Returns the pointer it was given, so a test can later look for that very object in the bag.
    // It uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    ItemInfo::Ptr InBag(ItemInfo::Ptr item) {
        EXPECT_TRUE(Bag()->AddItem(item));
        return item;
    }
    // The search writes the proposed slot into the item itself, in toEquipSlotType. The slots are
    // copied out at once, as a later search can write other values into the same items.
    std::vector<std::pair<S, ItemInfo::Ptr>> Proposal() {
        std::vector<std::pair<S, ItemInfo::Ptr>> out;
        for (const SelectItemInfo& p : Bag()->GetEquipAbleItemInfoList(*hero)) out.emplace_back(p.item->toEquipSlotType, p.item);
        return out;
    }
    // Compares pointers, not contents: an equal copy of the item in the bag does not count as
    // found.
    bool InBagList(const ItemInfo::Ptr& item) {
        const auto& list = Bag()->GetItemDataList();
        return std::find(list.begin(), list.end(), item) != list.end();
    }
    UserCharacterInfo* hero = nullptr;
    CharacterInfoItem* panel = nullptr;
};

TEST_F(CharacterInventoryTest, OpensOnTheFirstHeroAndHoldsTheBattle) {
    EXPECT_TRUE(CharacterInventoryUI::show);
    EXPECT_TRUE(GameManager::Instance()->pause);
    EXPECT_EQ(Text(equipment->title), "캐릭터 정보");
    EXPECT_EQ(Text(panel->battlePowerLabel), "전투력");
    // The first hero has nobody before it, so previous is off until next has been used once.
    EXPECT_FALSE(Enabled(equipment->prev));
    EXPECT_TRUE(Enabled(equipment->next));
    EXPECT_FALSE(Enabled(equipment->deleteButton)) << "a hero in the formation cannot be deleted";
    UserCharacterInfo* first = hero;
    equipment->OnClick_Next();
    EXPECT_NE(CharacterInventoryUI::GetSelectedHero(), first);
    EXPECT_TRUE(Enabled(equipment->prev));
    CharacterInventoryUI::ShowOrHide();
    EXPECT_FALSE(CharacterInventoryUI::show);
    EXPECT_FALSE(GameManager::Instance()->pause);
}

// The short form starts above ten million, not at it. It divides by 1000 and cuts the rest:
// 10,000,001 gives "10,000a", and 123,456,789 gives 123,456 where rounding would give 123,457.
TEST_F(CharacterInventoryTest, BattlePowerTextAboveTenMillionIsInThousands) {
    EXPECT_EQ(CharacterInfoItem::BattlePowerText(10000000), "10,000,000");
    EXPECT_EQ(CharacterInfoItem::BattlePowerText(10000001), "10,000a");
    EXPECT_EQ(CharacterInfoItem::BattlePowerText(123456789), "123,456a");
    EXPECT_EQ(CharacterInfoItem::BattlePowerText(987654), "987,654");
}

TEST_F(CharacterInventoryTest, TheTwoSetsAreShownAndCountedApart) {
    ItemInfo::Ptr ring = InBag(Ring(3));
    // No slot is named, so the panel picks one; with both ring slots empty it takes Ring1. The
    // worn record is then read back from the hero, since it need not be the object that lay in the
    // bag.
    panel->SetSingleEquipItem(ring, true);
    ItemInfo::Ptr worn = hero->GetItem(S::Ring1);
    ASSERT_TRUE(worn);
    EXPECT_FALSE(InBagList(ring));
    // In the panel's slot array index 8 is Ring1 and index 9 is Ring2.
    EXPECT_EQ(panel->itemSlot[8]->itemInfo, worn);
    const std::string withRing = Text(panel->statValue);

    equipment->OnClick_Slot2();
    // The buttons count from 1 and the sets from 0, so the second button selects set 1.
    EXPECT_EQ(hero->GetActiveSlotIndex(), 1);
    EXPECT_FALSE(hero->GetItem(S::Ring1));
    EXPECT_TRUE(std::all_of(panel->itemSlot.begin(), panel->itemSlot.end(), [](auto& s) { return s->IsEmpty(); }));
    EXPECT_NE(Text(panel->statValue), withRing);
    // The sprite names read the other way round: the chosen set's frame has "button_off" and the
    // other one "button_on".
    EXPECT_EQ(equipment->slotFrame[1]->normalSprite, "button_off");
    EXPECT_EQ(equipment->slotFrame[0]->normalSprite, "button_on");

    equipment->OnClick_Slot1();
    // Switching sets moves no items. The same record is back in Ring1, and the stat text equals
    // the one taken before the switch.
    EXPECT_EQ(hero->GetItem(S::Ring1), worn);
    EXPECT_EQ(panel->itemSlot[8]->itemInfo, worn);
    EXPECT_EQ(Text(panel->statValue), withRing);
}

// This path takes the old item off and puts the new one on. The auto-equip window does it
// differently for an occupied slot: there the worn record stays and the contents change places.
TEST_F(CharacterInventoryTest, EquipIntoAnOccupiedSlotTakesTheOldItemOffFirst) {
    ItemInfo::Ptr weak = InBag(Ring(0));
    panel->SetSingleEquipItem(weak, S::Ring1, true);
    // Kept so that the old record's marks can still be checked once the slot holds another one.
    ItemInfo::Ptr wornWeak = hero->GetItem(S::Ring1);
    ItemInfo::Ptr strong = InBag(Ring(5));
    panel->SetSingleEquipItem(strong, S::Ring1, true);

    ItemInfo::Ptr now = hero->GetItem(S::Ring1);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->reinforceLevel, 5);
    EXPECT_TRUE(now->equipped);
    EXPECT_EQ(now->equippedCharacter, hero);
    // The old record is off: no mark says a slot still holds it, and the bag has its copy.
    EXPECT_FALSE(wornWeak->equipped);
    EXPECT_EQ(wornWeak->equippedCharacter, nullptr);
    const auto& list = Bag()->GetItemDataList();
    // Searched by item ID, because what returns to the bag may be a copy and not the old record.
    // The match can only be the +0 ring, as the +5 ring has left the bag.
    const auto back = std::find_if(list.begin(), list.end(), [](auto& i) { return i->itemID == eItemID::RingTanker; });
    ASSERT_NE(back, list.end());
    EXPECT_EQ((*back)->reinforceLevel, 0);
    EXPECT_FALSE((*back)->equipped);
    EXPECT_FALSE(InBagList(strong));
}

TEST_F(CharacterInventoryTest, ExchangeMovesOnlyTheItemsOwnMembers) {
    // The two rings get different values for each member that is checked on both sides, so a
    // member left out of the exchange would show up as unchanged.
    ItemInfo::Ptr worn = Catalogue(eItemID::RingTanker, 1, 10);
    worn->itemQuality = Q::A;
    ItemInfo::Ptr bag = Catalogue(eItemID::RingHunter, 1, 0);
    bag->itemQuality = Q::C;
    worn->itemLock = true;
    worn->randomSeed = 11;
    worn->randomSeed2 = 12;
    worn->failedCount = 3;
    worn->socketCount = 1;
    worn->itemSpecialAbility = eItemSpecialAbility::None;
    bag->randomSeed = 21;
    bag->randomSeed2 = 22;
    hero->EquipItem(worn, S::Ring2);
    // Swaps the contents of two records while the pointers to them stay where they are. The hero's
    // Ring2 still holds the same record, which now reads as the hunter ring +0, and the other one
    // holds the tanker ring +10 with its lock and its failed count of 3.
    CharacterInfoItem::ExchangeItemInfo(*worn, *bag);

    EXPECT_EQ(worn->itemID, eItemID::RingHunter);
    EXPECT_EQ(worn->itemQuality, Q::C);
    EXPECT_EQ(worn->reinforceLevel, 0);
    EXPECT_FALSE(worn->itemLock);
    EXPECT_EQ(worn->randomSeed, 21);
    EXPECT_EQ(worn->randomSeed2, 22);
    EXPECT_EQ(worn->failedCount, 0);
    EXPECT_EQ(worn->socketCount, 0);
    EXPECT_EQ(bag->itemID, eItemID::RingTanker);
    EXPECT_EQ(bag->itemQuality, Q::A);
    EXPECT_EQ(bag->reinforceLevel, 10);
    EXPECT_TRUE(bag->itemLock);
    EXPECT_EQ(bag->randomSeed, 11);
    EXPECT_EQ(bag->failedCount, 3);
    EXPECT_EQ(bag->socketCount, 1);
    // Both keep their places and marks.
    EXPECT_EQ(hero->GetItem(S::Ring2), worn);
    // The equip marks belong to the place and not to the contents. If they were swapped as well,
    // the bag's record would claim to be worn and the hero's would not.
    EXPECT_TRUE(worn->equipped);
    EXPECT_EQ(worn->equippedCharacter, hero);
    EXPECT_FALSE(bag->equipped);
}

TEST_F(CharacterInventoryTest, AutoEquipSearchRingRuleLockedSlotsAndTies) {
    // Two rings, both ring slots empty: the better to Ring1, the other to Ring2.
    ItemInfo::Ptr r3 = InBag(Ring(3));
    ItemInfo::Ptr r7 = InBag(Ring(7));
    auto p = Proposal();
    auto ring1 = std::find_if(p.begin(), p.end(), [](auto& e) { return e.first == S::Ring1; });
    auto ring2 = std::find_if(p.begin(), p.end(), [](auto& e) { return e.first == S::Ring2; });
    ASSERT_NE(ring1, p.end());
    ASSERT_NE(ring2, p.end());
    // The order in the bag does not decide: the +3 ring was added first, yet the +7 ring takes
    // Ring1.
    EXPECT_EQ(ring1->second, r7);
    EXPECT_EQ(ring2->second, r3);
    Bag()->RemoveItem(r3);
    p = Proposal();
    EXPECT_EQ(std::count_if(p.begin(), p.end(), [](auto& e) { return e.first == S::Ring2; }), 0) << "one ring: Ring1 only";
    Bag()->RemoveItem(r7);

    // A locked worn ring is never replaced; an equal one never replaces a worn one.
    ItemInfo::Ptr worn = Ring(2);
    hero->EquipItem(worn, S::Ring1);
    ItemInfo::Ptr worn2 = Ring(2);
    hero->EquipItem(worn2, S::Ring2);
    worn->itemLock = true;
    InBag(Ring(9));
    p = Proposal();
    EXPECT_EQ(std::count_if(p.begin(), p.end(), [](auto& e) { return e.first == S::Ring1; }), 0);
    // The +9 ring beats both worn +2 rings, but Ring1 is locked, so it is proposed for Ring2
    // alone. Once Ring2 is locked too, no ring is proposed.
    EXPECT_EQ(std::count_if(p.begin(), p.end(), [](auto& e) { return e.first == S::Ring2; }), 1);
    worn2->itemLock = true;
    p = Proposal();
    EXPECT_TRUE(std::none_of(p.begin(), p.end(), [](auto& e) { return e.first == S::Ring1 || e.first == S::Ring2; }));

    // Ties: of equal bag rings the earlier stays; an equal one does not replace the worn ring.
    worn->itemLock = false;
    worn2->itemLock = false;
    // Loops over a copy of the list, because RemoveItem() changes the original and would upset a
    // loop running over it.
    for (const auto& e : std::vector<ItemInfo::Ptr>(Bag()->GetItemDataList())) Bag()->RemoveItem(e);
    InBag(Ring(2));
    EXPECT_FALSE(Bag()->ExistAutoEquipItem(*hero)) << "equal battle power never replaces";
    ItemInfo::Ptr first = InBag(Ring(5));
    // Same kind and same level as the ring before it, so only the pointer tells them apart. The
    // check shows that the one added earlier wins.
    ItemInfo::Ptr second = InBag(Ring(5));
    p = Proposal();
    ring1 = std::find_if(p.begin(), p.end(), [](auto& e) { return e.first == S::Ring1; });
    ASSERT_NE(ring1, p.end());
    EXPECT_EQ(ring1->second, first);
}

TEST_F(CharacterInventoryTest, AutoEquipMarksOnlyWhatItProposesAndRing2TakesOnlyEquipment) {
    // Worn rings of +5 outdo the bag's +3: the bag ring is proposed nowhere, so its slot stays as it was.
    hero->EquipItem(Ring(5), S::Ring1);
    hero->EquipItem(Ring(5), S::Ring2);
    ItemInfo::Ptr weak = InBag(Ring(3));
    // A marker that the search would not write for a ring. If it still says Weapon afterwards, the
    // search left this item alone.
    weak->toEquipSlotType = S::Weapon;
    EXPECT_TRUE(Proposal().empty());
    EXPECT_EQ(weak->toEquipSlotType, S::Weapon);

    // A better ring that Ring1's locked ring keeps out goes to Ring2, unless it is not equipment.
    hero->GetItem(S::Ring1)->itemLock = true;
    // The +9 ring would beat both worn +5 rings, but it may not go into the locked Ring1. The
    // equipmentable flag then decides about Ring2: off gives no proposal, on gives exactly one.
    ItemInfo::Ptr strong = InBag(Ring(9));
    strong->equipmentable = false;
    EXPECT_TRUE(Proposal().empty());
    EXPECT_FALSE(Bag()->ExistAutoEquipItem(*hero));
    strong->equipmentable = true;
    const auto p = Proposal();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0], std::make_pair(S::Ring2, strong));
    // The search now does propose something, and the weaker ring is still untouched.
    EXPECT_EQ(weak->toEquipSlotType, S::Weapon);
}

TEST_F(CharacterInventoryTest, AutoEquipWindowEquipsWhatIsLeftShown) {
    ItemInfo::Ptr worn = Ring(1);
    panel->SetEquipItem(worn, S::Ring1, true);
    InBag(Ring(6));
    InBag(Ring(4));
    // The button is updated by hand after the bag has changed. The +6 ring beats the worn +1 ring
    // and Ring2 is empty, so there is something to propose and the button turns on.
    equipment->UpdateAutoEquipButton();
    ASSERT_TRUE(Enabled(equipment->autoEquip));
    equipment->OnClick_AutoEquip();
    ASSERT_TRUE(stack->IsShowMessageBox(K::AutoEquipItem));
    Frames(2);
    AutoEquipItem* window = Window<AutoEquipItem>(K::AutoEquipItem);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(window->title), "자동 장착");
    // Both ring slots carry a proposal: the +6 ring for Ring1 and the +4 ring for Ring2.
    ASSERT_FALSE(window->itemSlot[8]->IsEmpty());
    ASSERT_FALSE(window->itemSlot[9]->IsEmpty());
    window->itemSlot[9]->OnClick_Empty();  // the player takes the Ring2 proposal out
    // One proposal is left, which is enough to keep the button on.
    EXPECT_TRUE(Enabled(window->okButton));
    window->OnClick_Equip();
    Seconds(0.5);
    EXPECT_EQ(ToastText(), "아이템을 장착 했습니다.");
    // Ring1 was occupied: the worn record took the +6 ring's contents, the bag cell the +1 ring's.
    EXPECT_EQ(hero->GetItem(S::Ring1), worn);
    // The pointer in Ring1 is unchanged while its level went from 1 to 6, so contents were
    // exchanged and no record was replaced. Ring2 stays empty because its proposal had been taken
    // out.
    EXPECT_EQ(worn->reinforceLevel, 6);
    EXPECT_FALSE(hero->GetItem(S::Ring2));
    int plusOne = 0;
    // Adds 1 for each +1 ring. Exactly one proves that the ring taken off was neither lost nor
    // doubled.
    for (const auto& e : Bag()->GetItemDataList()) plusOne += e->reinforceLevel == 1;
    EXPECT_EQ(plusOne, 1);
}

TEST_F(CharacterInventoryTest, UnequipAllStopsAtAFullBagWithNothingLost) {
    panel->SetEquipItem(Ring(1), S::Ring1, false);
    panel->SetEquipItem(Ring(2), S::Ring2, false);
    FillBag();
    Bag()->RemoveItem(Bag()->GetItemDataList().back());  // one free cell
    // Counted after the cell was freed, so a full bag is this number plus one.
    const size_t inBag = Bag()->GetItemDataList().size();

    // The slots are emptied in order until the bag refuses. Ring1 fills the last cell, and Ring2
    // has to stay worn because there is no place for it.
    equipment->OnClick_AllUnEquip();
    EXPECT_EQ(ToastText(), Toast::GetMessage(eToastMessage::FullInventory));
    EXPECT_FALSE(hero->GetItem(S::Ring1)) << "the first ring went into the last cell";
    ASSERT_TRUE(hero->GetItem(S::Ring2)) << "the second stays worn";
    EXPECT_EQ(hero->GetItem(S::Ring2)->reinforceLevel, 2);
    EXPECT_EQ(Bag()->GetItemDataList().size(), inBag + 1);

    // Unequipping one item into a full bag is refused and keeps it worn.
    ItemInfo::Ptr left = hero->GetItem(S::Ring2);
    // The refusal shows in the return value. The slot and the item's mark must both stay, or the
    // ring would be neither in the bag nor worn.
    EXPECT_FALSE(panel->RemoveItem(left, true));
    EXPECT_EQ(hero->GetItem(S::Ring2), left);
    EXPECT_TRUE(left->equipped);
}

TEST_F(CharacterInventoryTest, DeleteIsRefusedWhileEitherSetIsWorn) {
    // Moves off the first hero, who stands in the formation and cannot be deleted. The positions
    // are cleared next so that this hero stands in none, which leaves the worn items as the reason
    // for the refusal.
    equipment->OnClick_Next();
    UserCharacterInfo* h = CharacterInventoryUI::GetSelectedHero();
    h->allPosition = h->stagePosition = h->pvpPosition = eUnitPosition::None;
    user->userSaveData.teamFormatinoIndex = 0;
    // The ring is put on in the second set, then the first set is made active again. The active
    // set is therefore empty, and the refusal must come from looking at the other one as well.
    h->SetActiveSlotIndex(1);
    panel->SetEquipItem(Ring(1), S::Ring1, false);
    h->SetActiveSlotIndex(0);
    equipment->OnClick_Delete();
    EXPECT_EQ(CenterToastText(), "먼저 2번 장비 슬롯에 장착한 장비를 모두 장착 해제해주세요.");
    EXPECT_FALSE(stack->IsActiveMessageBox());
    // Empties the second set directly, without passing the ring through the bag. With both sets
    // empty the same click now asks for confirmation.
    h->liveItemList2.fill(nullptr);
    equipment->OnClick_Delete();
    ASSERT_TRUE(stack->IsShowMessageBox(K::SimpleConfirm));
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    Seconds(0.5);
    // Deleting sets the hero's record back: no longer purchased and at level 1. The window closes
    // too.
    EXPECT_FALSE(h->purchased);
    EXPECT_EQ(h->level, 1);
    EXPECT_FALSE(CharacterInventoryUI::show);
}

TEST_F(CharacterInventoryTest, TheDetailPopupEquipsAndUnequipsThroughThePanel) {
    ItemInfo::Ptr ring = InBag(Ring(4));
    CharacterInventoryList* list = equipment->characterInventoryList.get();
    ASSERT_NE(list, nullptr);
    list->UpdateNewIcon();
    // A lambda, so each call reads the icon as it is at that moment instead of a value stored
    // once.
    const auto marked = [&] { return Active(list->heroList.front()->newIcon); };
    ASSERT_TRUE(marked());
    InventoryUI* bag = InventoryUI::Instance();
    bag->ShowItemInfo(ring);
    DetailItemInfo* popup = bag->detailItemInfo.get();
    ASSERT_NE(popup, nullptr);
    // One button serves both directions: for a bag item it equips, and for a worn item, as further
    // down, it takes the item off.
    popup->OnClick_Button2();  // "장착"
    ItemInfo::Ptr worn = hero->GetItem(S::Ring1);
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->reinforceLevel, 4);
    EXPECT_EQ(panel->itemSlot[8]->itemInfo, worn);
    EXPECT_EQ(ToastText(), "아이템을 장착 했습니다.");
    EXPECT_FALSE(InBagList(ring));
    EXPECT_FALSE(marked()) << "the only better item left the bag";

    bag->ShowItemInfo(worn);
    popup->OnClick_Button2();  // "장착 해제"
    EXPECT_FALSE(hero->GetItem(S::Ring1));
    EXPECT_TRUE(panel->itemSlot[8]->IsEmpty());
    EXPECT_EQ(ToastText(), "아이템을 장착 해제 했습니다.");
    EXPECT_EQ(Bag()->GetItemCount(eItemID::RingTanker), 1);
    // The mark returns without a call to UpdateNewIcon() here, so taking the item off has to
    // refresh the list itself.
    EXPECT_TRUE(marked());
}

TEST_F(CharacterInventoryTest, TheHeroListSelectsItsRowsAndMarksBetterItems) {
    CharacterInventoryList* list = equipment->characterInventoryList.get();
    ASSERT_NE(list, nullptr);
    const auto heroes = user->userCharacterData.GetAllPurchasedCharacterListForCharacterInventory(true, false);
    // The rows must match this hero list in number and order, because the checks below use an
    // index into one as an index into the other.
    ASSERT_EQ(list->heroList.size(), heroes.size());
    EXPECT_EQ(list->GetSelectedHero(), heroes.front());
    EXPECT_TRUE(list->heroList.front()->IsSelected());
    EXPECT_TRUE(Active(list->heroList.front()->allocatedFrame)) << "placed in the formation in use";
    EXPECT_FALSE(Active(list->heroList.front()->newIcon));

    InBag(Ring(2));
    list->UpdateNewIcon();
    EXPECT_TRUE(Active(list->heroList.front()->newIcon)) << "any hero may wear a ring";

    // A click on a row changes the window's hero, and previous changes the row in turn. The list
    // and the window must agree whichever of them was used.
    list->heroList[1]->OnClick_Item();
    EXPECT_EQ(CharacterInventoryUI::GetSelectedHero(), heroes[1]);
    EXPECT_FALSE(list->heroList.front()->IsSelected());
    equipment->OnClick_Prev();
    EXPECT_EQ(list->GetSelectedHero(), heroes.front()) << "previous selects the row without reloading it twice";

    // A hero held by the island season is not loaded from the list.
    user->userSaveData.participateIsland = true;
    heroes[1]->islandPosition = eUnitPosition::A;
    list->UpdateInfo();
    EXPECT_TRUE(Active(list->heroList[1]->unavailabelContainer));
    list->heroList[1]->OnClick_Item();
    // The click is refused: the first hero stays selected and a toast naming the island appears.
    EXPECT_EQ(CharacterInventoryUI::GetSelectedHero(), heroes.front());
    EXPECT_NE(ToastText().find("자원섬"), std::string::npos);
    // The neighbours are looked at after an update of the buttons, since the hero became
    // unavailable after they were last set.
    equipment->UpdateButton();
    EXPECT_NE(equipment->GetNextHero(), heroes[1]) << "previous and next skip it";
}
