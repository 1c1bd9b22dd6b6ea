// Sockets, enchants from magic scrolls and the special abilities of raid items.
#include <gtest/gtest.h>

#include "ItemTestSupport.h"

// Checks what an item gains after it is made: a jewel in a socket, an enchant taken from a scroll,
// and the rolled ability of a raid item. Make supplies the items, on main server 1 and with Korean
// texts, which is why the expected strings are Korean. The tests change an item through its
// setters or public fields, then read it back through the getters. A socket has to be made with
// DoMakeSocket before SetSocketItem fills it, and the raid texts are built from the ability and
// seeds held at the time of the call.
class ItemSocketTest : public ItemTest {};

TEST_F(ItemSocketTest, OnlyWeaponsHelmetsArmourAndPantsTakeAJewel) {
    auto jewel = ItemData::Instance()->GetItem(static_cast<eItemID>(3001), true);
    jewel->SetData();
    struct Case {
        eItemID id;
        eItemQuality quality;
        bool socket;
    };
    // The same two calls run on the rows that refuse a socket, so there DoMakeSocket and
    // SetSocketItem must leave no trace: socketCount stays 0 and no jewel is held.
    const Case cases[] = {{eItemID::Bow, eItemQuality::C, true},      {eItemID::PlateHat, eItemQuality::C, true},
                          {eItemID::ClothArmor, eItemQuality::C, true}, {eItemID::ChainPants, eItemQuality::C, true},
                          {eItemID::PlateShoes, eItemQuality::C, false}, {eItemID::LeatherGlove, eItemQuality::C, false},
                          {eItemID::RingMage, eItemQuality::B, false}};
    for (const Case& c : cases) {
        auto item = Make(c.id, c.quality);
        item->DoMakeSocket();
        item->SetSocketItem(*jewel);
        EXPECT_EQ(item->CanHasSocket(), c.socket) << static_cast<int>(c.id);
        EXPECT_EQ(item->HasSocket(), c.socket) << static_cast<int>(c.id);
        EXPECT_EQ(item->HasSocketItem(), c.socket) << static_cast<int>(c.id);
        EXPECT_EQ(item->socketCount, c.socket ? 1 : 0) << static_cast<int>(c.id);
    }
    // The socket copy shares the jewel's stat lines.
    auto bow = Make(eItemID::Bow, eItemQuality::C);
    bow->DoMakeSocket();
    bow->SetSocketItem(*jewel);
    // statAddList is a pointer, so this compares identity, not contents: editing the jewel's lines
    // would also change what the socketed copy shows.
    EXPECT_EQ(bow->GetSocketItem()->statAddList, jewel->statAddList);
    EXPECT_EQ(bow->GetSocketItemSprite(), "jewel1_a");
    // A jewel record whose id is 0 is no jewel.
    bow->GetSocketItem()->itemID = eItemID::None;
    // Socket and jewel are tracked apart, so clearing the id leaves an empty socket behind.
    EXPECT_TRUE(bow->HasSocket());
    EXPECT_FALSE(bow->HasSocketItem());
}

TEST_F(ItemSocketTest, EnchantsFromTheNineScrolls) {
    struct Case {
        int scroll;
        eItemAbility ability;
        eEnchantID enchant;
        const char* name;
        const char* color;
        float factor;
        int percent;
    };
    // The tier drives word, colour and strength together: 하급 is 0.1, 중급 is 0.2 and 상급 is 0.3,
    // whichever enchant it is.
    const Case cases[] = {
        {10065, eItemAbility::Splash, eEnchantID::Splash, "스플래쉬(하급)", "[00FF00]", 0.1f, 10},
        {10070, eItemAbility::Piercing2, eEnchantID::Piercing, "피어싱(중급)", "[FFDB00]", 0.2f, 20},
        {10071, eItemAbility::Splash3, eEnchantID::Splash, "스플래쉬(상급)", "[BD00FF]", 0.3f, 30},
        {10072, eItemAbility::Frozen3, eEnchantID::Frozen, "빙결(상급)", "[BD00FF]", 0.3f, 30},
    };
    for (const Case& c : cases) {
        auto sword = Make(eItemID::Sword, eItemQuality::C);
        sword->SetItemAbility(static_cast<eItemID>(c.scroll));
        EXPECT_EQ(sword->GetItemAbility(), c.ability) << c.scroll;
        EXPECT_TRUE(sword->HasAbilityItem());
        EXPECT_EQ(sword->GetItemAbilityName(), c.name) << c.scroll;
        EXPECT_EQ(sword->GetItemAbilityColor(), c.color) << c.scroll;
        EXPECT_EQ(sword->GetItemAbilityValueFactor(), c.factor) << c.scroll;
        EXPECT_EQ(sword->GetItemAbilityValuePercentage(), c.percent) << c.scroll;
        // The scroll reports the kind of enchant without its tier: 10065 and 10071 both read
        // Splash, while the sword gets Splash from one and Splash3 from the other.
        auto scroll = Make(c.scroll, eItemQuality::S);
        EXPECT_EQ(scroll->GetMagicScrollID(), c.enchant) << c.scroll;
    }
    auto sword = Make(eItemID::Sword, eItemQuality::C);
    // An id that is no scroll sets no ability, and the getters fall back to an empty name and a
    // factor of 0.
    sword->SetItemAbility(eItemID::Essence);
    EXPECT_FALSE(sword->HasAbilityItem());
    EXPECT_EQ(sword->GetItemAbilityName(), "");
    EXPECT_EQ(sword->GetItemAbilityValueFactor(), 0.0f);
    EXPECT_EQ(sword->GetMagicScrollID(), eEnchantID::None);
    EXPECT_EQ(sword->GetMagicScrollRateText(), "");
    EXPECT_EQ(Make(eItemID::MagicScrollPiercing2, eItemQuality::S)->GetMagicScrollRateText(), "중급");
}

TEST_F(ItemSocketTest, RaidAbilitiesAndTheirTexts) {
    auto raid = Make(eItemID::RaidPlateHat, eItemQuality::S);
    EXPECT_TRUE(raid->IsUnsetRaidItem());
    raid->itemSpecialAbility = eItemSpecialAbility::HPRecoveryWhenAttack;
    raid->randomSeed = 20;
    // The second seed is the rolled number itself: 7 comes back in the text, as the percentage
    // and, times 0.01, as the rate.
    raid->randomSeed2 = 7;
    EXPECT_FALSE(raid->IsUnsetRaidItem());
    EXPECT_EQ(raid->GetItemSpecialAbilityInfo(), "공격 시 [00FF00]7%[-] 확률로 생명력 회복 [00FF00]5%[-]");
    EXPECT_EQ(raid->GetItemSpecialAbilityValuePercentage(eItemSpecialAbility::HPRecoveryWhenAttack), 7);
    // Asking for an ability other than the item's own reads 0.
    EXPECT_EQ(raid->GetItemSpecialAbilityValuePercentage(eItemSpecialAbility::AttackRateIncrease), 0);
    EXPECT_EQ(raid->GetItemSpecialAbilityValueRate(eItemSpecialAbility::HPRecoveryWhenAttack), 7 * 0.01f);
    // As floats, 5 x 0.01f lands one step below 0.05f, so an exact comparison with 0.05f would
    // fail here.
    EXPECT_EQ(ItemInfo::GetItemSpecialAbilityBaseValueRate(eItemSpecialAbility::HPRecoveryWhenDamaged), 0.049999997f);
    EXPECT_EQ(ItemInfo::GetItemSpecialAbilityBaseValuePercentage(eItemSpecialAbility::GoldIncreaseWhenStageClear), 0);

    raid->itemSpecialAbility = eItemSpecialAbility::AllSkillLevelIncrease;
    // The same 3 reads as three whole levels for this ability and as 3% for the next.
    raid->randomSeed2 = 3;
    EXPECT_EQ(raid->GetItemSpecialAbilityInfo(), "모든 스킬 레벨 [00FF00]+3[-] 증가");
    raid->itemSpecialAbility = eItemSpecialAbility::IgnoreTargetArmor;
    EXPECT_EQ(raid->GetItemSpecialAbilityInfo(), "목표물의 방어력 [00FF00]3%[-] 무시");
    // A number without a text of its own gives an empty string.
    raid->itemSpecialAbility = static_cast<eItemSpecialAbility>(40);
    EXPECT_EQ(raid->GetItemSpecialAbilityInfo(), "");
    raid->SetUnsetRaidItem();
    EXPECT_TRUE(raid->IsUnsetRaidItem());
    EXPECT_EQ(raid->itemSpecialAbility, eItemSpecialAbility::None);

    // A non-raid item never reports an ability value, and is never "unset".
    auto plain = Make(eItemID::PlateHat, eItemQuality::S);
    plain->itemSpecialAbility = eItemSpecialAbility::StaminaRateIncrease;
    plain->randomSeed2 = 9;
    EXPECT_EQ(plain->GetItemSpecialAbilityValuePercentage(eItemSpecialAbility::StaminaRateIncrease), 0);
    EXPECT_FALSE(plain->IsUnsetRaidItem());
}
