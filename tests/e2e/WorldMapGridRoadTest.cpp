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
    EXPECT_EQ(dungeons[0]->pos, (engine::Vector3{600, 100, 0}));
    EXPECT_EQ(dungeons[12]->pos, (engine::Vector3{240, 3520, 0}));
    for (size_t k = 1; k < dungeons.size(); ++k) EXPECT_GT(dungeons[k]->pos.y, dungeons[k - 1]->pos.y) << k;
    const engine::Vector3 spots[] = {{264, 12, 0}, {480, 184, 0}, {320, 184, 0}, {120, 320, 0}, {400, 400, 0}, {560, 480, 0}};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(user()->worldMapNPCData.GetSpotLevelNPC(k)->pos, spots[k]) << k;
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
