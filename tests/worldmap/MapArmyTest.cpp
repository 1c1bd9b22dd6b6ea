// The stage road: boss spots, the screen and road point of a stage, the army's jump and walk, its speed
// and how it passes the road's nodes, and the own army's first placement on the map.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "player/PlayerFixture.h"
#include "widgets/Sprite.h"
#include "worldmap/MapArmy.h"
#include "worldmap/NodeManager.h"
#include "worldmap/StageSpotBossItem.h"
#include "worldmap/WorldMap.h"

namespace {

using engine::Vector3;

TEST(StageRoadTest, BossSpotsStandAtEveryFiveHundredStagesUpTo4500) {
    // A road of 101 nodes: a spot at stage 800 × screen + k stands on node ⌈k / 800 × 101⌉.
    const std::vector<std::vector<std::pair<int, int>>> expected = {
        {{500, 64}},
        {{1000, 26}, {1500, 89}},
        {{2000, 51}},
        {{2500, 13}, {3000, 76}},
        {{3500, 38}},
        {{4000, 0}, {4500, 64}},
    };
    for (int screen = 0; screen < 6; ++screen) EXPECT_EQ(WorldMap::GetBossSpots(screen, 101), expected[screen]) << screen;
    EXPECT_EQ(WorldMap::GetBossSpots(0, 2), (std::vector<std::pair<int, int>>{{500, 1}}));  // never past the last node
    EXPECT_TRUE(WorldMap::GetBossSpots(1, 0).empty());  // a screen without road gets none
}

TEST(StageRoadTest, AStageLiesOnItsScreensRoadClampedToTheForestsSixScreens) {
    struct Case {
        int stage, screen, node;  // node of a 101-node road
    };
    const std::vector<Case> cases = {{1, 0, 0},      {400, 0, 50},    {799, 0, 99},  {800, 1, 0},
                                     {2500, 3, 12},  {4799, 5, 99},   {5000, 5, 100}, {20000, 5, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(MapArmy::GetMapIndex(c.stage), c.screen) << c.stage;
        EXPECT_EQ(MapArmy::GetRoadNodeIndex(c.stage, c.screen, 101), c.node) << c.stage;
    }
}

TEST(StageRoadTest, TwoHundredStagesJumpAndFewerWalkAtTenToTwentyUnitsASecond) {
    EXPECT_FALSE(MapArmy::IsJump(199, true));
    EXPECT_TRUE(MapArmy::IsJump(200, true));
    EXPECT_TRUE(MapArmy::IsJump(1, false));  // the first placement always jumps
    const std::vector<std::pair<int, float>> speeds = {{1, 10.25f}, {20, 15.0f}, {40, 20.0f}, {199, 20.0f}};
    for (const auto& [diff, speed] : speeds) EXPECT_FLOAT_EQ(MapArmy::GetWalkSpeed(diff), speed) << diff;
}

TEST(StageRoadTest, AWalkStepThatWouldPassTheNodeStopsOnIt) {
    const MapArmy::WalkStep short_ = MapArmy::StepToward({0, 0, 0}, {10, 0, 0}, 20, 0.25f);
    EXPECT_FALSE(short_.reached);
    EXPECT_FLOAT_EQ(short_.position.x, 5);
    const MapArmy::WalkStep past = MapArmy::StepToward({8, 0, 0}, {10, 0, 0}, 20, 0.25f);
    EXPECT_TRUE(past.reached);
    EXPECT_FLOAT_EQ(past.position.x, 10);
    const MapArmy::WalkStep on = MapArmy::StepToward({10, 0, 0}, {10, 0, 0}, 20, 0.25f);  // no direction left
    EXPECT_FLOAT_EQ(on.position.x, 10);
}

// The game's own forest grid with its six roads, the map shown and the player's army on it.
class ForestRoadTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        WorldMap::currentMapMode = eWorldMapMode::Forest;
        map = WorldMap::Instance();
        WorldMap::SetShow(true);
        NodeManager* grid = NodeManager::Instance();
        grid->Init(175, 150, 6, nullptr);
        for (int i = 0; i < 10 && !grid->inited; ++i) engine::Engine::Step();
        ASSERT_TRUE(grid->inited);
        map->InitObject();
        map->MyArmyInit();
        army = map->myArmy.get();
    }
    void TearDown() override {
        WorldMap::currentMapMode = eWorldMapMode::Forest;
        PlayerTest::TearDown();
    }
    void SetStage(int stage) {
        save->currentStageLevel = stage;
        map->UpdateMyArmyPos();
    }
    static float Distance(Vector3 a, Vector3 b) {
        const Vector3 d = a - b;
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }

    WorldMap* map = nullptr;
    MapArmy* army = nullptr;
};

// Each road runs from the node nearest its camp to one step short of the node nearest the next camp, as
// the map stands when the roads are laid: a shared camp's node is taken again only while the map rests.
TEST_F(ForestRoadTest, EachRoadRunsBetweenTheNodesNearestItsCampsAsTheMapStands) {
    NodeManager* grid = NodeManager::Instance();
    auto firstNodes = [&] {
        std::vector<std::pair<int, int>> starts;
        for (int i = 0; i < WorldMap::FOREST_MAP_COUNT; ++i) {
            const std::vector<Node>* road = map->GetNodeList(i);
            const Node* start = grid->GetNearestNode(grid->GetBaseCampPos(i));
            const Node* end = grid->GetNearestNode(grid->GetBaseCampPos(i + 1));
            EXPECT_TRUE(road && !road->empty() && start && end) << i;
            if (!road || road->empty() || !start || !end) return starts;
            EXPECT_EQ(road->front().x, start->x) << i;
            EXPECT_EQ(road->front().y, start->y) << i;
            EXPECT_LE(std::abs(road->back().x - end->x), 1) << i;
            EXPECT_LE(std::abs(road->back().y - end->y), 1) << i;
            starts.emplace_back(start->x, start->y);
        }
        return starts;
    };
    const auto resting = firstNodes();
    ASSERT_EQ(resting.size(), 6u);
    engine::Transform& forest = map->mapObjects[0]->transform();
    const Vector3 rest = forest.localPosition();
    forest.SetLocalPosition({rest.x, rest.y - 40, rest.z});  // ten rows
    map->InitObject();
    const auto scrolled = firstNodes();
    ASSERT_EQ(scrolled.size(), 6u);
    for (int i = 1; i < 6; ++i) EXPECT_NE(scrolled[static_cast<size_t>(i)], resting[static_cast<size_t>(i)]) << i;
    forest.SetLocalPosition(rest);
}

TEST_F(ForestRoadTest, TheRoadCarriesNineBossSpotsAndTheArmyJumpsThenWalks) {
    std::vector<int> stages;
    for (const auto& spot : map->bossSpots) stages.push_back(spot->stage);
    EXPECT_EQ(stages, (std::vector<int>{500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500}));
    EXPECT_EQ(map->bossSpots[0]->icon->spriteName(), "boss1");
    EXPECT_EQ(map->bossSpots[1]->icon->spriteName(), "boss2");

    // The first placement jumps onto the road and brings the army into view.
    SetStage(400);
    const std::vector<Node>* road = map->GetNodeList(0);
    ASSERT_NE(road, nullptr);
    const Node& node = (*road)[static_cast<size_t>(MapArmy::GetRoadNodeIndex(400, 0, static_cast<int>(road->size())))];
    EXPECT_LT(Distance(army->transform().position(), node.GetWorldPos()), 0.01f);
    EXPECT_TRUE(map->initedMyArmyPos);
    EXPECT_FALSE(army->walking);

    // 199 stages on: a walk, which ends at the new stage's road point.
    const Vector3 from = army->transform().localPosition();
    SetStage(599);
    EXPECT_TRUE(army->walking);
    for (int i = 0; i < 6000 && army->walking; ++i) engine::Engine::Step();
    EXPECT_FALSE(army->walking);
    const Node& goal = (*road)[static_cast<size_t>(MapArmy::GetRoadNodeIndex(599, 0, static_cast<int>(road->size())))];
    // A search's path stops at the cell before its goal: one cell (4 units, 5.7 across) short.
    EXPECT_LT(Distance(army->transform().localPosition(), goal.GetLocalPos()), 5.7f);
    EXPECT_GT(Distance(army->transform().localPosition(), from), 20.0f);

    // 200 stages on: a jump.
    SetStage(799);
    EXPECT_FALSE(army->walking);
    EXPECT_EQ(army->currentMapIndex, 0);
}

TEST_F(ForestRoadTest, TheArmysScreenIsAForestScreenWhicheverMapIsShown) {
    SetStage(100);
    map->SetWorldMapMode(eWorldMapMode::IceKingdom);  // three screens: the road still has six
    SetStage(2500);
    EXPECT_EQ(army->currentMapIndex, 3);
    const std::vector<Node>* road = map->GetNodeList(3);
    ASSERT_NE(road, nullptr);
    const Node& node = (*road)[static_cast<size_t>(MapArmy::GetRoadNodeIndex(2500, 3, static_cast<int>(road->size())))];
    EXPECT_LT(Distance(army->transform().position(), node.GetWorldPos()), 0.01f);
}

}  // namespace
