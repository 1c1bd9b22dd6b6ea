/*
 * Checks which items a hero may wear and what putting them on or taking them off changes. An item
 * and its hero are linked from both sides: the hero's slot holds the item, and the item records
 * its owner and slot. Two item lists exist side by side, and the active slot index picks the one
 * that slot lookups and stats read. A change of equipment also reaches a living unit tied to the
 * hero, whose maximum and current HP are compared before and after.
 */
#include "HeroTestSupport.h"
#include "battle/UnitManager.h"
#include "combat/Unit.h"
#include "engine/GameObject.h"

class HeroEquipmentTest : public PlayerStateTest {
protected:
    static ItemInfo::Ptr Armor(eEquipmentType type, eArmorType armor) { return MakeItem(eItemType::Equipment, type, armor); }
    static ItemInfo::Ptr Weapon(eWeaponType weapon) {
        return MakeItem(eItemType::Equipment, eEquipmentType::Weapon, eArmorType::None, weapon);
    }
    static ItemInfo::Ptr Ring() { return MakeItem(eItemType::Equipment, eEquipmentType::Ring); }
};

TEST_F(HeroEquipmentTest, JobsWearTheirWeaponsAndArmourKinds) {
    using A = eArmorType;
    using W = eWeaponType;
    using E = eEquipmentType;
    // One row is a hero, an item and the expected answer. The item is built inside the row, so
    // rows share no state.
    struct Case {
        eUnitID hero;
        ItemInfo::Ptr item;
        bool wears;
    };
    const Case cases[] = {
        {eUnitID::Archmagef, Armor(E::Helmet, A::Leather), false},  // mage: fabric only
        {eUnitID::Archmagef, Armor(E::Helmet, A::Fabric), true},
        {eUnitID::Marksman, Armor(E::Helmet, A::Leather), true},
        {eUnitID::Marksman, Armor(E::Armor, A::Chain), false},
        {eUnitID::GrandKnight, Armor(E::Boots, A::Plate), true},
        {eUnitID::Champion, Armor(E::Glove, A::Chain), true},
        {eUnitID::Champion, Armor(E::Glove, A::Plate), false},
        {eUnitID::GrandKnight, Weapon(W::Sword), true},
        {eUnitID::GrandKnight, Weapon(W::Staff), false},
        {eUnitID::Necromancer, Weapon(W::Staff), true},
        {eUnitID::Marksman, Weapon(W::Bow), true},
        {eUnitID::Marksman, Weapon(W::Sword), false},
        {eUnitID::Archmagef, MakeItem(eItemType::Equipment, E::Necklace), true},
        {eUnitID::Archmagef, MakeItem(eItemType::Rune, E::Ring), false},  // not equipment
        {eUnitID::GrandKnight, MakeItem(eItemType::Equipment, E::None), false},
    };
    // The message names the hero, the slot type and the armour kind, because a failing row would
    // otherwise show only true against false.
    for (const Case& c : cases)
        EXPECT_EQ(Hero(c.hero).CanEquipmentItem(*c.item), c.wears)
            << codec::EnumName(c.hero) << " " << codec::EnumName(c.item->equipmentType) << " "
            << codec::EnumName(c.item->armorType);
}

TEST_F(HeroEquipmentTest, ItemsGoToTheirSlotsAndRingsFillRing2ThenReplaceRing1) {
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
    auto helmet = Armor(eEquipmentType::Helmet, eArmorType::Plate);
    // Equipping has to write both sides of the link. If the slot and the item's own flag, owner
    // and slot type disagreed, a later unequip would start from wrong data.
    hero.EquipItem(helmet);
    EXPECT_EQ(hero.GetItem(eEquipSlotType::Helmet), helmet);
    EXPECT_TRUE(helmet->equipped);
    EXPECT_EQ(helmet->equippedCharacter, &hero);
    EXPECT_EQ(helmet->equippedSlotType, eEquipSlotType::Helmet);

    auto first = Ring(), second = Ring(), third = Ring();
    // With both ring slots free the first ring takes Ring1 and the second Ring2.
    hero.EquipItem(first);
    hero.EquipItem(second);
    EXPECT_EQ(hero.GetItem(eEquipSlotType::Ring1), first);
    EXPECT_EQ(hero.GetItem(eEquipSlotType::Ring2), second);
    // Asked before the third ring is put on: with both slots taken the answer is Ring1, so that is
    // the slot about to be replaced.
    EXPECT_EQ(hero.GetEquipmentSlotType(*third), eEquipSlotType::Ring1);
    hero.EquipItem(third);
    EXPECT_EQ(hero.GetItem(eEquipSlotType::Ring1), third);

    auto staff = Weapon(eWeaponType::Staff);
    hero.EquipItem(staff);  // not for a knight: nothing happens
    EXPECT_EQ(hero.GetItem(eEquipSlotType::Weapon), nullptr);
    EXPECT_FALSE(staff->equipped);

    // Unequipping clears the slot and the item's flag and owner pointer together, so the item no
    // longer points at the hero.
    hero.UnequipItem(helmet);
    EXPECT_EQ(hero.GetItem(eEquipSlotType::Helmet), nullptr);
    EXPECT_FALSE(helmet->equipped);
    EXPECT_EQ(helmet->equippedCharacter, nullptr);
}

TEST_F(HeroEquipmentTest, TakingOffAnItemOfTheOtherSetLeavesTheWornSlotAlone) {
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
    auto setOne = Armor(eEquipmentType::Helmet, eArmorType::Plate);
    hero.EquipItem(setOne);
    // Index 1 makes the second list active, so the next helmet goes there and does not replace the
    // first one.
    hero.SetActiveSlotIndex(1);
    auto setTwo = Armor(eEquipmentType::Helmet, eArmorType::Plate);
    hero.EquipItem(setTwo);
    hero.SetActiveSlotIndex(0);
    // Both helmets belong to the same slot type, so clearing by slot type alone would strip
    // setOne. The slot of the worn set must be cleared only if it holds the very item passed in;
    // setTwo also stays in its own list.
    hero.UnequipItem(setTwo);  // set 2's helmet while set 1 is worn
    EXPECT_EQ(hero.GetItem(eEquipSlotType::Helmet), setOne);
    EXPECT_EQ(hero.liveItemList2[static_cast<int>(eEquipSlotType::Helmet)], setTwo);
}

TEST_F(HeroEquipmentTest, WornSetStatsUseEachItemsOwnPercentage) {
    DataManager::settedMainServer = 99;
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
    auto necklace = MakeItem(eItemType::Equipment, eEquipmentType::Necklace);
    necklace->itemQuality = eItemQuality::S;
    necklace->reinforceLevel = 24;
    AddLongLine(*necklace, eStatType::Attack, eStatValueCalcType::Value, 4);
    AddLongLine(*necklace, eStatType::Attack, eStatValueCalcType::Percentage, 0);
    AddFloatLine(*necklace, eStatType::Critical, 0.1f);
    // These two values are the inputs of the sum below, so the test stops here if the item's own
    // lines give anything else.
    ASSERT_EQ(necklace->GetStatLongValue(eStatType::Attack, eStatValueCalcType::Value), 250);
    ASSERT_EQ(necklace->GetStatLongValue(eStatType::Attack, eStatValueCalcType::Percentage), 20);

    // Read before the necklace goes on, so that the difference afterwards is the item's share
    // alone.
    const int64_t own = hero.GetTotalStatLongValue(eStatType::Attack);
    hero.EquipItem(necklace);
    EXPECT_EQ(hero.GetEquipItemStatLongValue(eStatType::Attack), 300);  // 250 + 20 % of 250
    // The 20 % applies to the necklace's own 250 and not to the hero's attack; otherwise the total
    // would rise by more than 300.
    EXPECT_EQ(hero.GetTotalStatLongValue(eStatType::Attack), own + 300);
    EXPECT_FLOAT_EQ(hero.GetEquipItemStatFloatValue(eStatType::Critical), necklace->GetStatFloatValue(eStatType::Critical));

    hero.SetActiveSlotIndex(1);  // the other set is empty: the stats follow at once
    EXPECT_EQ(hero.GetEquipItemStatLongValue(eStatType::Attack), 0);
    // Switching sets moves nothing: the necklace is still in the first list, only no longer
    // counted.
    EXPECT_EQ(hero.liveItemList[static_cast<int>(eEquipSlotType::Necklace)], necklace);
}

TEST_F(HeroEquipmentTest, EquipmentChangesKeepTheUnitsHpShare) {
    UserCharacterInfo& hero = Hero(eUnitID::GrandKnight);
    auto* go = engine::GameObject::Create("unit");
    Unit* unit = go->AddComponent<Unit>();
    unit->characterInfo = &hero;
    unit->unitLevelType = eUnitLevelType::Hero;
    // The unit is tied to the hero through characterInfo and entered in allyList before the first
    // change of equipment, so that the change can find it.
    UnitManager::Instance()->allyList.push_back(unit);
    unit->SetHP(18);  // half of 36
    // The test never assigns maxHP, so this fixes the starting point: 36 is the stamina of a new
    // GrandKnight, and 18 is exactly half.
    ASSERT_EQ(unit->maxHP, 36);

    auto armor = Armor(eEquipmentType::Armor, eArmorType::Plate);
    AddLongLine(*armor, eStatType::Stamina, eStatValueCalcType::Value, 24);  // 24 x 2.5 x 1.5 = 90
    hero.EquipItem(armor);
    // 36 + 90 = 126, and half of that is 63. The share is kept, not the missing 18 points.
    EXPECT_EQ(unit->maxHP, 126);
    EXPECT_EQ(unit->curHP, 63);
    // The way back uses the same share: 63 of 126 becomes 18 of 36, so putting armour on and off
    // neither heals nor hurts.
    hero.UnequipItem(armor);
    EXPECT_EQ(unit->maxHP, 36);
    EXPECT_EQ(unit->curHP, 18);
}
