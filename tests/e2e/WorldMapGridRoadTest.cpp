// The world map's walk grid and mines on the whole road against the local game server: the launch's bar
// follows the grid screen by screen and the grid places the dungeons and NPC spots; a hired miner's gold
// waits after a long absence.
#include <string>
#include <vector>

#include "core/StartManager.h"
#include "e2e/LaunchFixture.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "widgets/Label.h"
#include "worldmap/NodeManager.h"

namespace {

// Notes the loading label at the end of every frame while the start-up runs, each change once.
class LabelRecorder : public engine::Behaviour {
public:
    std::vector<std::string> labels;
    void LateUpdate() override {
        if (GameManager::inited || !engine::FindObjectOfType<NodeManager>()) return;
        const widgets::Label* label = StartManager::Instance()->loadingProgressPercentage.get();
        if (label && (labels.empty() || labels.back() != label->text())) labels.push_back(label->text());
    }
};

void ExpectNear(engine::Vector3 got, engine::Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-6f);
    EXPECT_NEAR(got.y, want.y, 1e-6f);
    EXPECT_EQ(got.z, want.z);
}

class WorldMapGridRoad : public LaunchFixture {
protected:
    void TearDown() override {
        devserver::DevServer::SetClockOffset(0);
        LaunchFixture::TearDown();
    }
};

TEST_F(WorldMapGridRoad, TheBarFollowsTheGridAndTheGridPlacesDungeonsAndSpots) {
    Launch();
    engine::GameObject* holder = engine::GameObject::Create("LabelRecorder");
    engine::DontDestroyOnLoad(holder);
    auto* recorder = holder->AddComponent<LabelRecorder>();
    ASSERT_TRUE(run->RunToLoadedGame()) << run->failure() << "\n" << log;
    // One grid screen a frame: 0.8 + k / 70, the label rounded up; the last second's fill follows.
    ASSERT_GE(recorder->labels.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(recorder->labels.begin(), recorder->labels.begin() + 6),
              (std::vector<std::string>{"82%", "83%", "85%", "86%", "88%", "89%"}));
    EXPECT_EQ(recorder->labels[6].front(), '9');  // 90 % and on

    NodeManager* grid = NodeManager::Instance();
    ASSERT_TRUE(grid->inited);
    EXPECT_EQ(grid->dungeonPosList.size(), 13u);
    EXPECT_EQ(grid->npcPosList.size(), 6u);
    const auto& dungeons = user()->worldMapDungeonData.dungeonList;
    ASSERT_EQ(dungeons.size(), 13u);
    // World points of the interface camera: a grid cell's place on the forest map, whose first screen
    // stands 350 left and 300 below the view's middle, in 640 map units to a world unit. The dungeon cells
    // (600, 100) and (240, 3520):
    ExpectNear(dungeons[0]->pos, {0.390625f, -0.3125f});
    ExpectNear(dungeons[12]->pos, {-0.171875f, 5.03125f});
    for (size_t k = 1; k < dungeons.size(); ++k) EXPECT_GT(dungeons[k]->pos.y, dungeons[k - 1]->pos.y) << k;
    // The spot cells (264, 12), (480, 184), (320, 184), (120, 320), (400, 400), (560, 480):
    const engine::Vector3 spots[] = {{-0.134375f, -0.45f, 0},    {0.203125f, -0.18125f, 0}, {-0.046875f, -0.18125f, 0},
                                     {-0.359375f, 0.03125f, 0},  {0.078125f, 0.15625f, 0},  {0.328125f, 0.28125f, 0}};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        ExpectNear(user()->worldMapNPCData.GetSpotLevelNPC(k)->pos, spots[k]);
    }
}

TEST_F(WorldMapGridRoad, AHiredExpertMinersGoldWaitsAfterAHundredHoursAway) {
    wallLimitSeconds = 120;
    LaunchToGame();
    user()->worldMapMinerData.minerList[2].DoPurchase();
    ASSERT_TRUE(run->Quit()) << run->failure();

    devserver::DevServer::SetClockOffset(100 * 3600);
    LaunchToGame();
    ASSERT_TRUE(run->Play(1)) << run->failure();
    const WorldMapMinerData& miners = user()->worldMapMinerData;
    EXPECT_TRUE(miners.minerList[2].purchased);
    // At most 72 hours count: 1,440 pay-outs of 13.
    EXPECT_EQ(miners.GetOfflineAccureGoldAmount(), 18720);
    EXPECT_TRUE(miners.CanGetOfflineAccureGold());
}

}  // namespace
