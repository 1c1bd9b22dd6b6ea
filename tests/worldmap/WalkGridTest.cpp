// The walk grid: its build from the grid texts over frames, cell positions, marks, base camps, the
// positions handed to the player's data, the nearest-node queries and the first-run mark.
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "player/PlayerFixture.h"
#include "support/ExpectNear.h"
#include "worldmap/AStar.h"
#include "worldmap/NodeManager.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapTool.h"

namespace {

using engine::Vector3;
using testsupport::ExpectNear;

// A started player state (Korean, the clock frozen) with the walk grid built from grid texts a test
// authors itself, or from the game's own generated ones.
class WalkGridTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        roots = engine::Resources::SearchRoots();
        folder = std::filesystem::temp_directory_path() / ("walkgrid-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override {
        engine::Resources::SetSearchRoots(roots);
        std::filesystem::remove_all(folder);
        PlayerTest::TearDown();
    }

    // The forest map scrolled up by y from where it rests (the controller made on first use; its frames
    // stand unscaled at the origin, so local and world units agree).
    static void Scroll(float y) {
        WorldMap* map = WorldMap::Instance();
        engine::Transform& forest = map->mapObjects[0]->transform();
        forest.SetLocalPosition({forest.localPosition().x, map->maxYPos + y, forest.localPosition().z});
    }

    // Screen s's walk and object rows (top row first), read before the game's own texts.
    void Author(int screen, const std::vector<std::string>& walk, const std::vector<std::string>& marks) {
        Write("WorldMap/map" + std::to_string(screen) + ".txt", walk);
        Write("WorldMapObject/mapobject" + std::to_string(screen) + ".txt", marks);
        std::vector<std::string> search = roots;
        search.insert(search.begin(), folder.string());
        engine::Resources::SetSearchRoots(search);
    }
    // Starts the build and steps until it has finished.
    NodeManager* Build(int width, int height, int mapCount, engine::GameObject* pivot = nullptr) {
        NodeManager* grid = NodeManager::Instance();
        grid->Init(width, height, mapCount, pivot);
        for (int i = 0; i < mapCount + 2 && !grid->inited; ++i) engine::Engine::Step();
        return grid;
    }
    NodeManager* BuildForest() { return Build(175, 150, 6); }

    std::vector<std::string> roots;
    std::filesystem::path folder;

private:
    void Write(const std::string& path, const std::vector<std::string>& rows) {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream out(folder / path, std::ios::binary);
        for (const std::string& r : rows) out << r;
    }
};

// Two screens of 4 × 3 cells. Stray characters block a cell; marks do not make a cell walkable.
class TinyGrid : public WalkGridTest {
protected:
    void SetUp() override {
        WalkGridTest::SetUp();
        Author(1, {"0111", "1001", "1101"}, {"0030", "2000", "0000"});
        Author(0, {"1100", "0x11", "1111"}, {"4002", "0340", "4024"});
        // The grid's object under a parent 100 to the right; the pivot at (8, 20, 5) in that frame.
        engine::GameObject* map = engine::GameObject::Create("Map");
        map->transform().SetLocalPosition({100, 0, 0});
        NodeManager::Instance()->gameObject()->SetParent(map, false);
        pivot = engine::GameObject::Create("Pivot", map);
        pivot->transform().SetLocalPosition({8, 20, 5});
    }
    engine::GameObject* pivot = nullptr;
};

TEST_F(TinyGrid, BuildsAScreenAFrameTopScreenFirst) {
    NodeManager* grid = NodeManager::Instance();
    grid->Init(4, 3, 2, pivot);
    EXPECT_FALSE(grid->inited);
    EXPECT_FLOAT_EQ(grid->GetProgress(), 0.033333335f);  // 1/3 of the build, a tenth of it on the bar
    EXPECT_TRUE(grid->GetNodes().At(0, 1).isWalkable);   // the top screen came first
    EXPECT_FALSE(grid->GetNodes().At(5, 0).isWalkable);  // the bottom one not yet
    engine::Engine::Step();
    EXPECT_FLOAT_EQ(grid->GetProgress(), 0.06666667f);
    EXPECT_TRUE(grid->GetNodes().At(5, 0).isWalkable);
    // Reached before its screen was built, then given its built place.
    EXPECT_EQ(grid->GetNodes().At(5, 0).x, 5);
    ExpectNear(grid->GetNodes().At(5, 0).GetWorldPos(), {108, 24, 0}, 0);
    EXPECT_FALSE(grid->FinishInit());
    engine::Engine::Step();
    EXPECT_TRUE(grid->FinishInit());
    EXPECT_FLOAT_EQ(grid->GetProgress(), 0.06666667f);  // stays at 2/3
    // Built once per run: a second Init rebuilds nothing.
    grid->GetNodes().At(5, 0).isWalkable = false;
    grid->Init(4, 3, 2, pivot);
    engine::Engine::RunFrames(3);
    EXPECT_FALSE(grid->GetNodes().At(5, 0).isWalkable);
}

// While the bottom screen is still to come, queries and searches meet the top screen alone (the rest are
// blocked cells); what a search marked then is all cleared by the next reset once the grid is whole.
TEST_F(TinyGrid, QueriesAndSearchesWhileBuildingMeetTheBuiltScreenAlone) {
    NodeManager* grid = NodeManager::Instance();
    grid->Init(4, 3, 2, pivot);
    ASSERT_FALSE(grid->inited);
    NodeGrid& nodes = grid->GetNodes();
    // At the bottom screen's bottom-left: the top screen's bottom-left, 12 above.
    EXPECT_EQ(grid->GetNearestNode(Vector3{108, 24, 0}), &nodes.At(2, 0));
    EXPECT_EQ(grid->GetNearestNodeInLocal(Vector3{8, 24, 0}), &nodes.At(2, 0));
    EXPECT_EQ(grid->GetNearestNode(1, Vector3{108, 24, 0}), nullptr);
    // Up the left edge and across the corner between two blocked cells.
    std::optional<std::vector<Node>> path = AStar(AStar::eAStarType::BestFirstSearch, AStar::eHeuristicType::Manhatan)
                                                .FindPath(&nodes.At(2, 0), &nodes.At(0, 2));
    ASSERT_TRUE(path);
    std::vector<std::pair<int, int>> cells;
    for (const Node& n : *path) cells.emplace_back(n.x, n.y);
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{2, 0}, {1, 0}, {0, 1}}));

    engine::Engine::RunFrames(2);
    ASSERT_TRUE(grid->inited);
    ASSERT_EQ(nodes.Rows(), 6);
    grid->NodesReset();
    for (const Node& n : nodes.All()) {
        SCOPED_TRACE(testing::Message() << n.x << "," << n.y);
        EXPECT_EQ(n.parent, nullptr);
        EXPECT_FALSE(n.isOpened);
        EXPECT_FALSE(n.isClosed);
        EXPECT_EQ(n.G, 0);
        EXPECT_EQ(n.H, 0.0f);
    }
}

TEST_F(TinyGrid, CellsSitFourUnitsApartFromThePivotThroughTheParent) {
    NodeManager* grid = Build(4, 3, 2, pivot);
    NodeGrid& nodes = grid->GetNodes();
    ASSERT_EQ(nodes.Rows(), 6);
    ASSERT_EQ(nodes.Columns(), 4);
    struct Cell {
        int row, column;
        bool walkable;
        Vector3 local;
    };
    const Cell cells[] = {
        {0, 0, false, {8, 44, 0}},  // top screen, top-left
        {0, 3, true, {20, 44, 0}},
        {2, 0, true, {8, 36, 0}},   // top screen, bottom row
        {3, 0, true, {8, 32, 0}},   // bottom screen, top row
        {4, 1, false, {12, 28, 0}}, // a stray character, marked as a dungeon
        {4, 3, true, {20, 28, 0}},
        {5, 3, true, {20, 24, 0}},  // bottom-right of the whole grid
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        const Node& n = nodes.At(c.row, c.column);
        EXPECT_EQ(n.x, c.row);
        EXPECT_EQ(n.nodeX(), c.row);
        EXPECT_EQ(n.y, c.column);
        EXPECT_EQ(n.nodeY(), c.column);
        EXPECT_EQ(n.isWalkable, c.walkable);
        ExpectNear(n.GetLocalPos(), c.local, 0);
        ExpectNear(n.GetWorldPos(), c.local + Vector3{100, 0, 0}, 0);
    }
    ExpectNear(grid->GetNodeLocalPos(1, 3, 0), {20, 44, 0}, 0);
    ExpectNear(grid->GetNodeWorldPos(0, 0, 2), {108, 24, 0}, 0);
    ExpectNear(grid->gameObject()->transform().localPosition(), {0, 0, 0}, 0);
}

TEST_F(TinyGrid, MarksAndBaseCampsAndWhatThePlayersDataGets) {
    NodeManager* grid = Build(4, 3, 2, pivot);
    // Base camps: the bottom-left cells of screens 0 and 1, then the top-left of the top screen.
    ASSERT_EQ(grid->baseCampPosList.size(), 3u);
    ExpectNear(grid->GetBaseCampPos(0), {108, 24, 0}, 0);
    ExpectNear(grid->GetBaseCampPos(1), {108, 36, 0}, 0);
    ExpectNear(grid->GetBaseCampPos(2), {108, 44, 0}, 0);
    // Resource objects in scan order, each counting the ones before it.
    ASSERT_EQ(grid->objectPosList.size(), 3u);
    const std::pair<int, Vector3> objects[] = {{1, {108, 40, 0}}, {0, {120, 32, 0}}, {0, {116, 24, 0}}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(grid->objectPosList[i].level, i);
        EXPECT_EQ(grid->objectPosList[i].mapIndex, objects[i].first);
        ExpectNear(grid->objectPosList[i].pos, objects[i].second, 0);
    }
    // Dungeons and NPC spots from the bottom up, each row from the right.
    ExpectNear(user->worldMapDungeonData.dungeonList[0]->pos, {112, 28, 0}, 0);
    ExpectNear(user->worldMapDungeonData.dungeonList[1]->pos, {116, 44, 0}, 0);
    const Vector3 spots[] = {{120, 24, 0}, {108, 24, 0}, {116, 28, 0}, {108, 32, 0}};
    for (int k = 0; k < 4; ++k) ExpectNear(user->worldMapNPCData.GetSpotLevelNPC(k)->pos, spots[k], 0);
    ExpectNear(user->worldMapNPCData.GetSpotLevelNPC(4)->pos, {0, 0, 0}, 0);
}

TEST_F(TinyGrid, NearestNodesTieTowardsTheTopAndTheLeft) {
    NodeManager* grid = Build(4, 3, 2, pivot);
    NodeGrid& nodes = grid->GetNodes();
    // Halfway between two cells of a row: the left one; between two rows: the upper one.
    EXPECT_EQ(grid->GetNearestNode(Vector3{110, 24, 0}), &nodes.At(5, 0));
    EXPECT_EQ(grid->GetNearestNode(Vector3{116, 26, 0}), &nodes.At(4, 2));
    // Blocked cells do not count: on the blocked top-left cell, two cells 4 away, the earlier row wins.
    EXPECT_EQ(grid->GetNearestNode(Vector3{108, 44, 0}), &nodes.At(0, 1));
    EXPECT_EQ(grid->GetNearestNode(Vector3{108, 100000, 0}), nullptr);  // nothing within 9999
    // Within one row block (0: the top screen), in x and y only.
    EXPECT_EQ(grid->GetNearestNode(0, Vector3{108, 24, 999}), &nodes.At(2, 0));
    EXPECT_EQ(grid->GetNearestNode(1, Vector3{108, 44, 0}), &nodes.At(3, 0));
    EXPECT_EQ(grid->GetNearestNode(1, Vector3{118, 28, -50}), &nodes.At(4, 2));  // a tie in a row: the left
    EXPECT_EQ(grid->GetNearestNodeInLocal(Vector3{10, 24, 0}), &nodes.At(5, 0));   // likewise in local space

    // Scrolled up by 12: world queries meet the scrolled cells, local ones the unscrolled.
    Scroll(12);
    EXPECT_EQ(grid->GetNearestNode(Vector3{108, 36, 0}), &nodes.At(5, 0));
    EXPECT_EQ(grid->GetNearestNodeInLocal(Vector3{8, 36, 0}), &nodes.At(2, 0));
}

// A node's walk mark changed once it was reached (a search's goal, a test's own) is what later queries and
// searches meet, beside the nodes still read from the build's marks.
TEST_F(TinyGrid, QueriesFollowWalkMarksChangedOnReachedNodes) {
    NodeManager* grid = Build(4, 3, 2, pivot);
    NodeGrid& nodes = grid->GetNodes();
    const Vector3 topLeft{108, 44, 0};  // on the blocked top-left cell
    EXPECT_EQ(grid->GetNearestNode(topLeft), &nodes.At(0, 1));
    nodes.At(0, 0).isWalkable = true;
    EXPECT_EQ(grid->GetNearestNode(topLeft), &nodes.At(0, 0));
    EXPECT_EQ(grid->GetNearestNode(0, topLeft), &nodes.At(0, 0));
    EXPECT_EQ(grid->GetNearestNodeInLocal(Vector3{8, 44, 0}), &nodes.At(0, 0));
    nodes.At(0, 0).isWalkable = false;
    nodes.At(0, 1).isWalkable = false;
    EXPECT_EQ(grid->GetNearestNode(topLeft), &nodes.At(1, 0));  // (108, 40), before (116, 44)
    // A search's goal is made walkable and stays so for the queries after it.
    ASSERT_TRUE(AStar(AStar::eAStarType::BestFirstSearch, AStar::eHeuristicType::Manhatan).FindPath(&nodes.At(1, 0), &nodes.At(0, 1)));
    EXPECT_EQ(grid->GetNearestNode(Vector3{113, 45, 0}), &nodes.At(0, 1));
    // A blocked node is not stepped on: up the left edge only through (1, 0), blocked now.
    nodes.At(1, 0).isWalkable = false;
    EXPECT_FALSE(AStar(AStar::eAStarType::BestFirstSearch, AStar::eHeuristicType::Manhatan).FindPath(&nodes.At(2, 0), &nodes.At(0, 2)));
}

// The frames a grid is tried under: its parent moved, scaled, mirrored through zero (so that some scaled
// coordinates are -0 and their nodes take the full arithmetic, which turns them to +0: on the map's -0 height
// that shows), and rotated as well as scaled.
struct GridFrame {
    const char* name;
    Vector3 at;  // the map's place
    float turn;  // degrees about z
    Vector3 scale;
    Vector3 pivot;
    Vector3 topRightOfTheTop;  // where a 3 × 6 grid of two screens puts screen 1's top-right cell; by hand
};
constexpr GridFrame kGridFrames[] = {
    {"moved frame", {100, -30, 2}, 0, {1, 1, 1}, {8, 20, 5}, {116, 38, 2}},
    {"scaled frame", {100, -30, 2}, 0, {1.5f, 0.75f, 1}, {8, 20, 5}, {124, 21, 2}},
    {"mirrored frame", {100, -30, -0.0f}, 0, {-1.5f, -0.75f, -1}, {0, -24, 5}, {88, -48, 0}},
    {"rotated and scaled frame", {100, -30, 2}, 30, {1.5f, 0.75f, 1}, {8, 20, 5}, {}},
};

// A map with the grid object and its pivot under it, as the frame gives them.
engine::GameObject* PlaceGridUnder(const GridFrame& f) {
    engine::GameObject* map = engine::GameObject::Create("Map");
    map->transform().SetLocalPosition(f.at);
    map->transform().SetLocalEulerAngles({0, 0, f.turn});
    map->transform().SetLocalScale(f.scale);
    NodeManager::Instance()->gameObject()->SetParent(map, false);
    engine::GameObject* pivot = engine::GameObject::Create("Pivot", map);
    pivot->transform().SetLocalPosition(f.pivot);
    return pivot;
}

bool SameBits(Vector3 a, Vector3 b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) && std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

// Each node's place as the build stores it is the one its own column, row and screen give through the frame,
// to the bit (zeros' signs included); the base camps are the screens' lowest cells and the top's highest.
TEST_F(WalkGridTest, EveryNodeStandsWhereTheFrameTakesItsCell) {
    const int width = 3, height = 6, screens = 2;
    for (int s = 0; s < screens; ++s)
        Author(s, std::vector<std::string>(height, std::string(width, '1')), std::vector<std::string>(height, std::string(width, '0')));
    for (const GridFrame& f : kGridFrames) {
        SCOPED_TRACE(f.name);
        engine::Engine::Reset();
        NodeManager* grid = Build(width, height, screens, PlaceGridUnder(f));
        ASSERT_TRUE(grid->inited);
        for (int s = 0; s < screens; ++s)
            for (int r = 0; r < height; ++r)
                for (int c = 0; c < width; ++c) {
                    const Node& n = grid->GetNodes().At(height * (screens - 1 - s) + r, c);
                    EXPECT_TRUE(SameBits(n.GetLocalPos(), grid->GetNodeLocalPos(s, c, r))) << s << " " << r << " " << c;
                    EXPECT_TRUE(SameBits(n.GetWorldPos(), grid->GetNodeWorldPos(s, c, r))) << s << " " << r << " " << c;
                }
        if (f.turn != 0) continue;
        ExpectNear(grid->GetNodes().At(0, 2).GetWorldPos(), f.topRightOfTheTop, 0);
        // Upright, the lowest cell of a screen is its bottom-left and the highest its top-left; mirrored, the
        // other way round.
        const int bottom = f.scale.y > 0 ? height - 1 : 0, top = height - 1 - bottom;
        ASSERT_EQ(grid->baseCampPosList.size(), 3u);
        EXPECT_TRUE(SameBits(grid->GetBaseCampPos(0), grid->GetNodeWorldPos(0, 0, bottom)));
        EXPECT_TRUE(SameBits(grid->GetBaseCampPos(1), grid->GetNodeWorldPos(1, 0, bottom)));
        EXPECT_TRUE(SameBits(grid->GetBaseCampPos(2), grid->GetNodeWorldPos(1, 0, top)));
    }
}

// The nearest-node queries against a scan of every node by their rule (the first walkable node, in scan
// order, of the least distance below 9999), on grids under each frame above, with and without a scroll:
// random points, points on cells and points halfway between cells, where ties are.
TEST_F(WalkGridTest, NearestNodesAreTheFirstOfTheNearestByAScanOfEveryNode) {
    const int width = 9, height = 4, screens = 3;
    uint32_t seed = 99;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int s = 0; s < screens; ++s) {
        std::vector<std::string> walk(height, std::string(width, '1'));
        for (std::string& row : walk)
            for (char& c : row)
                if (next() % 3 == 0) c = '0';
        Author(s, walk, std::vector<std::string>(height, std::string(width, '0')));
    }
    for (const GridFrame& f : kGridFrames) {
        SCOPED_TRACE(f.name);
        engine::Engine::Reset();
        engine::GameObject* pivot = PlaceGridUnder(f);
        NodeManager* grid = Build(width, height, screens, pivot);
        ASSERT_TRUE(grid->inited);
        const std::span<Node> all = grid->GetNodes().All();

        auto scan = [&all](size_t first, size_t count, auto offset) -> Node* {
            Node* best = nullptr;
            float bestDistance = 9999;
            for (size_t i = first; i < first + count; ++i) {
                if (!all[i].isWalkable) continue;
                const float d = offset(all[i]).Magnitude();
                if (d < bestDistance) {
                    bestDistance = d;
                    best = &all[i];
                }
            }
            return best;
        };
        std::vector<Vector3> points;
        for (size_t i = 0; i + 1 < all.size(); i += 3) {
            points.push_back(all[i].GetWorldPos());
            points.push_back((all[i].GetWorldPos() + all[i + 1].GetWorldPos()) * 0.5f);
            points.push_back(all[i].GetLocalPos());
        }
        for (int k = 0; k < 150; ++k)
            points.push_back({static_cast<float>(next() % 200) - 20.0f, static_cast<float>(next() % 120) - 40.0f, static_cast<float>(next() % 9) - 4.0f});
        points.push_back({100, 20000, 0});  // nothing within 9999
        for (const float scroll : {0.0f, 12.5f}) {
            Scroll(scroll);
            for (const Vector3& q : points) {
                SCOPED_TRACE(testing::Message() << "scroll " << scroll << " at " << q.x << "," << q.y << "," << q.z);
                ASSERT_EQ(grid->GetNearestNode(q), scan(0, all.size(), [&](const Node& n) { return q - n.GetWorldPos(); }));
                ASSERT_EQ(grid->GetNearestNodeInLocal(q), scan(0, all.size(), [&](const Node& n) { return q - n.GetLocalPos(); }));
                for (int block = 0; block < screens; ++block) {
                    const Node* expected = scan(static_cast<size_t>(block) * height * width, static_cast<size_t>(height) * width, [&](const Node& n) {
                        const Vector3 p = n.GetWorldPos();
                        return Vector3(q.x - p.x, q.y - p.y, 0);
                    });
                    ASSERT_EQ(grid->GetNearestNode(block, q), expected) << "block " << block;
                }
            }
        }
    }
}

TEST_F(WalkGridTest, AMissingOrShortTextBlocksTheRestAndTheBuildStillEnds) {
    engine::Debug::Clear();
    Author(0, {"11"}, {"3"});  // 2 of 6 cells, and no text at all for screen 1
    std::filesystem::remove(folder / "WorldMap/map1.txt");
    std::filesystem::remove(folder / "WorldMapObject/mapobject1.txt");
    engine::Resources::SetSearchRoots({folder.string()});
    NodeManager* grid = Build(3, 2, 2);
    ASSERT_TRUE(grid->inited);
    EXPECT_TRUE(grid->GetNodes().At(2, 1).isWalkable);
    EXPECT_FALSE(grid->GetNodes().At(2, 2).isWalkable);
    EXPECT_FALSE(grid->GetNodes().At(0, 1).isWalkable);
    EXPECT_EQ(grid->dungeonPosList.size(), 1u);
    EXPECT_EQ(engine::Debug::CountContaining("WorldMap/map1", engine::LogLevel::Error), 1);
}

// A row wider than the cells tested together: marks at the start and end of a group and in the short tail,
// beside characters at or above the marks' ('9', a byte with its high bit set over a '2') that mark nothing.
TEST_F(WalkGridTest, MarksAreFoundInEveryColumnOfAWideRow) {
    std::string top(19, '0'), bottom(19, '0');
    top[3] = '3', top[7] = '4', top[8] = '9', top[9] = static_cast<char>(0xB2), top[18] = '2';
    bottom[0] = '2', bottom[15] = '4', bottom[16] = '5', bottom[17] = static_cast<char>(0xB4);
    Author(0, {std::string(38, '1')}, {top, bottom});
    engine::Resources::SetSearchRoots({folder.string()});
    NodeManager* grid = Build(19, 2, 1);
    ASSERT_TRUE(grid->inited);
    // Cells 4 apart, the top row at 8: column c of row r stands at (4c, 8 - 4r).
    ASSERT_EQ(grid->objectPosList.size(), 2u);
    ExpectNear(grid->objectPosList[0].pos, {72, 8, 0}, 0);
    ExpectNear(grid->objectPosList[1].pos, {0, 4, 0}, 0);
    ASSERT_EQ(grid->dungeonPosList.size(), 1u);
    ExpectNear(grid->dungeonPosList[0], {12, 8, 0}, 0);
    ASSERT_EQ(grid->npcPosList.size(), 2u);  // bottom-up
    ExpectNear(grid->npcPosList[0], {60, 4, 0}, 0);
    ExpectNear(grid->npcPosList[1], {28, 8, 0}, 0);
    EXPECT_TRUE(grid->GetNodes().At(1, 18).isWalkable);
}

// The game's own stand-in grid: six screens of 175 × 150 with everything the map places on it.
TEST_F(WalkGridTest, TheForestGridHoldsTheRoadTheObjectsTheDungeonsAndTheSpots) {
    NodeManager* grid = BuildForest();
    ASSERT_TRUE(grid->inited);
    ASSERT_EQ(grid->GetNodes().Rows(), 900);
    ASSERT_EQ(grid->GetNodes().Columns(), 175);
    ASSERT_EQ(grid->baseCampPosList.size(), 7u);
    for (int i = 0; i < 6; ++i) ExpectNear(grid->GetBaseCampPos(i), {0, 600.0f * i + 4, 0}, 0);
    ExpectNear(grid->GetBaseCampPos(6), {0, 3600, 0}, 0);

    // Four resource objects on screen 0: mine wagon, lumber box, flower box, worker base.
    ASSERT_EQ(grid->objectPosList.size(), 4u);
    const Vector3 objects[] = {{160, 196, 0}, {320, 196, 0}, {480, 196, 0}, {240, 20, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(grid->objectPosList[i].mapIndex, 0);
        ExpectNear(grid->objectPosList[i].pos, objects[i], 0);
    }
    // Thirteen dungeons from the bottom up and six spots, the worker's by its base.
    ExpectNear(user->worldMapDungeonData.dungeonList[0]->pos, {600, 100, 0}, 0);
    ExpectNear(user->worldMapDungeonData.dungeonList[1]->pos, {560, 440, 0}, 0);
    ExpectNear(user->worldMapDungeonData.dungeonList[12]->pos, {240, 3520, 0}, 0);
    for (size_t k = 1; k < 13; ++k) EXPECT_GT(user->worldMapDungeonData.dungeonList[k]->pos.y, user->worldMapDungeonData.dungeonList[k - 1]->pos.y);
    ExpectNear(user->worldMapNPCData.GetNPC(eNPCID::Worker)->pos, {264, 12, 0}, 0);
    ExpectNear(user->worldMapNPCData.GetNPC(eNPCID::Merchant)->pos, {560, 480, 0}, 0);

    // The stage road: a path on each screen from one base camp to the next, and one across the whole map.
    NodeGrid& nodes = grid->GetNodes();
    EXPECT_FALSE(nodes.At(0, 0).isWalkable);
    EXPECT_EQ(grid->GetNearestNode(grid->GetBaseCampPos(6)), &nodes.At(0, 1));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        AStar search(AStar::eAStarType::BestFirstSearch, AStar::eHeuristicType::Manhatan);
        const auto path = search.FindPath(grid->GetNearestNode(grid->GetBaseCampPos(i)), grid->GetNearestNode(grid->GetBaseCampPos(i + 1)));
        ASSERT_TRUE(path);
        EXPECT_GT(path->size(), 500u);  // the road winds across the screen four times
    }
    // The worker's walks: from its spot to each object and back to its base.
    for (const WorldMapObjectPosInfo& object : grid->objectPosList) {
        AStar search(AStar::eAStarType::BestFirstSearch, AStar::eHeuristicType::Manhatan);
        Node* from = grid->GetNearestNode(user->worldMapNPCData.GetNPC(eNPCID::Worker)->pos);
        ASSERT_TRUE(search.FindPath(from, grid->GetNearestNode(object.pos)));
    }
}

TEST_F(WalkGridTest, TheFirstRunMarkIsSetOnceAndKept) {
    EXPECT_FALSE(engine::Settings::HasKey("MapV8"));
    WorldMapTool::Init();
    EXPECT_EQ(engine::Settings::GetInt("MapV8"), 1);
    WorldMapTool::Init();
    EXPECT_EQ(engine::Settings::GetInt("MapV8"), 1);
}

TEST(WorldMapToolText, ImagesBecomeDigitsTopRowFirst) {
    // 3 × 2, pixel rows from the bottom: the text starts with the image's top row.
    WorldMapTool::Image image(3, 2, {1, 1, 1, 1});
    image.SetPixel(0, 1, {0.5f, 0.5f, 0.5f, 1});  // top-left: not white
    image.SetPixel(2, 1, {1, 1, 1, 0.99f});       // top-right: white but not opaque
    image.SetPixel(1, 0, {1, 1, 1, 1});
    EXPECT_EQ(WorldMapTool::MapText(image), "101000");

    WorldMapTool::Image marks(5, 1, {0.2f, 0.2f, 0.2f, 1});
    marks.SetPixel(0, 0, {0, 0, 0, 0.3f});  // black, whatever its alpha
    marks.SetPixel(1, 0, {1, 0, 0, 1});
    marks.SetPixel(2, 0, {1, 0, 1, 1});
    marks.SetPixel(3, 0, {0, 1, 0, 1});
    EXPECT_EQ(WorldMapTool::MapObjectText(marks), "12340");
}

}  // namespace
