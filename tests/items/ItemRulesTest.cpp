// Reinforce, promotion, synthesis, conversion, shop prices, sale values and recipes.
#include <gtest/gtest.h>

#include "ItemTestSupport.h"

class ItemRulesTest : public ItemTest {};

// The top level depends on quality, kind and main server together. With applyLimit false on server
// 12 the ring stops at 60 while the plate hat reaches 80, and on server 17 the ring has 80 as
// well.
TEST_F(ItemRulesTest, TopReinforceLevelByQualityKindAndMainServer) {
    struct Case {
        int mainServer;
        eItemID id;
        eItemQuality quality;
        bool applyLimit;
        int top;
    };
    const Case cases[] = {
        {1, eItemID::Sword, eItemQuality::A, true, 5},      {1, eItemID::Sword, eItemQuality::S, true, 80},
        {1, eItemID::RingMage, eItemQuality::S, true, 60},  {17, eItemID::RingMage, eItemQuality::S, false, 80},
        {12, eItemID::RingMage, eItemQuality::S, false, 60}, {12, eItemID::PlateHat, eItemQuality::S, false, 80},
        {30, eItemID::RingMage, eItemQuality::S, true, 80},
    };
    for (const Case& c : cases) {
        // The server is global state and is chosen before the item is made and asked; otherwise
        // the row would be answered with the limits of the previous one.
        UseMainServer(c.mainServer);
        EXPECT_EQ(Make(c.id, c.quality)->GetReinforceMaxLevelForUpgrade(c.applyLimit), c.top)
            << c.mainServer << " " << static_cast<int>(c.id);
    }
    UseMainServer(1);
    // At +5 a C sword has no reinforce step left, yet it can be promoted: the two questions are
    // answered separately.
    auto c = Make(eItemID::Sword, eItemQuality::C, 5);
    EXPECT_FALSE(c->CanReinforce(true));
    EXPECT_TRUE(c->CanItemPromotion());
    // Essence is a material, so it is refused even at level 0, where a level limit cannot be the
    // cause.
    EXPECT_FALSE(Make(eItemID::Essence, eItemQuality::C)->CanReinforce(true));
}

// Checks the rate, the bonus for earlier failures and the two percentages built from them. The
// percentage with the bonus is a plain sum: 0.78 gives 78, and a bonus of 10 makes 88.
TEST_F(ItemRulesTest, SuccessRatesAndFailedTryBonus) {
    // The bonus is not simply proportional to the failures. At S quality 3 failures give 6 on
    // server 1, but 9 failures give 10 on server 7, where 2 for each would make 18. On server 30,
    // 20 failures are worth 30 at +5, 20 at +30 and 10 at +55.
    struct Case {
        int mainServer;
        eItemID id;
        eItemQuality quality;
        int reinforce, failed;
        float rate;
        int bonus;
        int percent;  // with the bonus
        int plain;    // without it
    };
    // Rates: 1 - (0 + 0.02 + 0.03) * 3 = 0.85; 1 - 0.05 * 3 = 0.85; 1 - (0.02 + 0.02 + 0.1) * 5 = 0.3;
    // 1 - 11 * 0.05 = 0.45; 1 - 11 * 0.02 = 0.78; 1 - 46 * 0.03 is below the floor 0.03; 1 - 6 * 0.08 = 0.52.
    const Case cases[] = {
        {1, eItemID::Sword, eItemQuality::C, 0, 0, 1.0f, 0, 100, 100},
        {1, eItemID::Sword, eItemQuality::C, 3, 2, 0.85f, 10, 95, 85},
        {1, eItemID::PlateHat, eItemQuality::B, 2, 1, 0.85f, 4, 89, 85},
        {1, eItemID::Sword, eItemQuality::A, 4, 3, 0.3f, 9, 39, 30},
        {1, eItemID::Sword, eItemQuality::S, 10, 3, 0.45f, 6, 51, 45},
        {7, eItemID::Sword, eItemQuality::S, 10, 9, 0.78f, 10, 88, 78},
        {30, eItemID::PlateHat, eItemQuality::S, 80, 0, 0.03f, 0, 3, 3},
        {30, eItemID::PlateHat, eItemQuality::S, 45, 9, 0.03f, 15, 18, 3},
        {30, eItemID::Sword, eItemQuality::S, 5, 20, 0.52f, 30, 82, 52},
        {30, eItemID::Sword, eItemQuality::S, 30, 20, 0.01f, 20, 21, 1},
        {30, eItemID::Sword, eItemQuality::S, 55, 20, 0.01f, 10, 11, 1},
    };
    for (const Case& c : cases) {
        UseMainServer(c.mainServer);
        auto item = Make(c.id, c.quality, c.reinforce);
        item->failedCount = c.failed;
        // The rate comes from float arithmetic, so it is compared with a small tolerance. The
        // percentages below are integers and must match exactly.
        EXPECT_FLOAT_EQ(item->GetSuccessRateForReinforce(), c.rate) << c.mainServer << " +" << c.reinforce;
        EXPECT_EQ(item->GetFailedPlusPercentForReinforce(), c.bonus) << c.mainServer << " +" << c.reinforce;
        // The argument works in the negative: false includes the bonus for failed tries, true
        // leaves it out.
        EXPECT_EQ(item->GetSuccessPercentForReinforce(false), c.percent) << c.mainServer << " +" << c.reinforce;
        EXPECT_EQ(item->GetSuccessPercentForReinforce(true), c.plain) << c.mainServer << " +" << c.reinforce;
    }
}

// Covers what one reinforce step costs. The first material follows the kind of equipment, and the
// amounts follow quality, level and main server.
TEST_F(ItemRulesTest, MaterialsEssenceAndGoldOfOneStep) {
    struct Case {
        int mainServer;
        eItemID id;
        eItemQuality quality;
        int reinforce;
        eItemID material;
        int count, count2, essence;
    };
    // The cloth hat at +30 already asks for the reinforced fabric, while the chain hat at +29
    // still takes the plain panel, so the change comes at level 30. The same A sword at +9 needs
    // 16 metal on server 1, 82 on server 30 and 31 on server 99.
    const Case cases[] = {
        {1, eItemID::Sword, eItemQuality::A, 9, eItemID::Metal, 16, 8, 32},
        {1, eItemID::RingMage, eItemQuality::S, 0, eItemID::Powder, 2, 1, 4},
        {1, eItemID::ClothHat, eItemQuality::B, 30, eItemID::ReinforcedFabric, 32, 8, 33},
        {1, eItemID::ChainHat, eItemQuality::S, 29, eItemID::Panel, 31, 7, 62},
        {30, eItemID::Sword, eItemQuality::A, 9, eItemID::Metal, 82, 30, 128},
        {99, eItemID::Sword, eItemQuality::A, 9, eItemID::Metal, 31, 15, 32},
        {22, static_cast<eItemID>(2200), eItemQuality::A, 0, eItemID::Powder, 6, 1, 5},
    };
    for (const Case& c : cases) {
        UseMainServer(c.mainServer);
        auto item = Make(c.id, c.quality, c.reinforce);
        EXPECT_EQ(item->GetMaterialForReinforce(), c.material) << c.mainServer << " " << static_cast<int>(c.id);
        EXPECT_EQ(item->GetNeedMaterialCountForReinforce(), c.count) << c.mainServer << " " << static_cast<int>(c.id);
        EXPECT_EQ(item->GetNeedMaterialType2CountForReinforce(), c.count2) << c.mainServer << " " << static_cast<int>(c.id);
        EXPECT_EQ(item->GetNeedEssenceCountForReinforce(), c.essence) << c.mainServer << " " << static_cast<int>(c.id);
    }
    // The loop leaves the server of its last row behind, so it is set again before the checks that
    // belong to server 1.
    UseMainServer(1);
    auto jewel = ItemData::Instance()->GetItem(static_cast<eItemID>(3000), true);
    jewel->reinforceLevel = 30;
    // From level 30 a jewel also uses the reinforced form of its material. Its second material is
    // its own: ice crystal, where the bow below takes purified crystal.
    EXPECT_EQ(jewel->GetMaterialForReinforce(), eItemID::ReinforcedJewelPiece);
    EXPECT_EQ(jewel->GetMaterialType2ForReinforce(), eItemID::BrilliantIceCrystal);
    EXPECT_EQ(Make(eItemID::Bow, eItemQuality::S)->GetMaterialType2ForReinforce(), eItemID::PurifiedCrystal);

    // Level 79 is the last step there is, because an S sword ends at 80. The price is that of the
    // step from the given level to the next.
    for (auto [r, price] : {std::pair{0, 10000}, {1, 15000}, {2, 32000}, {10, 802000}, {30, 8894000}, {79, 74783000}}) {
        auto item = Make(eItemID::Sword, eItemQuality::S, r);
        EXPECT_EQ(item->GetPriceForReinforce(), price) << r;
    }
    auto high = Make(eItemID::Sword, eItemQuality::S, 60);
    // Sword, quality and level are the same in both checks, so the main server alone decides
    // between the reinforced and the plain blessing jewel.
    EXPECT_EQ(high->GetBlessingJewelItemID(), eItemID::ReinforcedBlessingJewel);
    UseMainServer(30);
    EXPECT_EQ(Make(eItemID::Sword, eItemQuality::S, 60)->GetBlessingJewelItemID(), eItemID::BlessingJewel);
}

// The amounts here depend on quality. Promotion materials grow by 4 a step, from 4 at C to 16 at
// S, and synthesis materials by 1, from 1 to 4.
TEST_F(ItemRulesTest, PromotionSynthesisAndConversionByQuality) {
    struct Case {
        eItemQuality quality;
        int promoteMaterials;
        int64_t promotePrice, synthesisPrice;
        int combinationPrice, synthesisMaterials, convertMaterials, convertGold;
    };
    const Case cases[] = {
        {eItemQuality::C, 4, 3000, 3000, 30000, 1, 10, 5},
        {eItemQuality::B, 8, 36000, 36000, 60000, 2, 10, 50},
        {eItemQuality::A, 12, 90000, 90000, 150000, 3, 10, 500},
        {eItemQuality::S, 16, 3000, 90000, 360000, 4, 0, 0},
    };
    for (const Case& c : cases) {
        auto item = Make(eItemID::Sword, c.quality);
        // The S row pins what is returned past the last promotable quality: 16 materials and a
        // price of 3000, not zero. Whether promotion is possible is answered by CanPromote.
        EXPECT_EQ(item->GetNeedMaterialCountForPromotion(), c.promoteMaterials);
        EXPECT_EQ(item->GetPriceForPromotion(), c.promotePrice);
        EXPECT_EQ(item->GetPriceForSynthesis(), c.synthesisPrice);
        EXPECT_EQ(item->GetCombinationPrice(), c.combinationPrice);
        EXPECT_EQ(item->GetNeedMaterialCountForSynthesis(), c.synthesisMaterials);
        // The convert amounts are read from a sword although CanConvert refuses swords, so they
        // follow quality without a check of the kind. At S both are 0.
        EXPECT_EQ(item->GetMaterialAmountForConvert(), c.convertMaterials);
        EXPECT_EQ(item->GetGoldAmountForConvert(), c.convertGold);
        EXPECT_EQ(item->CanPromote(), c.quality != eItemQuality::S);
    }
    // Quality is not the whole rule: the jewel cannot be promoted at all, while item 2000 can at
    // B.
    EXPECT_FALSE(ItemData::Instance()->GetItem(static_cast<eItemID>(3000), true)->CanPromote());
    EXPECT_TRUE(Make(2000, eItemQuality::B)->CanPromote());
    // Essence converts up to A and stops at S, where no higher quality remains as a target.
    EXPECT_TRUE(Make(eItemID::Essence, eItemQuality::A)->CanConvert());
    EXPECT_FALSE(Make(eItemID::Essence, eItemQuality::S)->CanConvert());
    EXPECT_FALSE(Make(eItemID::Sword, eItemQuality::C)->CanConvert());
}

// Checks the currency, the number of units and the price, each from its own function, so a change
// to one of them has to be matched in the others.
TEST_F(ItemRulesTest, ShopPricesByIdQualityAndMainServer) {
    struct Case {
        int mainServer;
        eItemID id;
        eItemQuality quality;
        eAssetType asset;
        int units, price;
    };
    // Servers 20 and 21 lie on either side of a switch: reinforced metal costs 1200 jewels on the
    // first and 2000000 gold on the second. Ore1 shows the answer for an item without a price,
    // which is Gold, 20 units and 0.
    const Case cases[] = {
        {26, eItemID::Essence, eItemQuality::A, eAssetType::Gold, 20, 12000},
        {99, eItemID::Essence, eItemQuality::A, eAssetType::Gold, 20, 6000},
        {1, eItemID::Essence, eItemQuality::C, eAssetType::Gold, 20, 200},
        {1, eItemID::Fabric, eItemQuality::B, eAssetType::Gold, 20, 2000},
        {99, eItemID::Metal, eItemQuality::S, eAssetType::Gold, 20, 160000},
        {20, eItemID::Metal, eItemQuality::S, eAssetType::Gold, 20, 40000},
        {20, eItemID::ReinforcedMetal, eItemQuality::S, eAssetType::Jewel, 10, 1200},
        {21, eItemID::ReinforcedMetal, eItemQuality::S, eAssetType::Gold, 10, 2000000},
        {21, eItemID::ReinforcedPanel, eItemQuality::S, eAssetType::Gold, 10, 1000000},
        {21, eItemID::ReinforcedFabric, eItemQuality::S, eAssetType::Gold, 10, 500000},
        {21, eItemID::ReinforcedPowder, eItemQuality::S, eAssetType::Gold, 10, 300000},
        {20, eItemID::ReinforcedJewelPiece, eItemQuality::S, eAssetType::Jewel, 10, 1500},
        {1, eItemID::PromotionStone, eItemQuality::A, eAssetType::Jewel, 20, 500},
        {1, eItemID::BlessingJewel, eItemQuality::A, eAssetType::Jewel, 10, 500},
        {1, eItemID::StrangeEgg, eItemQuality::B, eAssetType::Gold, 20, 1000},
        {1, eItemID::OblivionBead, eItemQuality::A, eAssetType::Jewel, 1, 800},
        {1, eItemID::PurifiedCrystal, eItemQuality::S, eAssetType::Jewel, 10, 20000},
        {1, eItemID::RarePortionDefence, eItemQuality::B, eAssetType::Jewel, 1, 300},
        {1, eItemID::Ore1, eItemQuality::A, eAssetType::Gold, 20, 0},
    };
    for (const Case& c : cases) {
        UseMainServer(c.mainServer);
        auto item = Make(c.id, c.quality);
        EXPECT_EQ(item->GetNeedAssetForPurchase(), c.asset) << c.mainServer << " " << static_cast<int>(c.id);
        EXPECT_EQ(item->GetAmountForPurchase(), c.units) << static_cast<int>(c.id);
        EXPECT_EQ(item->GetPriceForPurchase(), c.price) << c.mainServer << " " << static_cast<int>(c.id);
    }
    // Built by hand, with nothing set but the two fields the price needs. The stone costs 500 at
    // A, and S has no price and gives 0.
    ItemInfo stone;
    stone.itemID = eItemID::PromotionStone;
    stone.itemQuality = eItemQuality::S;
    EXPECT_EQ(stone.GetPriceForPurchase(), 0);
}

// Equipment is sold for essence and other goods for gold, so the amount has to be read together
// with the asset type.
TEST_F(ItemRulesTest, SaleValuesRecipesAndPotionEffects) {
    auto sword = Make(eItemID::Sword, eItemQuality::B, 7);
    EXPECT_EQ(sword->GetAssetAmountForSell(), 24);
    EXPECT_EQ(sword->GetAssetForSell(), eAssetType::Item);
    // The essence is a separate item that takes the quality of the sold sword. Writing B into the
    // shared template instead would change essences created later.
    auto essence = sword->GetEssenceForSell();
    ASSERT_TRUE(essence);
    EXPECT_EQ(essence->itemID, eItemID::Essence);
    EXPECT_EQ(essence->itemQuality, eItemQuality::B);
    EXPECT_EQ(ItemData::Instance()->GetItem(eItemID::Essence)->itemQuality, eItemQuality::C);  // template unchanged

    auto fabric = Make(eItemID::Fabric, eItemQuality::A);
    fabric->SetItemCount(3);
    // The amount covers the whole stack: 3 fabrics of quality A at 4 each make 12.
    EXPECT_EQ(fabric->GetAssetAmountForSell(), 12);
    EXPECT_EQ(fabric->GetAssetForSell(), eAssetType::Gold);
    ItemInfo potions;
    // A bare ItemInfo has no template to fill in its type, so the type is set by hand. Three S
    // potions at 170 each make 510.
    potions.itemType = eItemType::Consumeable;
    potions.itemID = eItemID::RarePortionDefence;
    potions.itemQuality = eItemQuality::S;
    potions.SetItemCount(3);
    EXPECT_EQ(potions.GetAssetAmountForSell(), 510);
    auto flowers = Make(eItemID::Flower4, eItemQuality::B);
    flowers->SetItemCount(2);
    EXPECT_EQ(flowers->GetAssetAmountForSell(), 30);

    auto metal = Make(eItemID::ReinforcedMetal, eItemQuality::S);
    EXPECT_EQ(metal->GetSmithyMaterial1(), eItemID::Metal);
    EXPECT_EQ(metal->GetSmithyMaterialNeedAmount2(), 40);
    EXPECT_EQ(metal->GetSmithyNeedJewelAmount(), 15);
    auto piece = Make(eItemID::ReinforcedJewelPiece, eItemQuality::S);
    // The id is 10047, written as a distance from 10052.
    EXPECT_EQ(piece->GetSmithyMaterial2(), static_cast<eItemID>(10052 - 5));
    // Plain metal has no recipe, which is reported as None.
    EXPECT_EQ(Make(eItemID::Metal, eItemQuality::C)->GetSmithyMaterial1(), eItemID::None);

    auto rare = Make(eItemID::RarePortionDefence, eItemQuality::B);
    EXPECT_EQ(rare->GetAlchemyMaterial1(), eItemID::Lumber1);
    EXPECT_EQ(rare->GetAlchemyMaterial2(), eItemID::Flower1);
    EXPECT_EQ(rare->GetAlchemyMaterialNeedAmount1(), 200);
    EXPECT_EQ(rare->GetAlchemyNeedJewelAmount(), 50);

    struct Effect {
        eItemID id;
        float rate;
        int percent;
    };
    const Effect effects[] = {{eItemID::PortionAttackStamina, 0.7f, 70}, {eItemID::PortionCooltimeHit, 0.2f, 20},
                              {eItemID::RarePortionDefence, 1.5f, 150}, {eItemID::RarePortionCriticalTough, 0.5f, 50}};
    for (const Effect& e : effects) {
        // Setting the id is enough, as the effect depends on neither quality nor count.
        ItemInfo p;
        p.itemID = e.id;
        EXPECT_EQ(p.GetPortionEffectRate(), e.rate);
        // 0.7f is slightly below 0.7, so cutting off its exact product with 100 would give 69. The
        // expected 70 guards against that.
        EXPECT_EQ(p.GetPortionEffectPercentage(), e.percent);
    }
}
