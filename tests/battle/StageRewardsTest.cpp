// What a won stage pays: the stage gold for new and cleared stages with each bonus, the share the
// world-map armies are paid, and the rare material drop with its gate, daily cap and draw.
#include <string>

#include "battle/BattleFixture.h"
#include "combat/BuffItem.h"
#include "combat/BuffManager.h"
#include "core/UtilKeys.h"
#include "engine/Settings.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "itemui/InventoryUI.h"
#include "itemui/ItemUIScene.h"
#include "ui/GameUI.h"

class StageRewardsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        BuffManager::Instance()->Init();
    }
    void Best(eStageMode mode, int ever) { user->SetClearedRealMaxStageLevel(mode, ever); }
    int64_t Paid(int stage) {
        game->currentStage = stage;
        const int64_t before = data->GetAssetAmount(eAssetType::Gold);
        game->DoRewardGold();
        return data->GetAssetAmount(eAssetType::Gold) - before;
    }
};

TEST_F(StageRewardsTest, StageGoldForNewAndClearedStages) {
    struct Case {
        int stage, bestEver;
        int64_t gold;
    };
    const Case cases[] = {{2, 1, 204}, {2, 2, 33}, {100, 99, 419}, {100, 100, 91}, {10000, 9999, 671}, {1, 1, 23}};
    for (const Case& c : cases) {
        Best(eStageMode::Forest, c.bestEver);
        game->currentStage = c.stage;
        EXPECT_EQ(game->GetGoldDropAmount(), c.gold) << c.stage << " best " << c.bestEver;
        EXPECT_EQ(Paid(c.stage), c.gold);
    }
    game->currentStage = 10;
    EXPECT_EQ(game->GetRewardGoldAmount(3), 144);
    EXPECT_EQ(game->GetRewardGoldAmount(0), 48);  // one share at least
}

TEST_F(StageRewardsTest, EquipmentThatRaisesStageGoldCountsForThePlacedHeroes) {
    Best(eStageMode::Forest, 100);  // cleared stage 100: 91
    UserCharacterInfo* hero = user->userCharacterData.GetAllocatedCharacterList(-1).front();
    auto ring = std::make_shared<ItemInfo>();
    ring->itemType = eItemType::Equipment;
    ring->equipmentType = eEquipmentType::Ring;
    ring->itemID = eItemID::DragonSlayer;  // a raid item: its special ability counts
    ring->itemSpecialAbility = eItemSpecialAbility::GoldIncreaseWhenStageClear;
    ring->randomSeed2 = 50;
    hero->GetCharacterItemList()[static_cast<int>(eEquipSlotType::Ring1)] = ring;
    game->currentStage = 100;
    EXPECT_EQ(game->GetGoldDropAmount(), 137);  // 91 + 45.5 taken to the even 46
    EXPECT_EQ(Paid(100), 137);
}

TEST_F(StageRewardsTest, GuildResearchAndBoostRaiseTheStageGold) {
    Best(eStageMode::Forest, 100);  // cleared stage 100: 91 before bonuses
    UserGuildData& guild = user->userGuildData;
    BuffItem* boost = BuffManager::Instance()->GetBuffItem(eBuffMenuType::StageGold2x);
    ASSERT_TRUE(boost);
    struct Case {
        int guildLevel, research;
        bool boost;
        int64_t gold;
    };
    const Case cases[] = {
        {3, 0, false, 96},   // +5 %
        {7, 0, false, 105},  // +15 %
        {0, 1, false, 92},   // master research level 1: +1 %
        {0, 6, false, 93},   // level 6: +2 %
        {0, 0, true, 182},   // doubled
        {7, 6, true, 214},   // 105, then 107, then doubled
    };
    for (const Case& c : cases) {
        guild.guildInfo.guildLevel = c.guildLevel;
        guild.masterResearchList[static_cast<size_t>(eMasterResearchType::StageGoldIncrease)].level = c.research;
        boost->enableBuff = c.boost;
        EXPECT_EQ(Paid(100), c.gold) << c.guildLevel << " " << c.research << " " << c.boost;
    }

    // The boost granted as a reward switches the icon on: a cleared stage 1 pays 46.
    guild.guildInfo.guildLevel = 0;
    guild.masterResearchList[static_cast<size_t>(eMasterResearchType::StageGoldIncrease)].level = 0;
    boost->enableBuff = false;
    BuffManager::Instance()->AddBuff(eBuffMenuType::StageGold2x, 3600, false);
    Best(eStageMode::Forest, 1);
    EXPECT_EQ(Paid(1), 46);
}

class RareDropTest : public StageRewardsTest {
protected:
    void SetUp() override {
        StageRewardsTest::SetUp();
        ItemData::Instance()->Init();  // the catalogue the drop is made from
        GameUI::RegisterTemplates();
        ItemUIScene::RegisterTemplates();
        ItemUIScene::Build(GameUI::Build());
        InventoryUI::Init();
        dateKey = Util::GetServerKey() + "ddateHellfire";
        countKey = Util::GetServerKey() + "dcHellfire";
    }
    int Count() const { return engine::Settings::GetInt(countKey, 0); }
    int Materials() const {
        int n = 0;
        for (eItemID id : {eItemID::DarkStone, eItemID::DemonCrystal, eItemID::AncientParchment})
            n += InventoryManager::Instance()->GetItemCount(id);
        return n;
    }
    // A seed whose first draw of 0 .. 9 999 999 falls in [low, high).
    static uint32_t SeedDrawing(int low, int high) {
        for (uint32_t seed = 0;; ++seed) {
            engine::Random::InitState(seed);
            const int draw = engine::Random::Range(0, 10000000);
            if (draw >= low && draw < high) return seed;
        }
    }
    void Roll(eStageMode mode, int stage, uint32_t seed) {
        game->currentStageMode = mode;
        game->currentStage = stage;
        engine::Random::InitState(seed);
        game->DoRewardItem();
    }
    std::string dateKey, countKey;
};

TEST_F(RareDropTest, OnlyFarUpTheForestLadderAndByTheStageChance) {
    const uint32_t hitsOnlyTheMaximum = SeedDrawing(50, 5000);
    Best(eStageMode::Forest, 4999);
    Roll(eStageMode::Hellfire, 125000, hitsOnlyTheMaximum);
    EXPECT_EQ(Materials(), 0);
    EXPECT_FALSE(engine::Settings::HasKey(dateKey));  // the gate comes before the day's count

    Best(eStageMode::Forest, 5000);
    Roll(eStageMode::Forest, 5000, hitsOnlyTheMaximum);  // 50 in 10 000 000 misses this draw
    EXPECT_EQ(Materials(), 0);
    Roll(eStageMode::Hellfire, 125000, hitsOnlyTheMaximum);  // 5000 in 10 000 000 takes it
    EXPECT_EQ(Materials(), 1);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(engine::Settings::GetString(dateKey), "2024-03-10 00:00:00");
}

TEST_F(RareDropTest, AtMostTheDailyCapAndTheCountStartsAgainNextDay) {
    Best(eStageMode::Forest, 5000);
    const uint32_t hit = SeedDrawing(0, 5000);
    engine::Settings::SetString(dateKey, "2024-03-10 00:00:00");
    engine::Settings::SetInt(countKey, 4);  // five a day are always possible
    Roll(eStageMode::Hellfire, 125000, hit);
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(Materials(), 1);

    engine::Settings::SetInt(countKey, 9);  // no day's cap is above 9
    Roll(eStageMode::Hellfire, 125000, hit);
    EXPECT_EQ(Count(), 9);
    EXPECT_EQ(Materials(), 1);

    engine::Settings::SetString(dateKey, "2024-03-09 00:00:00");  // yesterday's count
    Roll(eStageMode::Hellfire, 125000, hit);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Materials(), 2);
}
