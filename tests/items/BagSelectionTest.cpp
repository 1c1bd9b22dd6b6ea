// What the item windows get from the bag: selections, the sell list with the automatic sale, auto-equip.
#include "core/UtilKeys.h"
#include "engine/Settings.h"
#include "itemui/Item.h"
#include "items/eItemSellOption.h"
#include "player/StorageManager.h"
#include "player/UserCharacterInfo.h"
#include "ui/HudFixture.h"

namespace {

using Q = eItemQuality;

// Each test puts items in the bag through Add, changes the player's settings in data where it
// needs to, asks the bag for a list and turns the cells into records with Records. The expected
// lists are compared by pointer, so an equal copy of an item would not pass; the result must be
// the very record that was added. The order counts too: the sell list runs from the last item
// added to the first, while the other lists keep bag order.
class BagSelectionTest : public HudTest {
protected:
    // The records of the listed cells, in list order.
    static InventoryManager::ItemList Records(const InventoryManager::CellList& cells) {
        InventoryManager::ItemList out;
        // A reference that no longer leads to a cell is skipped, so it shows up as a missing entry
        // in the comparison and not as a crash.
        for (const auto& ref : cells)
            if (Item* cell = ref.get()) out.push_back(cell->itemInfo);
        return out;
    }
    // Hands back the same record the bag now holds, so a test can still change it after adding, as
    // with itemLock, and later compare it by identity.
    ItemInfo::Ptr Add(ItemInfo::Ptr item) {
        EXPECT_TRUE(Bag()->AddItem(item));
        return item;
    }
};

// The first two items qualify. The next three are C weapons with one disqualifying trait each, and
// the last four fail on quality or kind, so a wrong entry in the list points to the rule that let
// it through.
TEST_F(BagSelectionTest, DefaultSellSettingsListOnlyPlainUnlockedCWeaponsAndArmourLastFirst) {
    auto sword = Add(Make(eItemID::Sword, Q::C));
    auto hat = Add(Make(eItemID::ClothHat, Q::C));
    auto locked = Add(Make(eItemID::Bow, Q::C));
    locked->itemLock = true;
    auto socketed = Add(Make(eItemID::Sword, Q::C));
    socketed->DoMakeSocket();
    // The socket has to be made before a jewel can go into it. Apart from the jewel this sword
    // equals the first one, so the filled socket alone keeps it off the list.
    socketed->SetSocketItem(*Make(3000, Q::A));
    auto enchanted = Add(Make(eItemID::Bow, Q::C));
    // 10067 is one of the scrolls a bow accepts, see EachWeaponTakesItsOwnScrolls.
    enchanted->SetItemAbility(static_cast<eItemID>(10067));
    Add(Make(eItemID::Sword, Q::B));        // quality B is off
    Add(Make(eItemID::RingMage, Q::B));     // accessories are off
    Add(Make(eItemID::Essence, Q::C, 10));  // materials are off
    Add(Make(2000, Q::B));                  // runes are off

    EXPECT_EQ(Records(Bag()->GetSellItemList()), (InventoryManager::ItemList{hat, sword}));

    // On the player's exclusion list.
    data->excludeItemList.push_back({eItemID::ClothHat, Q::C});
    // An exclusion entry pairs an id with a quality, and the next call already respects it; the
    // sword, with another id, stays listed.
    EXPECT_EQ(Records(Bag()->GetSellItemList()), InventoryManager::ItemList{sword});
}

TEST_F(BagSelectionTest, DetailedSellSettingsUseTheQualitiesOfEachKind) {
    // The value 1 switches from the simple quality settings to one row of qualities per kind. The
    // key starts with the server key, so the choice is stored per server.
    engine::Settings::SetInt(Util::GetServerKey() + "ItemSellFilterSetting", 1);
    auto kinds = data->GetItemSellOption();
    // Materials are off by default, so the kind must be switched on here as well as given its
    // quality row below.
    kinds[static_cast<int>(eItemSellOption::Material)] = true;
    data->SaveItemSellOption(kinds);
    auto qualities = data->GetItemSellQualityOption();
    // The four flags stand for C, B, A and S in that order: here only the last is on, and in the
    // material row only the second, which lets the B essence through and not the C one.
    qualities[static_cast<int>(eItemSellOption::Weapon)] = {false, false, false, true};  // S swords only
    qualities[static_cast<int>(eItemSellOption::Material)] = {false, true, false, false};
    data->SaveItemSellQualityOption(qualities);

    Add(Make(eItemID::Sword, Q::C));
    auto swordS = Add(Make(eItemID::Sword, Q::S));
    // The armour row is left as it was, and its default still lists a C hat.
    auto hat = Add(Make(eItemID::ClothHat, Q::C));
    auto essenceB = Add(Make(eItemID::Essence, Q::B, 3));
    Add(Make(eItemID::Essence, Q::C, 3));
    EXPECT_EQ(Records(Bag()->GetSellItemList()), (InventoryManager::ItemList{essenceB, hat, swordS}));
}

TEST_F(BagSelectionTest, LockedItemsAreNeverOfferedForSellingSynthesisOrTheCube) {
    engine::Settings::SetInt(Util::GetServerKey() + "ItemSellFilterSetting", 1);
    auto qualities = data->GetItemSellQualityOption();
    // With all four weapon qualities on, the lock is the only thing left that can keep a sword off
    // the sell list.
    qualities[static_cast<int>(eItemSellOption::Weapon)] = {true, true, true, true};
    data->SaveItemSellQualityOption(qualities);

    auto base = Add(Make(eItemID::Sword, Q::S));
    auto locked = Add(Make(eItemID::Sword, Q::S));
    locked->itemLock = true;
    auto free = Add(Make(eItemID::Sword, Q::S));
    InventoryManager* bag = Bag();
    EXPECT_EQ(Records(bag->GetSellItemList()), (InventoryManager::ItemList{free, base}));
    // The item to be improved is not offered as its own material, so only the other unlocked sword
    // remains.
    EXPECT_EQ(Records(bag->GetSynthesisItemList(*base)), InventoryManager::ItemList{free});
    // Items already chosen are passed in first and left out of the answer, which is why base is
    // missing here too. The last argument is the reinforce level, 0 for these swords.
    EXPECT_EQ(Records(bag->GetCubeMaterialItemList({base}, eItemType::Equipment, eItemID::Sword, Q::S, 0)),
              InventoryManager::ItemList{free});
}

TEST_F(BagSelectionTest, SynthesisTakesTheSameQualityLevelAndKind) {
    // Make takes the count before the reinforce level, so 1, 2 is one sword at +2. The bow matches
    // it because the kind compared is weapon, not the item id.
    auto base = Add(Make(eItemID::Sword, Q::B, 1, 2));
    auto bow = Add(Make(eItemID::Bow, Q::B, 1, 2));
    Add(Make(eItemID::Bow, Q::B, 1, 3));    // other level
    Add(Make(eItemID::Bow, Q::A, 1, 2));    // other quality
    Add(Make(eItemID::ClothHat, Q::B, 1, 2));  // other kind
    EXPECT_EQ(Records(Bag()->GetSynthesisItemList(*base)), InventoryManager::ItemList{bow});
}

TEST_F(BagSelectionTest, SocketJewelsForNonWeaponsHaveNoAttackOrCritical) {
    auto attackDefence = Add(Make(4026, Q::S));  // Defence and Attack
    auto defence = Add(Make(3002, Q::A));
    InventoryManager* bag = Bag();
    // One attack line is enough to rule a jewel out for a necklace, even though 4026 also has a
    // defence line. The bow below takes both, in bag order.
    EXPECT_EQ(Records(bag->GetJewelryItemList(*Make(eItemID::NecklaceMage, Q::B))), InventoryManager::ItemList{defence});
    EXPECT_EQ(Records(bag->GetJewelryItemList(*Make(eItemID::Bow, Q::C))),
              (InventoryManager::ItemList{attackDefence, defence}));
}

TEST_F(BagSelectionTest, EachWeaponTakesItsOwnScrolls) {
    std::vector<ItemInfo::Ptr> scrolls;
    for (int id = 10065; id <= 10073; ++id) {
        auto scroll = ItemData::Instance()->GetItem(static_cast<eItemID>(id));
        // An id without a template gives null, so the test must stop here before the copy is made
        // from it.
        ASSERT_TRUE(scroll);
        scrolls.push_back(Add(scroll->ShallowCopy(true)));
    }
    // Asks the bag afresh for each base item and reduces the answer to ids, which read better than
    // pointers when a comparison fails.
    const auto ids = [&](const ItemInfo& base) {
        std::vector<int> out;
        for (const auto& r : Records(Bag()->GetMagicScrollItemList(base))) out.push_back(static_cast<int>(r->itemID));
        return out;
    };
    // The ids repeat by weapon in steps of three: a sword takes 10065, 10068 and 10071, a staff
    // the ids one higher and a bow those two higher.
    EXPECT_EQ(ids(*Make(eItemID::Bow, Q::C)), (std::vector<int>{10067, 10070, 10073}));
    EXPECT_EQ(ids(*Make(eItemID::Sword, Q::C)), (std::vector<int>{10065, 10068, 10071}));
    EXPECT_EQ(ids(*Make(eItemID::Staff, Q::C)), (std::vector<int>{10066, 10069, 10072}));
    EXPECT_TRUE(ids(*Make(eItemID::ClothHat, Q::C)).empty());
    // The filter works on equipment only: a hat gets no scroll, while a material as base leaves
    // all nine in the list.
    EXPECT_EQ(ids(*Make(eItemID::Essence, Q::C)).size(), 9u);  // not equipment at all
}

TEST_F(BagSelectionTest, ConversionAndCubeListsKeepToTheirRules) {
    auto s30 = Add(Make(eItemID::Sword, Q::S, 1, 30));
    auto s30socket = Add(Make(eItemID::Sword, Q::S, 1, 30));
    s30socket->DoMakeSocket();
    s30socket->SetSocketItem(*Make(3000, Q::A));
    auto bow40 = Add(Make(eItemID::Bow, Q::S, 1, 40));
    Add(Make(eItemID::Sword, Q::S, 1, 29));
    auto rune = Add(Make(2400, Q::S, 1, 35));
    InventoryManager* bag = Bag();

    // Without a target only the plain +30 sword comes back: the socketed one, the bow and the +29
    // sword drop out. Passing s30 itself as the second argument then leaves nothing.
    EXPECT_EQ(Records(bag->GetConvertItemList({Make(eItemID::Sword, Q::S)}, nullptr)), InventoryManager::ItemList{s30});
    EXPECT_TRUE(Records(bag->GetConvertItemList({Make(eItemID::Sword, Q::S)}, s30.get())).empty());

    // This form takes the level as a minimum, so the +40 bow passes for 30, and a filled socket is
    // no obstacle. The made target lives until the end of the full expression, so its raw pointer
    // is valid for the call only.
    EXPECT_EQ(Records(bag->GetConvertItemList(InventoryManager::ItemList{s30}, Make(eItemID::Sword, Q::S).get(), 30)),
              (InventoryManager::ItemList{s30socket, bow40}));  // weapons match weapons
    EXPECT_EQ(Records(bag->GetConvertItemList({}, Make(2000, Q::B).get(), 30)), InventoryManager::ItemList{rune});
    EXPECT_TRUE(Records(bag->GetConvertItemList({}, Make(eItemID::Essence, Q::C).get(), 0)).empty());

    // The cube wants the exact item id, so the bow is out although it is an S weapon of a higher
    // level.
    EXPECT_EQ(Records(bag->GetCubeMaterialItemList({}, eItemType::Equipment, eItemID::Sword, Q::S, 30)),
              (InventoryManager::ItemList{s30, s30socket}));
    // The made bow is a different object, so the bag finds its cell by comparing values, not
    // pointers.
    EXPECT_EQ(bag->GetItem(*Make(eItemID::Bow, Q::S, 1, 40)), bow40->itemSlot.get());
    EXPECT_EQ(bag->GetRune(), rune->itemSlot.get());
    EXPECT_EQ(bag->GetEquipmentItem(Q::S, eEquipmentType::Weapon, 40), bow40->itemSlot.get());
    EXPECT_EQ(bag->GetEquipmentItem(Q::S, eEquipmentType::Weapon, 41), nullptr);
}

TEST_F(BagSelectionTest, AutoSellPaysGoldForMaterialsAndEssenceForTheRest) {
    auto kinds = data->GetItemSellOption();
    kinds[static_cast<int>(eItemSellOption::Material)] = true;
    data->SaveItemSellOption(kinds);
    auto simple = data->GetItemSellSimpleQualityOption();
    // Only C is on by default, so B has to be switched on for both the metal and the sword to be
    // sold.
    simple[static_cast<int>(eItemSellQualityOption::QualityB)] = true;
    data->SaveItemSellSimpleQualityOption(simple);

    auto material = Add(Make(eItemID::Metal, Q::B, 10));
    auto weapon = Add(Make(eItemID::Sword, Q::B, 1, 4));
    const int64_t gold = data->GetAssetAmount(eAssetType::Gold);
    // Both payouts and the gold balance are read before the sale, while the records are still in
    // the bag.
    const int goldPay = material->GetAssetAmountForSell();
    const int essencePay = weapon->GetAssetAmountForSell();
    Bag()->AutoSell();
    EXPECT_EQ(data->GetAssetAmount(eAssetType::Gold), gold + goldPay);
    EXPECT_EQ(Bag()->GetItemCount(*Make(eItemID::Metal, Q::B)), 0);
    EXPECT_EQ(Bag()->GetItemCount(*Make(eItemID::Sword, Q::B)), 0);
    // The payout is essence of the sword's own quality. As a B material it fits the sell settings
    // itself, yet it must still be there afterwards: a sale does not sell what it has just paid
    // out.
    EXPECT_EQ(Bag()->GetItemCount(*Make(eItemID::Essence, Q::B)), essencePay);
}

TEST_F(BagSelectionTest, AutoSellOfAFullBagKeepsEveryPayout) {
    FillBag();  // 28 unlocked C swords, all for sale by default
    const int each = Make(eItemID::Sword, Q::C)->GetAssetAmountForSell();
    Bag()->AutoSell();
    EXPECT_EQ(Bag()->GetItemCount(*Make(eItemID::Sword, Q::C)), 0);
    // No cell is free when the sale begins, so the essence has room only because the sold swords
    // give up theirs. A payout that came too early would be lost and the total would fall short.
    EXPECT_EQ(Bag()->GetItemCount(*Make(eItemID::Essence, Q::C)), 28 * each);
}

// A hero of the roster with nothing on.
class AutoEquipTest : public BagSelectionTest {
protected:
    // Gives null when the roster is empty, so tests assert on the result before they use it.
    UserCharacterInfo* Hero() {
        auto list = user->userCharacterData.GetAllocatedCharacterList(0);
        return list.empty() ? nullptr : list.front();
    }
};

TEST_F(AutoEquipTest, RingsFillBothRingSlotsButOneRingNeverTwice) {
    UserCharacterInfo* hero = Hero();
    ASSERT_TRUE(hero);
    auto strong = Make(eItemID::RingMage, Q::S);
    auto weak = Make(eItemID::RingMage, Q::B);
    ASSERT_GT(strong->GetItemBattlePower(), weak->GetItemBattlePower());
    // The weaker ring goes in first, so the stronger one can lead the proposal only through its
    // battle power, not through bag order.
    Add(weak);
    Add(strong);
    ASSERT_TRUE(hero->CanEquipmentItem(*strong));

    auto proposal = Bag()->GetEquipAbleItemInfoList(*hero);
    ASSERT_EQ(proposal.size(), 2u);
    EXPECT_EQ(proposal[0].item, strong);
    // The target slot is written on the bag's own record, since the proposal holds the same
    // pointer. A later call can therefore overwrite it.
    EXPECT_EQ(proposal[0].item->toEquipSlotType, eEquipSlotType::Ring1);
    EXPECT_EQ(proposal[1].item, weak);
    EXPECT_EQ(proposal[1].item->toEquipSlotType, eEquipSlotType::Ring2);
    EXPECT_TRUE(proposal[0].selected);
    EXPECT_TRUE(Bag()->ExistAutoEquipItem(*hero));

    Bag()->RemoveItem(weak);
    proposal = Bag()->GetEquipAbleItemInfoList(*hero);
    // With one ring left, the second slot gets no proposal; the strong ring is not offered twice.
    ASSERT_EQ(proposal.size(), 1u);
    EXPECT_EQ(proposal[0].item->toEquipSlotType, eEquipSlotType::Ring1);
}

}  // namespace
