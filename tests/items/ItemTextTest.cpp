// Item names, type words and sprite names (with the reinforce suffixes of S items).
#include <gtest/gtest.h>

#include "ItemTestSupport.h"

// Covers what the player reads and sees of an item: sprite and atlas, name, colour codes, tooltip
// and type words. Most cases are table rows that make an item from id, quality and reinforce level
// and compare one getter. Where a combination has no template or needs a single field, a bare
// ItemInfo is filled by hand instead. Names are cached in the item on first read, so code that
// changes the id afterwards has to clear that cache.
class ItemTextTest : public ItemTest {};

TEST_F(ItemTextTest, SpriteNamesByIdQualityAndReinforce) {
    struct Case {
        int id;
        eItemQuality quality;
        int reinforce;
        const char* sprite;
    };
    // The suffix marks a step, not the level: +31 and +40 give _s30, while +61 gives _s50. It
    // needs quality S, as the C sword at +61 stays plain sword1. An item without a sprite, such as
    // 38, yields an empty string.
    const Case cases[] = {
        {3, eItemQuality::S, 0, "sword4"},          {3, eItemQuality::S, 31, "sword4_s30"},
        {3, eItemQuality::S, 61, "sword4_s50"},     {3, eItemQuality::C, 61, "sword1"},
        {6, eItemQuality::A, 0, "Warrior Hat_3"},   {24, eItemQuality::B, 0, "metal glove2"},
        {28, eItemQuality::B, 0, "necklace_dealer2"}, {36, eItemQuality::S, 61, "ring_tanker4_s50"},
        {10000, eItemQuality::S, 40, "excalibur_s30"}, {10101, eItemQuality::S, 61, "Heavy Glove_5_s50"},
        {42, eItemQuality::S, 0, "essence_s"},      {48, eItemQuality::A, 0, "runestone_a"},
        {10042, eItemQuality::S, 0, "dimondpiece"}, {39, eItemQuality::A, 0, "element(water)_b_01"},
        {10031, eItemQuality::B, 0, "icon_potion_b4"}, {10040, eItemQuality::A, 0, "icon_lumber3"},
        {10077, eItemQuality::S, 0, "3"},           {2000, eItemQuality::B, 0, "Ruin Stone_02"},
        {2200, eItemQuality::A, 0, "Ruin Stone_00"}, {2400, eItemQuality::S, 0, "Ruin Stone_03"},
        {3000, eItemQuality::A, 0, "jewel5"},       {4000, eItemQuality::S, 0, "2jewel5"},
        {4013, eItemQuality::S, 0, "2jewel1"},      {38, eItemQuality::C, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Make(c.id, c.quality, c.reinforce)->GetSprite(), c.sprite) << c.id;

    // Qualities without a sprite of their own.
    ItemInfo item;
    // The one item is reused, with id and quality overwritten on each pass. Id 10000 does have a
    // sprite at quality S, so it is the pairing with A that comes back empty.
    for (auto [id, quality] : {std::pair{27, eItemQuality::C}, {10000, eItemQuality::A}, {47, eItemQuality::S}}) {
        item.itemID = static_cast<eItemID>(id);
        item.itemQuality = quality;
        EXPECT_EQ(item.GetSprite(), "") << id;
    }
    EXPECT_EQ(Make(eItemID::OblivionBead, eItemQuality::A)->GetTransparentSprite(), "oblivion_bead");
    EXPECT_EQ(Make(eItemID::DustOfSoul, eItemQuality::B)->GetTransparentSprite(), "soul_powder_t");
    // For this jewel the transparent sprite is the normal name plus _a.
    EXPECT_EQ(Make(4000, eItemQuality::S)->GetTransparentSprite(), "2jewel5_a");
    // A sprite name has to be used with the atlas reported here, and that atlas differs between
    // items.
    EXPECT_EQ(Make(eItemID::GhostBead, eItemQuality::S)->GetAtlas(), eAtlasType::SpellIcon2);
    EXPECT_EQ(Make(eItemID::Essence, eItemQuality::S)->GetAtlas(), eAtlasType::ItemIcon);
}

TEST_F(ItemTextTest, NamesByKindAndQuality) {
    struct Case {
        int id;
        eItemQuality quality;
        const char* name;
    };
    // Quality changes the name for some kinds and not for others. Potions carry it as a tier in
    // brackets, B as 중급 and C as 하급, and the essence gains an adjective at S, whereas the sword
    // has one name at S, A and C.
    const Case cases[] = {
        {3, eItemQuality::S, "성기사의 검"},         {10083, eItemQuality::S, "현자의 모자"},
        {10101, eItemQuality::S, "기사단의 장갑"},   {42, eItemQuality::S, "신비한 정수"},
        {43, eItemQuality::B, "강철 주괴"},          {47, eItemQuality::B, "고급 합성액"},
        {48, eItemQuality::A, "찬란한 승급석"},      {10042, eItemQuality::A, "루비 조각"},
        {10028, eItemQuality::B, "힘의 포션(중급)"}, {10027, eItemQuality::C, "현자의 포션(하급)"},
        {2000, eItemQuality::B, "룬"},               {3000, eItemQuality::A, "파워의 보석"},
        {4000, eItemQuality::S, "상급 파워의 보석"}, {10054, eItemQuality::S, "100% 반환권"},
        {10067, eItemQuality::S, "무기(활) 마법 부여-피어싱(하급)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Make(c.id, c.quality)->GetJustItemName(), c.name) << c.id;

    ItemInfo synthesis;  // no S template: the name of every other quality
    // All three fields are set before the first read, because the name is cached from then on.
    synthesis.itemType = eItemType::Material;
    synthesis.itemID = eItemID::SynthesisMaterial;
    synthesis.itemQuality = eItemQuality::S;
    EXPECT_EQ(synthesis.GetJustItemName(), "합성액");

    auto scroll = Make(eItemID::MagicScrollFrozen3, eItemQuality::S);
    // Passing true leaves out the leading weapon part, 무기(지팡이), and keeps the enchant and its
    // tier.
    EXPECT_EQ(scroll->GetItemName(true), "마법 부여-빙결(상급)");
    EXPECT_EQ(scroll->GetItemName(false), "무기(지팡이) 마법 부여-빙결(상급)");
    auto sword = Make(eItemID::Sword, eItemQuality::A);
    EXPECT_EQ(sword->GetItemNameBBCode(false), "[FFDB00]성기사의 검[-]");
    EXPECT_EQ(sword->GetItemQualityBBCode(), "[FFDB00]A[-]");
    // With no description to add, the tooltip is the title alone, without a trailing line break;
    // the essence below gets \r\n and its text.
    EXPECT_EQ(sword->GetItemTooltipWithTitle(), "[FFDB00]성기사의 검[-]");
    auto essence = Make(eItemID::Essence, eItemQuality::C);
    EXPECT_EQ(essence->GetItemTooltipWithTitle(), "[FFFFFF]정수[-]\r\n영웅 승급 및 장비 강화 재료 입니다.");
    EXPECT_EQ(Make(2400, eItemQuality::S)->GetRuneStatString(), "공격력(주문력),체력,물리 방어력");
    // The same colour as the FFDB00 code above: hex DB is 219, given here as a fraction of 255.
    EXPECT_EQ(sword->GetItemColor(), engine::Color(1.0f, 219.0f / 255.0f, 0.0f, 1.0f));
}

TEST_F(ItemTextTest, TypeWordsAndTheNameCache) {
    // One item answers at four levels, from narrow to broad: its slot, the armour group, the
    // material and the item type.
    auto hat = Make(eItemID::LeatherHat, eItemQuality::C);
    EXPECT_EQ(hat->GetEquipmentTypeString(), "헬멧");
    EXPECT_EQ(hat->GetBasicEquipmentTypeString(), "방어구");
    EXPECT_EQ(hat->GetArmorTypeString(), "가죽");
    EXPECT_EQ(hat->GetItemTypeString(), "장비");
    EXPECT_EQ(Make(eItemID::Staff, eItemQuality::C)->GetWeaponTypeString(), "지팡이");
    EXPECT_EQ(Make(eItemID::RingMage, eItemQuality::B)->GetBasicEquipmentTypeString(), "장신구");
    EXPECT_EQ(Make(2000, eItemQuality::B)->GetBasicEquipmentTypeString(), "룬");
    EXPECT_EQ(Make(3000, eItemQuality::A)->GetItemTypeString(), "소켓 아이템(보석)");
    EXPECT_EQ(Make(eItemID::MagicScrollSplash, eItemQuality::S)->GetConsumeTypeString(), "마법 부여 양피지");
    ItemInfo artifact;
    artifact.itemType = eItemType::Artifact;
    // A type without a word gives an empty string.
    EXPECT_EQ(artifact.GetItemTypeString(), "");
    ItemInfo box;
    box.itemType = eItemType::Consumeable;
    box.isItemRandomBox = true;
    EXPECT_EQ(box.GetItemTypeString(), "랜덤 아이템 박스");

    // A name stays cached until SetData or ResetLoadedString empties it.
    auto sword = Make(eItemID::Sword, eItemQuality::C);
    EXPECT_EQ(sword->GetJustItemName(), "성기사의 검");
    // Writing the id directly bypasses the cache, so the next read still returns the sword's name.
    // Only after the reset is the name looked up for the bow.
    sword->itemID = eItemID::Bow;
    EXPECT_EQ(sword->GetJustItemName(), "성기사의 검");
    sword->ResetLoadedString();
    EXPECT_EQ(sword->GetJustItemName(), "사냥꾼의 활");
}
