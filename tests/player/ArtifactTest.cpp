/*
 * Checks the player's artifacts through their whole life: the starting list, values and costs by
 * level, purchase, placement, saving and description. The tests work on the live list inside the
 * player data, where an artifact's type is also its position. They often write the level directly
 * and then call UpdateInfo, which brings the derived value up to date. Several tables start a new
 * player on a given main server, because values and costs depend on it.
 */
#include <cmath>

#include "HeroTestSupport.h"
#include "player/UserArtifactData.h"

class ArtifactTest : public PlayerStateTest {
protected:
    // Returns a reference into the player's own list, so changes made through it are seen by the
    // data under test. It is fetched again after each Start.
    UserArtifactInfo& Artifact(eArtifactType type) { return data->userArtifactData.artifactList[static_cast<int>(type)]; }
};

TEST_F(ArtifactTest, FourteenArtifactsInTypeOrder) {
    const auto& list = data->userArtifactData.artifactList;
    ASSERT_EQ(list.size(), 14u);
    // Ability types run one ahead of artifact types: the artifact at position 0 has ability 1, the
    // last one at 13 has ability 14.
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(static_cast<int>(list[i].artifactType), i);
        EXPECT_EQ(list[i].level, 1);
        EXPECT_FALSE(list[i].purchased);
        EXPECT_EQ(static_cast<int>(list[i].abilityType), i + 1);
    }
    EXPECT_EQ(data->userArtifactData.GetUnPurchasedArtifactList().size(), 14u);
}

TEST_F(ArtifactTest, ValuesByLevelAndMainServer) {
    using T = eArtifactType;
    struct Case {
        int mainServer;
        T type;
        int level;
        float value;
    };
    // On main server 1 the AncientScroll rows fit 0.03 plus 0.005 for each further level: 0.03 +
    // 189 × 0.005 = 0.975 at level 190. On server 6 the step is smaller: 0.03 + 149 × 0.001 =
    // 0.179. The last two rows show the value held between 0 and 1 even for absurd levels.
    const Case cases[] = {
        {1, T::AncientScroll, 1, 0.03f},       {1, T::AncientScroll, 190, 0.975f}, {6, T::AncientScroll, 150, 0.179f},
        {6, T::ReviveBook, 150, 0.2535f},      {1, T::MagesHand, 55, 0.59f},       {1, T::HerosBook, 7, 700.0f},
        {1, T::GoldenFishingNeedle, 9, 9.0f},  {1, T::WorldMapDungeonTimer, 288, 14.4f},
        {1, T::StageJump, 12, 12.0f},          {1, T::AncientSword, 11, 0.13f},    {2, T::AncientSword, 11, 0.05f},
        {1, T::AncientScroll, 100000, 1.0f},   {1, T::AncientScroll, -100000, 0.0f},
    };
    for (const Case& c : cases) {
        Start(c.mainServer, true);
        UserArtifactInfo& a = Artifact(c.type);
        a.level = c.level;
        a.UpdateInfo();
        EXPECT_NEAR(a.GetValue(), c.value, 1e-4f) << codec::EnumName(c.type) << " level " << c.level;
    }
}

TEST_F(ArtifactTest, CapsPricesAndLevelUpCosts) {
    EXPECT_TRUE(Artifact(eArtifactType::PiggyBank).CanLevelUp());
    UserArtifactInfo& timer = Artifact(eArtifactType::MagicTimer);
    // The cap is 50: level 49 may still rise, and the single increase brings it to the level where
    // CanLevelUp turns false.
    timer.level = 49;
    EXPECT_TRUE(timer.CanLevelUp());
    timer.IncreaseLevel();
    EXPECT_FALSE(timer.CanLevelUp());
    timer.level = 1;
    timer.UpdateInfo();
    EXPECT_EQ(timer.GetAmountForLevelUp(), 10);
    // The cost follows the level directly, with no UpdateInfo in between: 10 × 10^1.2 is about
    // 158.49 and rounds to 158, while level 1 gives 10 × 1 = 10.
    timer.level = 10;
    EXPECT_EQ(timer.GetAmountForLevelUp(), 158);  // round(10 × 10^1.2)

    const AssetInfoClass& price = timer.GetPurchaseAsset();
    EXPECT_EQ(price.assetType, eAssetType::Item);
    EXPECT_EQ(price.itemID, eItemID::DragonTeeth);
    EXPECT_EQ(price.itemQuility, eItemQuality::B);
    EXPECT_EQ(timer.GetAmountForPurchase(), 20);
    EXPECT_EQ(Artifact(eArtifactType::AncientScroll).GetAmountForPurchase(), 10);
    EXPECT_EQ(Artifact(eArtifactType::HerosBook).GetPurchaseAsset().assetType, eAssetType::Jewel);
    EXPECT_EQ(Artifact(eArtifactType::HerosBook).GetAmountForPurchase(), 1000);
    ASSERT_EQ(Artifact(eArtifactType::StageJump).GetItemForUpgrade().size(), 3u);
    EXPECT_EQ(Artifact(eArtifactType::StageJump).GetItemForUpgrade()[1]->itemID, eItemID::DragonHeart);
    EXPECT_EQ(Artifact(eArtifactType::StageJump).GetItemForUpgrade()[1]->itemQuality, eItemQuality::S);

    // Servers 5 and 6 lie on either side of the step at which the cost of a level changes.
    for (auto [server, cost] : {std::pair{5, 20}, std::pair{6, 30}}) {
        Start(server, true);
        EXPECT_EQ(Artifact(eArtifactType::StageJump).GetAmountForLevelUp(), cost) << server;
    }
}

TEST_F(ArtifactTest, OnlyPlacedArtifactsGiveTheirAbility) {
    UserArtifactData& artifacts = data->userArtifactData;
    UserArtifactInfo& hand = Artifact(eArtifactType::MagesHand);
    hand.DoPurchase();
    // Buying alone gives nothing; the same artifact yields its level 1 value of 0.05 once it is
    // placed.
    EXPECT_EQ(artifacts.GetAbilityValue(eArtifactAbilityType::MagesHand), 0.0f);
    EXPECT_EQ(artifacts.GetUnAllocatedArtifactList().size(), 1u);
    hand.SetAllocated(true);
    EXPECT_FLOAT_EQ(artifacts.GetAbilityValue(eArtifactAbilityType::MagesHand), 0.05f);
    EXPECT_EQ(artifacts.GetAllocatedArtifactList().size(), 1u);

    UserArtifactInfo& book = Artifact(eArtifactType::HerosBook);
    book.SetAllocated(true);  // placed without purchase still counts
    EXPECT_FLOAT_EQ(artifacts.GetAbilityValue(eArtifactAbilityType::HerosBook), 100.0f);
    EXPECT_EQ(artifacts.GetAbilityValue(eArtifactAbilityType::StageJump), 0.0f);
}

TEST_F(ArtifactTest, SaveKeepsLevelsAndPlacementByPosition) {
    UserArtifactData& artifacts = data->userArtifactData;
    UserArtifactInfo& hand = Artifact(eArtifactType::MagesHand);
    hand.DoPurchase();
    hand.SetAllocated(true);
    hand.level = 30;
    const std::string text = artifacts.ToJson();
    // rfind with position 0 can match only at the very start, so this is a prefix check.
    EXPECT_EQ(text.rfind(R"([{"grade":1,"level":1,"purchased":false,"allocated":false},{"grade":1,)", 0), 0u) << text;
    EXPECT_NE(text.find(R"({"grade":1,"level":30,"purchased":true,"allocated":true})"), std::string::npos);

    UserArtifactData back;
    ASSERT_TRUE(back.SetData(text));
    // The saved entries carry no type, so position alone ties them to an artifact; MagesHand is at
    // 12. Its value after loading, 0.05 + 29 × 0.01 = 0.34, shows that SetData also refreshes what
    // is derived from the level.
    EXPECT_EQ(back.artifactList[12].level, 30);
    EXPECT_TRUE(back.artifactList[12].allocated);
    EXPECT_FLOAT_EQ(back.GetAbilityValue(eArtifactAbilityType::MagesHand), 0.34f);
    EXPECT_EQ(back.ToJson(), text);

    UserArtifactData older;  // a save from before the last artifacts existed
    // A shorter list fills the first positions and leaves the rest at their starting state. An
    // object in place of a list is refused, and the levels loaded before it stay.
    ASSERT_TRUE(older.SetData(R"([{"grade":1,"level":5,"purchased":true,"allocated":true}])"));
    EXPECT_EQ(older.artifactList[0].level, 5);
    EXPECT_EQ(older.artifactList[13].level, 1);
    EXPECT_FALSE(older.artifactList[13].purchased);
    EXPECT_FALSE(older.SetData(R"({"grade":1})"));
    EXPECT_EQ(older.artifactList[0].level, 5);
}

TEST_F(ArtifactTest, TimerDescriptionShowsMinutes) {
    UserArtifactInfo& timer = Artifact(eArtifactType::WorldMapDungeonTimer);
    timer.level = 288;
    timer.UpdateInfo();
    // At level 288 the value is 288 × 0.05 = 14.4, and the text shows a hundred times that, 1440.
    EXPECT_NE(timer.GetDescript().find(": 1440"), std::string::npos) << timer.GetDescript();
}
