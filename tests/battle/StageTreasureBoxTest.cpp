// The stage treasure chest: when it shows and hides, what a tap opens, the reward table by the stage
// level, the coins that pay it, and a mode change that hides it while coins fly.
#include <map>
#include <set>

#include "battle/BattleFixture.h"
#include "battle/StageTreasureBox.h"
#include "battle/StageTreasureItemEffect.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "ui/UIManager.h"
#include "scenes/GameScene.h"
#include "widgets/Sprite.h"

class StageTreasureBoxTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        chest = Scenes::BuildStageTreasureBox(game->gameObject());
        game->stageTreasureBox = chest;
    }
    void Level(int level) { user->SetClearedCurrentStageLevel(eStageMode::Forest, level); }
    // Opens a shown chest with the global random source at `seed`.
    void OpenWith(uint32_t seed) {
        chest->SetShow();
        engine::Random::InitState(seed);
        chest->DoTouch();
    }
    std::string Sprite() const { return chest->sprite->spriteName(); }
    int64_t Amount(eAssetType a) const { return data->GetAssetAmount(a); }

    StageTreasureBox* chest = nullptr;
};

TEST_F(StageTreasureBoxTest, ShowsAfterItsDelayAndHidesWhenNobodyOpensIt) {
    chest->Show();
    engine::Engine::RunSeconds(0.7);
    EXPECT_FALSE(chest->IsShow());
    engine::Engine::RunSeconds(0.2);
    ASSERT_TRUE(chest->IsShow());
    EXPECT_EQ(Sprite(), "stage_chast_1");
    EXPECT_TRUE(chest->canOpen);
    engine::Engine::RunSeconds(6.8);
    EXPECT_TRUE(chest->IsShow());
    engine::Engine::RunSeconds(0.3);
    EXPECT_FALSE(chest->IsShow());  // 7 s on the field

    chest->Show();
    chest->Show();  // a second roll while one waits changes nothing
    engine::Engine::RunSeconds(0.9);
    EXPECT_TRUE(chest->IsShow());
}

TEST_F(StageTreasureBoxTest, OnlyATouchWithinTheCircleCounts) {
    chest->SetShow();
    const engine::Vector3 at = chest->sprite->gameObject()->transform().position();
    EXPECT_TRUE(chest->IsPosInBox(at.x + 0.3f, at.y - 0.3f));
    EXPECT_FALSE(chest->IsPosInBox(at.x + 0.4f, at.y + 0.4f));  // 0.57 from the middle, radius 0.5
    chest->Hide();
    EXPECT_FALSE(chest->IsPosInBox(at.x, at.y));  // a hidden chest takes no touch
}

TEST_F(StageTreasureBoxTest, ATapOnTheChestOpensItThroughTheBattleCamera) {
    engine::Camera* camera = engine::GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
    UIManager::Instance()->mainCamera[0] = camera;
    chest->SetShow();
    const engine::Vector3 at = chest->sprite->gameObject()->transform().position();
    auto tap = [camera](engine::Vector3 world) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        engine::Input::InjectPointerDown({screen.x, screen.y});
        engine::Engine::Step();
        engine::Input::InjectPointerUp({screen.x, screen.y});
        engine::Engine::Step();
    };
    tap({at.x + 0.8f, at.y, 0});  // beside it
    EXPECT_FALSE(chest->opened);
    tap(at);
    EXPECT_TRUE(chest->opened);
    EXPECT_NE(Sprite(), "stage_chast_1");
}

TEST_F(StageTreasureBoxTest, RewardTableByTheStageLevel) {
    struct Range {
        int64_t low = INT64_MAX, high = 0;
    };
    std::map<std::string, Range> seen;  // by the chest's open sprite
    std::map<std::string, std::set<size_t>> coins;
    for (int level : {1000, 10000}) {
        Level(level);
        for (uint32_t seed = 0; seed < 200; ++seed) {
            OpenWith(seed);
            const std::string key = Sprite() + "@" + std::to_string(level);
            Range& r = seen[key];
            r.low = std::min(r.low, chest->currentAmount);
            r.high = std::max(r.high, chest->currentAmount);
            coins[Sprite()].insert(chest->effectList.size());
            chest->DestroyAllEffect();
            chest->currentAmount = 0;
        }
    }
    // Gold (sprite 3): R × L / 50 with R 30..49, at most 3000.
    EXPECT_GE(seen["stage_chast_3@1000"].low, 600);
    EXPECT_LE(seen["stage_chast_3@1000"].high, 980);
    EXPECT_EQ(seen["stage_chast_3@10000"].low, 3000);
    EXPECT_EQ(seen["stage_chast_3@10000"].high, 3000);
    EXPECT_EQ(coins["stage_chast_3"], std::set<size_t>{20});
    // Silver (sprite 5): R × L / 100 with R 100..199.
    EXPECT_GE(seen["stage_chast_5@10000"].low, 10000);
    EXPECT_LE(seen["stage_chast_5@10000"].high, 19900);
    EXPECT_EQ(coins["stage_chast_5"], std::set<size_t>{30});
    // Jewels (sprite 4): 5 to 9, one coin each.
    EXPECT_GE(seen["stage_chast_4@1000"].low, 5);
    EXPECT_LE(seen["stage_chast_4@1000"].high, 9);
    EXPECT_EQ(*coins["stage_chast_4"].rbegin(), static_cast<size_t>(seen["stage_chast_4@1000"].high));
    // Empty (sprite 2): nothing, no coin.
    EXPECT_EQ(seen["stage_chast_2@1000"].high, 0);
    EXPECT_EQ(coins["stage_chast_2"], std::set<size_t>{0});

    Level(5000000);
    for (uint32_t seed = 0; seed < 200; ++seed) {
        OpenWith(seed);
        if (Sprite() == "stage_chast_5") {
            EXPECT_EQ(chest->currentAmount, 5000000);
        }
        chest->DestroyAllEffect();
    }
}

// A seed whose opening gives that sprite.
class ChestOpened : public StageTreasureBoxTest {
protected:
    uint32_t SeedFor(const std::string& sprite) {
        for (uint32_t seed = 0;; ++seed) {
            OpenWith(seed);
            const bool found = Sprite() == sprite;
            chest->DestroyAllEffect();
            chest->currentAmount = 0;
            chest->Hide();
            if (found) return seed;
        }
    }
};

TEST_F(ChestOpened, TheFirstCoinToArrivePaysTheWholeRewardOnce) {
    Level(1000);
    const uint32_t gold = SeedFor("stage_chast_3");
    const int64_t before = Amount(eAssetType::Gold);
    OpenWith(gold);
    const int64_t reward = chest->currentAmount;
    ASSERT_GT(reward, 0);
    chest->DoTouch();  // a second tap on an opened chest does nothing
    EXPECT_EQ(chest->currentAmount, reward);
    EXPECT_EQ(chest->effectList.size(), 20u);

    // Gold coins spin; the bar shows no gold here, so each pays on landing after its burst and rest.
    engine::Engine::RunSeconds(0.3);
    const StageTreasureItemEffect* coin = chest->effectList.front().get();
    EXPECT_NE(coin->icon->gameObject()->transform().localEulerAngles().y, 0.0f);
    EXPECT_EQ(coin->icon->spriteName(), "icon_gold1");
    engine::Engine::RunSeconds(2.0);
    EXPECT_EQ(Amount(eAssetType::Gold), before + reward);
    EXPECT_TRUE(chest->effectList.empty());
    EXPECT_FALSE(chest->IsShow());
    EXPECT_EQ(chest->currentAmount, 0);
}

TEST_F(ChestOpened, AnEmptyChestHidesTwoSecondsLater) {
    const uint32_t empty = SeedFor("stage_chast_2");
    OpenWith(empty);
    engine::Engine::RunSeconds(1.9);
    EXPECT_TRUE(chest->IsShow());
    engine::Engine::RunSeconds(0.2);
    EXPECT_FALSE(chest->IsShow());
}

TEST_F(ChestOpened, JewelCoinsDoNotSpin) {
    const uint32_t jewels = SeedFor("stage_chast_4");
    OpenWith(jewels);
    engine::Engine::RunSeconds(0.3);
    for (const auto& c : chest->effectList) EXPECT_EQ(c->icon->gameObject()->transform().localEulerAngles().y, 0.0f);
}

TEST_F(ChestOpened, AModeChangeWhileCoinsFlyPaysWhatTheyCarry) {
    Level(1000);
    const uint32_t silver = SeedFor("stage_chast_5");
    const int64_t before = Amount(eAssetType::Silver);
    OpenWith(silver);
    const int64_t reward = chest->currentAmount;
    engine::Engine::RunSeconds(0.5);  // still bursting
    chest->SetHide();
    EXPECT_EQ(Amount(eAssetType::Silver), before + reward);
    EXPECT_TRUE(chest->effectList.empty());
    EXPECT_FALSE(chest->IsShow());
    engine::Engine::RunSeconds(3);
    EXPECT_EQ(Amount(eAssetType::Silver), before + reward);  // paid once
}
