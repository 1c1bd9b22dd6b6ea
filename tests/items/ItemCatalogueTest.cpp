// The catalogue built in code, its look-ups and the random pickers' cut points.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ItemTestSupport.h"
#include "battle/GameManager.h"
#include "engine/Random.h"
#include "player/UserData.h"

namespace {

// A seed of the engine's random source whose first draw Range(lo, hi) is `wanted`.
uint32_t SeedForFirstDraw(int lo, int hi, int wanted) {
    // Tries one seed after another and sets the source again at the first hit, because the test
    // draw has already used up the wanted value. Callers ignore the returned seed and rely on the
    // source being left ready. The code under test must therefore make this draw first and with
    // the same range. If no seed fits, the test is marked as failed but goes on.
    for (uint32_t seed = 1; seed < 5000000; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(lo, hi) == wanted) {
            engine::Random::InitState(seed);
            return seed;
        }
    }
    ADD_FAILURE() << "no seed draws " << wanted;
    return 0;
}

}  // namespace

// The tests read the catalogue through ItemData::Instance(), whose itemList holds one template per
// id and quality. Fixed expectations cover its size, ids and drop flags, and random pickers are
// tested in two ways. Where a cut point matters, SeedForFirstDraw forces the exact draw; where a
// range or a rule matters, many draws are made. Stage mode and player data live in other
// singletons, so tests that depend on them set them first.
class ItemCatalogueTest : public ItemTest {};

TEST_F(ItemCatalogueTest, HoldsTheTemplatesOfEveryFamilyInBuildOrder) {
    const ItemData& data = *ItemData::Instance();
    std::map<eItemType, int> byType;
    // A family that is missing altogether counts as 0 here, so it fails its own check below. The
    // five counts add up to the 925 templates.
    for (const auto& t : data.itemList) ++byType[t->itemType];
    EXPECT_EQ(data.itemList.size(), 925u);
    EXPECT_EQ(byType[eItemType::Equipment], 178);
    EXPECT_EQ(byType[eItemType::Material], 73);
    EXPECT_EQ(byType[eItemType::Consumeable], 24);
    EXPECT_EQ(byType[eItemType::Rune], 468);
    EXPECT_EQ(byType[eItemType::Jewel], 182);
    EXPECT_EQ(data.weaponAbilityList.size(), 8u);
    EXPECT_EQ(data.armorAbilityList.size(), 12u);

    // Without a quality the look-up gives the first template with that id, so build order decides
    // the answer: C for essence, but B for a necklace, which has no C template.
    EXPECT_EQ(data.GetItem(eItemID::Essence)->itemQuality, eItemQuality::C);
    EXPECT_EQ(data.GetItem(eItemID::Essence, eItemQuality::S)->itemQuality, eItemQuality::S);
    EXPECT_EQ(data.GetItem(eItemID::NecklaceMage)->itemQuality, eItemQuality::B);
    // An unused id gives null, even inside a family's range: 2012 is a gap although 2013 exists.
    for (eItemID missing : {eItemID::FairyStone, eItemID::SeraphimNecklace, static_cast<eItemID>(2012), static_cast<eItemID>(3013)})
        EXPECT_FALSE(data.GetItem(missing)) << static_cast<int>(missing);
    EXPECT_FALSE(data.GetItem(eItemID::Sword, eItemQuality::Max));
    EXPECT_TRUE(data.GetItem(static_cast<eItemID>(2013)));
    // For this rune the next stage lies 200 ids higher.
    EXPECT_EQ(data.GetItem(static_cast<eItemID>(2013))->upperItemID, static_cast<eItemID>(2213));

    // Ids are unique per quality, and rune and jewel ids run as their rules say.
    std::set<std::pair<int, int>> seen;
    int lastRare = 0, lastLegendJewel = 0;
    for (const auto& t : data.itemList) {
        // Insert reports false when the pair of id and quality is already there, so a duplicate
        // template fails at once.
        EXPECT_TRUE(seen.insert({static_cast<int>(t->itemID), static_cast<int>(t->itemQuality)}).second);
        const int id = static_cast<int>(t->itemID);
        // These keep the last match in list order, not the highest id, so the values below also
        // depend on the build order.
        if (t->IsRune() && t->itemQuality == eItemQuality::B) lastRare = id;
        if (t->IsJewel() && t->itemQuality == eItemQuality::S) lastLegendJewel = id;
    }
    EXPECT_EQ(lastRare, 2167);
    EXPECT_EQ(lastLegendJewel, 4168);

    struct Stats {
        int id;
        std::vector<eStatType> stats;
    };
    using S = eStatType;
    // The stats are compared in order, not as a set, because the position of a line on an item is
    // part of the template. 4000 and 4001 carry the same pair on purpose.
    const Stats cases[] = {{4000, {S::Attack, S::Stamina}},    {4001, {S::Attack, S::Stamina}},
                           {4002, {S::Attack, S::Defence}},    {4168, {S::DamageReduce, S::MagicDamageReduce}},
                           {3012, {S::DamageReduce}},          {2413, {S::MagicDamageReduce, S::Attack, S::Stamina}},
                           {2211, {S::Tough, S::DamageReduce}}};
    for (const Stats& c : cases) {
        auto item = data.GetItem(static_cast<eItemID>(c.id));
        ASSERT_TRUE(item) << c.id;
        // Stops on a different length, as the loop reads both lists by the same index.
        ASSERT_EQ(item->statAddList->size(), c.stats.size()) << c.id;
        for (size_t i = 0; i < c.stats.size(); ++i) EXPECT_EQ(item->statAddList->at(i).statType, c.stats[i]) << c.id;
    }
}

TEST_F(ItemCatalogueTest, DropFlagsFollowTheMainServerOfTheLastBuild) {
    // Looks the item up anew on each call. A look-up hands out a copy, so a record fetched before
    // a rebuild would keep its old flags.
    auto flags = [](eItemID id) {
        auto t = ItemData::Instance()->GetItem(id);
        return std::tuple{t->canDrop, t->canDropIceKingdom, t->canDropHell};
    };
    EXPECT_EQ(flags(eItemID::MagicPowder), std::tuple(false, true, false));
    EXPECT_EQ(flags(eItemID::ReinforcedFabric), std::tuple(false, false, false));
    UseMainServer(7);  // group 2; a second build replaces the first
    // The same sizes after a second build show that the lists are cleared first and not added to.
    EXPECT_EQ(ItemData::Instance()->itemList.size(), 925u);
    EXPECT_EQ(ItemData::Instance()->weaponAbilityList.size(), 8u);
    EXPECT_EQ(flags(eItemID::MagicPowder), std::tuple(false, false, true));
    // The two materials follow different server groups: the powder moves from the ice kingdom to
    // hell in group 2, while the fabric drops nowhere until group 3.
    EXPECT_EQ(flags(eItemID::ReinforcedFabric), std::tuple(false, false, false));
    UseMainServer(12);  // group 3
    EXPECT_EQ(flags(eItemID::ReinforcedFabric), std::tuple(false, true, false));
    EXPECT_EQ(flags(eItemID::Essence), std::tuple(true, false, false));
}

TEST_F(ItemCatalogueTest, LookUpsHandOutCopiesAndListTheTemplatesThemselves) {
    ItemData& data = *ItemData::Instance();
    auto copy = data.GetItem(eItemID::Sword, eItemQuality::S);
    // The template itself can only be reached by walking the list, since GetItem gives a copy.
    const ItemInfo* tmpl = nullptr;
    for (const auto& t : data.itemList)
        if (t->itemID == eItemID::Sword && t->itemQuality == eItemQuality::S) tmpl = t.get();
    ASSERT_TRUE(copy && tmpl);
    EXPECT_NE(copy.get(), tmpl);
    // This compares pointers. Changing a stat line through a plain copy would change the template
    // and all its other plain copies; asking with true gives the copy its own list.
    EXPECT_EQ(copy->statAddList, tmpl->statAddList);  // a plain copy shares the lines
    EXPECT_NE(data.GetItem(eItemID::Sword, true)->statAddList, data.GetItem(eItemID::Sword)->statAddList);

    auto helmets = data.GetItem(eEquipmentType::Helmet, eItemQuality::S);
    // 4 + 20 / 5 * 2 is 4 + 8 = 12 helmets.
    EXPECT_EQ(helmets.size(), 4u + 20u / 5 * 2);  // basic, dungeon and raid helmets
    for (const auto& h : helmets) EXPECT_EQ(h->equipmentType, eEquipmentType::Helmet);
    EXPECT_EQ(data.GetEquipmentItem(eItemQuality::C).size(), 20u + 4u);  // armour and weapons, no accessory in C

    // The weapon category passed along does not turn the answer into weapons; for materials the
    // item type decides.
    for (const auto& t : data.GetSellExcludeAllItem(eItemType::Material, eEquipmentCategoryType::Weapon)) {
        EXPECT_TRUE(t->IsMaterial());
        EXPECT_FALSE(t->IsStorageItem());
    }
    EXPECT_EQ(data.GetSellExcludeAllItem(eItemType::Equipment, eEquipmentCategoryType::Accessory, eItemQuality::S).size(), 12u);

    struct WorldMap {
        int id;
        bool worldMap;
    };
    // The ids sit at the edges of the accepted ranges: 10040 and 10047 still count, 10041, 10042
    // and 10048 do not.
    for (const WorldMap& c : {WorldMap{10023, true}, {10032, true}, {10040, true}, {10047, true}, {10041, false},
                              {10042, false}, {10048, false}}) {
        // An otherwise blank item is enough, because the check goes by the id alone.
        ItemInfo item;
        item.itemID = static_cast<eItemID>(c.id);
        EXPECT_EQ(ItemData::IsWorldMapItem(item), c.worldMap) << c.id;
    }
    EXPECT_EQ(data.GetSprite(eItemID::Metal), "metal_c");
    EXPECT_EQ(data.GetAtlas(eItemID::DarkStone), eAtlasType::SpellIcon2);
}

TEST_F(ItemCatalogueTest, WorldMapResourcesAtTheirCutPoints) {
    ItemData& data = *ItemData::Instance();
    struct Case {
        int draw;
        eItemID flower, mine, lumber;
    };
    // The draws stand on both sides of the borders, 499 against 500 and 799 against 800. Flowers
    // and ores change at both, and lumber changes only there. The ores are shifted by one: they
    // start with Ore2 and the top range gives Ore1.
    const Case cases[] = {{0, eItemID::Flower1, eItemID::Ore2, eItemID::Lumber1},
                          {499, eItemID::Flower2, eItemID::Ore3, eItemID::Lumber1},
                          {500, eItemID::Flower3, eItemID::Ore4, eItemID::Lumber2},
                          {799, eItemID::Flower4, eItemID::Ore5, eItemID::Lumber2},
                          {800, eItemID::Flower5, eItemID::Ore1, eItemID::Lumber3}};
    for (const Case& c : cases) {
        // Each picker uses up the prepared draw, so the source is set again before every call.
        SeedForFirstDraw(0, 1000, c.draw);
        EXPECT_EQ(data.GetRandomFlower()->itemID, c.flower) << c.draw;
        SeedForFirstDraw(0, 1000, c.draw);
        EXPECT_EQ(data.GetRandomMine()->itemID, c.mine) << c.draw;
        SeedForFirstDraw(0, 1000, c.draw);
        EXPECT_EQ(data.GetRandomLumber()->itemID, c.lumber) << c.draw;
    }
}

TEST_F(ItemCatalogueTest, JewelsAndRaidRolls) {
    ItemData& data = *ItemData::Instance();
    EXPECT_FALSE(data.GetRandomJewel(eItemQuality::B));
    for (int i = 0; i < 50; ++i) {
        auto jewel = data.GetRandomJewel(eItemQuality::S);
        ASSERT_TRUE(jewel);
        EXPECT_GE(static_cast<int>(jewel->itemID), 4000);
        EXPECT_TRUE(jewel->randomSeed >= 1 && jewel->randomSeed <= 9999);
        EXPECT_TRUE(jewel->randomSeed2 >= 1 && jewel->randomSeed2 <= 9999);
        // The picked jewel has its own stat list, so rolled values cannot reach the template.
        EXPECT_NE(jewel->statAddList, data.GetItem(jewel->itemID)->statAddList);
    }

    // 200 is the last draw for the first ability and 201 the first for the next, so the upper
    // bound belongs to the lower range.
    SeedForFirstDraw(0, 1000, 200);
    EXPECT_EQ(data.GetRandomItemSpecialAbilityInfo(eEquipmentCategoryType::Weapon).itemAbility,
              eItemSpecialAbility::AllSkillLevelIncrease);
    SeedForFirstDraw(0, 1000, 201);
    EXPECT_EQ(data.GetRandomItemSpecialAbilityInfo(eEquipmentCategoryType::Weapon).itemAbility,
              eItemSpecialAbility::GoldIncreaseWhenStageClear);
    SeedForFirstDraw(0, 1000, 751);
    const auto high = data.GetRandomItemSpecialAbilityInfo(eEquipmentCategoryType::Armor);
    EXPECT_EQ(high.rate, 0);  // above the last cut point: one of the rows without a rate

    engine::Random::InitState(99);
    // A fixed seed makes the 300 rolls repeatable, so a value out of range fails on each run and
    // not just now and then.
    for (int i = 0; i < 300; ++i) {
        // A copy by value, which keeps the rolled seeds and ability out of the catalogue and gives
        // each round an unrolled item.
        ItemInfo weapon = *data.GetItem(eItemID::DragonSlayer);
        // An ability that is already set must survive the roll; only its values are drawn, within
        // the narrower ranges of this ability.
        weapon.itemSpecialAbility = eItemSpecialAbility::IgnoreTargetArmor;
        data.SetRaidItemRandomValue(weapon);
        EXPECT_EQ(weapon.itemSpecialAbility, eItemSpecialAbility::IgnoreTargetArmor);
        EXPECT_TRUE(weapon.randomSeed2 >= 5 && weapon.randomSeed2 <= 20);
        EXPECT_TRUE(weapon.randomSeed >= 1 && weapon.randomSeed <= 50);

        ItemInfo helmet = *data.GetItem(eItemID::RaidClothHat);
        data.SetRaidItemRandomValue(helmet);
        // The helmet comes without a chosen ability, so the roll has to pick one, and one ability
        // is never among those a helmet gets.
        EXPECT_NE(helmet.itemSpecialAbility, eItemSpecialAbility::None);
        EXPECT_NE(helmet.itemSpecialAbility, eItemSpecialAbility::MagicDamageReduceRateIncrease);
        EXPECT_TRUE(helmet.randomSeed >= 1 && helmet.randomSeed <= 80);
    }
    for (int i = 0; i < 100; ++i) {
        auto ring = data.GetRandomRaidItem(eEquipmentCategoryType::Accessory, eEquipmentType::None);
        EXPECT_FALSE(ring);  // no raid accessory exists; the roll is still drawn
        auto boots = data.GetRandomRaidItem(eEquipmentCategoryType::Armor, eEquipmentType::Boots);
        ASSERT_TRUE(boots);
        EXPECT_EQ(boots->equipmentType, eEquipmentType::Boots);
        EXPECT_TRUE(boots->IsRaidItem());
        // An item from the raid picker is already rolled, so callers need not call
        // SetRaidItemRandomValue for it.
        EXPECT_FALSE(boots->IsUnsetRaidItem());
    }
}

TEST_F(ItemCatalogueTest, PickersWithoutCandidatesGiveNone) {
    ItemData& data = *ItemData::Instance();
    // An empty candidate list gives null and callers have to expect it. The catalogue does hold 24
    // consumables, so having templates is not enough to be picked.
    EXPECT_FALSE(data.GetRandomConsume());
    EXPECT_FALSE(data.GetRandomAbrasive(eItemQuality::C));
    EXPECT_FALSE(data.GetRandomRune(eItemQuality::C));
    EXPECT_FALSE(data.GetRandomAccessory(eItemQuality::C));
    // Before the stage mode is changed, only materials with the general drop flag may come up,
    // which shuts out the powder expected further down.
    for (int i = 0; i < 50; ++i) {
        auto material = data.GetRandomMaterial(eItemQuality::A);
        ASSERT_TRUE(material);
        EXPECT_TRUE(material->canDrop);
    }
    // In the ice kingdom the materials that drop only there join the candidates.
    GameManager::Instance()->currentStageMode = eStageMode::IceKingdom;
    std::set<eItemID> ice;
    // 400 draws make it practically certain that each candidate turns up at least once; the set
    // only records which ones did.
    for (int i = 0; i < 400; ++i) ice.insert(data.GetRandomMaterial(eItemQuality::A)->itemID);
    EXPECT_TRUE(ice.count(eItemID::MagicPowder));
}

TEST_F(ItemCatalogueTest, StageDropsByStageMode) {
    DataManager::Instance()->Init();  // the player's drop thresholds
    ItemData& data = *ItemData::Instance();
    // Seeded once for all three modes, so the draws of a later mode depend on how many the earlier
    // ones used.
    engine::Random::InitState(7);
    const eStageMode modes[] = {eStageMode::Forest, eStageMode::IceKingdom, eStageMode::Hellfire};
    for (eStageMode mode : modes) {
        GameManager::Instance()->currentStageMode = mode;
        std::map<eItemType, int> kinds;
        for (int i = 0; i < 3000; ++i) {
            auto drop = data.GetRandomItem();
            if (!drop) continue;  // an empty candidate list (e.g. a C accessory roll) drops nothing
            ++kinds[drop->itemType];
            if (drop->IsHeroEquipmentItem() || drop->IsRune()) {
                // Equipment and runes drop without reinforcement.
                EXPECT_EQ(drop->reinforceLevel, 0);
            }
            if (drop->IsMaterial()) {
                // A material needs either the general flag or the one for the current stage, so an
                // ice kingdom material must not turn up in hell or in the forest.
                const bool drops = drop->canDrop || (mode == eStageMode::IceKingdom && drop->canDropIceKingdom) ||
                                   (mode == eStageMode::Hellfire && drop->canDropHell);
                EXPECT_TRUE(drops) << static_cast<int>(drop->itemID);
            }
            EXPECT_NE(drop->lootWhere, eLootWhere::Raid);
        }
        // Drops may be null and are skipped above, so this makes sure that both kinds really
        // appeared and the checks had something to work on.
        EXPECT_GT(kinds[eItemType::Equipment], 0) << static_cast<int>(mode);
        EXPECT_GT(kinds[eItemType::Material], 0) << static_cast<int>(mode);
    }
    // The singleton outlives the test, so the player made by Init is removed again.
    DataManager::Instance()->userData.reset();
}
