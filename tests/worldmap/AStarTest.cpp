// Path search on small grids drawn as text ('1' walkable, '0' blocked), and the priority queue's heap.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "support/PlatformReset.h"
#include "worldmap/AStar.h"
#include "worldmap/NodeManager.h"

namespace {

using Cell = std::pair<int, int>;  // grid row, column
using Pairs = std::vector<std::pair<int, int>>;

// The heap as the queue's rules state it, exchanging pairs step by step: the model the queue's own moves
// must match pair for pair, ties included.
struct ModelHeap {
    Pairs pairs;
    void Up(size_t pos) {
        while (pos > 0) {
            const size_t parent = (pos - 1) / 2;
            if (pairs[parent].first <= pairs[pos].first) break;
            std::swap(pairs[parent], pairs[pos]);
            pos = parent;
        }
    }
    void Down(size_t pos) {
        for (;;) {
            size_t m = pos;
            const size_t left = 2 * pos + 1, right = 2 * pos + 2;
            if (left < pairs.size() && pairs[pos].first > pairs[left].first) m = left;
            if (right < pairs.size() && pairs[m].first > pairs[right].first) m = right;
            if (m == pos) return;
            std::swap(pairs[pos], pairs[m]);
            pos = m;
        }
    }
    void Push(int priority, int value) {
        pairs.emplace_back(priority, value);
        Up(pairs.size() - 1);
    }
    std::pair<int, int> Pop() {
        const auto root = pairs[0];
        pairs[0] = pairs.back();
        pairs.pop_back();
        if (!pairs.empty()) Down(0);
        return root;
    }
    void Remove(size_t pos) {
        pairs[pos] = pairs.back();
        pairs.pop_back();
        if (pos == pairs.size()) return;
        const auto moved = pairs[pos];
        Up(pos);
        if (pairs[pos] == moved) Down(pos);
    }
};

uint32_t NextRandom(uint32_t& seed) { return seed = seed * 1664525u + 1013904223u; }

class AStarTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ResetPlatform(); }
    void TearDown() override { engine::Engine::Reset(); }

    // The walk grid, top row first.
    NodeGrid& Draw(const std::vector<std::string>& rows) {
        NodeGrid& grid = NodeManager::Instance()->nodes = NodeGrid(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
        for (int x = 0; x < grid.Rows(); ++x)
            for (int y = 0; y < grid.Columns(); ++y) {
                Node& n = grid.At(x, y);
                n.x = x;
                n.y = y;
                n.isWalkable = rows[x][y] == '1';
            }
        return grid;
    }
    // The same grid as the build makes it: rows placed from their walk marks, each node written only when a
    // search or a query first reaches it.
    NodeGrid& Place(const std::vector<std::string>& rows) {
        NodeGrid& grid = NodeManager::Instance()->nodes = NodeGrid(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
        GridScreenPlace place;
        place.columns.resize(rows[0].size());
        const GridScreenPlace* screen = grid.AddScreen(place);
        for (int x = 0; x < grid.Rows(); ++x) grid.PlaceRow(x, screen, 0, {0, true}, rows[static_cast<size_t>(x)].data());
        return grid;
    }
    Node* At(Cell c) { return &NodeManager::Instance()->nodes.At(c.first, c.second); }
    // A new search of the callers' kind, as every caller makes one.
    std::optional<std::vector<Cell>> Find(Cell from, Cell to) { return Cells(AStar(kBest, kManhatan).FindPath(At(from), At(to))); }
    static std::optional<std::vector<Cell>> Cells(const std::optional<std::vector<Node>>& path) {
        if (!path) return std::nullopt;
        std::vector<Cell> cells;
        for (const Node& n : *path) cells.emplace_back(n.nodeX(), n.nodeY());
        return cells;
    }

    static constexpr AStar::eAStarType kBest = AStar::eAStarType::BestFirstSearch;
    static constexpr AStar::eHeuristicType kManhatan = AStar::eHeuristicType::Manhatan;
};

TEST_F(AStarTest, PathsRunFromTheStartToTheNodeBeforeTheGoal) {
    Draw({"1111",
          "1001",
          "1111"});
    EXPECT_EQ(Find({1, 0}, {1, 0}), std::vector<Cell>{});          // start is the goal: empty
    EXPECT_EQ(Find({1, 0}, {2, 0}), (std::vector<Cell>{{1, 0}}));  // neighbours: the start alone
    // Around the wall, heading for the goal: never through the blocked middle.
    EXPECT_EQ(Find({0, 1}, {2, 2}), (std::vector<Cell>{{0, 1}, {0, 2}, {1, 3}}));
    EXPECT_EQ(Find({1, 3}, {1, 0}), (std::vector<Cell>{{1, 3}, {0, 2}, {0, 1}}));
}

TEST_F(AStarTest, ADiagonalStepCutsTheCornerBetweenTwoBlockedCells) {
    Draw({"111",
          "110",
          "101"});
    Node* goal = At({2, 2});
    EXPECT_EQ(Find({1, 1}, {2, 2}), (std::vector<Cell>{{1, 1}}));
    EXPECT_EQ(goal->G, 14);
    EXPECT_EQ(goal->parent, At({1, 1}));
}

TEST_F(AStarTest, NoPathToTheFirstCellOrIntoAWalledPocket) {
    NodeGrid& grid = Draw({"1111",
                           "1111",
                           "0011",
                           "0011"});
    EXPECT_EQ(Find({1, 1}, {0, 0}), std::nullopt);  // row 0, column 0 is never a neighbour
    EXPECT_EQ(Find({1, 1}, {3, 0}), std::nullopt);  // walled in
    EXPECT_TRUE(grid.At(3, 0).isWalkable);          // made walkable all the same
    EXPECT_EQ(AStar(kBest, kManhatan).FindPath(nullptr, At({1, 1})), std::nullopt);
}

TEST_F(AStarTest, ABlockedGoalIsMadeWalkableAndABlockedStartStillExpands) {
    NodeGrid& grid = Draw({"1101",
                           "1101",
                           "1111"});
    EXPECT_EQ(Find({0, 1}, {0, 2}), (std::vector<Cell>{{0, 1}}));
    EXPECT_TRUE(grid.At(0, 2).isWalkable);  // and stays so for later searches
    EXPECT_EQ(Find({0, 3}, {0, 1}), (std::vector<Cell>{{0, 3}, {0, 2}}));

    grid.At(2, 0).isWalkable = false;
    EXPECT_EQ(Find({2, 0}, {2, 2}), (std::vector<Cell>{{2, 0}, {2, 1}}));
}

TEST_F(AStarTest, PathsAreCopiesAndACopiedGoalEndsWhereItsPathHadCome) {
    Draw({"11111",
          "11111"});
    auto earlier = AStar(kBest, kManhatan).FindPath(At({0, 1}), At({0, 4}));
    ASSERT_TRUE(earlier);
    ASSERT_EQ(Cells(earlier), (std::vector<Cell>{{0, 1}, {0, 2}, {0, 3}}));
    // A later search resets the grid, not the copies.
    auto later = AStar(kBest, kManhatan).FindPath(At({1, 4}), At({1, 3}));
    EXPECT_EQ(Cells(later), (std::vector<Cell>{{1, 4}}));
    EXPECT_EQ((*earlier)[1].G, 10);
    EXPECT_EQ(At({0, 2})->G, 0);

    // The army walks to a node of an earlier path: found by row and column, the path then ends at the
    // grid node that came before it on the earlier path, along this search's own steps.
    Node goal = (*earlier)[2];  // (0, 3), reached from (0, 2)
    EXPECT_EQ(Cells(AStar(kBest, kManhatan).FindPath(At({1, 0}), &goal)), (std::vector<Cell>{{1, 0}, {0, 1}, {0, 2}}));
    // This search never reached the node before the goal: the path is that node alone.
    Node back = (*earlier)[1];  // (0, 2), reached from (0, 1)
    EXPECT_EQ(Cells(AStar(kBest, kManhatan).FindPath(At({1, 4}), &back)), (std::vector<Cell>{{0, 1}}));
    // The first node of a path has no parent: an empty path.
    Node first = (*earlier)[0];
    EXPECT_EQ(Cells(AStar(kBest, kManhatan).FindPath(At({1, 4}), &first)), std::vector<Cell>{});
}

TEST_F(AStarTest, HeuristicsAndTheirBestFirstWeight) {
    struct Case {
        AStar::eAStarType type;
        AStar::eHeuristicType heuristic;
        float h;  // for 3 rows and 4 columns apart
    };
    const Case cases[] = {
        {AStar::eAStarType::Normal, AStar::eHeuristicType::Manhatan, 7},
        {AStar::eAStarType::Normal, AStar::eHeuristicType::Euclidean, 5},
        {AStar::eAStarType::Normal, AStar::eHeuristicType::Chebyshev, 4},
        {kBest, AStar::eHeuristicType::Manhatan, 700},
        {kBest, AStar::eHeuristicType::Euclidean, 500},
        {kBest, AStar::eHeuristicType::Chebyshev, 400},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(AStar(c.type, c.heuristic).CalcHuristic(3, 4), c.h);
    EXPECT_FLOAT_EQ(AStar(AStar::eAStarType::Normal, AStar::eHeuristicType::Euclidean).CalcHuristic(1, 1), 1.4142135f);

    // A plain search orders by G + dX + dY: a node two steps off the goal gets F = 10 + 2.
    Draw({"1111"});
    AStar(AStar::eAStarType::Normal, kManhatan).FindPath(At({0, 0}), At({0, 3}));
    EXPECT_EQ(At({0, 1})->F(), 12);
    AStar(kBest, kManhatan).FindPath(At({0, 0}), At({0, 3}));
    EXPECT_EQ(At({0, 1})->F(), 210);
}

TEST_F(AStarTest, NeighboursComeDiagonalsFirstAndChangeNothing) {
    NodeGrid& grid = Draw({"1111",
                           "1111",
                           "1101"});
    grid.At(0, 2).isClosed = true;
    const auto neighbours = AStar(kBest, kManhatan).GetNeighbors(grid.At(1, 1), grid);
    std::vector<std::pair<Cell, int>> got;
    for (const AStar::Neighbor& n : neighbours) got.push_back({{n.node->nodeX(), n.node->nodeY()}, n.cost});
    // (0, 0) is never a neighbour, (0, 2) is closed, (2, 2) blocked.
    EXPECT_EQ(got, (std::vector<std::pair<Cell, int>>{{{1, 0}, 10}, {{2, 0}, 14}, {{0, 1}, 10}, {{2, 1}, 10}, {{1, 2}, 10}}));
    EXPECT_EQ(grid.At(1, 0).parent, nullptr);
}

// A* as its rules state it, over a plain copy of a grid: every node reset, the end made walkable, the
// model heap as the open list, an open node re-reached more cheaply keeping its place.
struct ModelSearch {
    struct Cellmark {
        bool walkable = false, opened = false, closed = false;
        int G = 0, F = 0, parent = -1;
    };
    int rows, columns;
    std::vector<Cellmark> cells;
    int updates = 0;

    std::optional<std::vector<Cell>> Find(Cell from, Cell to) {
        for (Cellmark& c : cells) c = Cellmark{c.walkable};
        updates = 0;
        const int start = from.first * columns + from.second, end = to.first * columns + to.second;
        cells[end].walkable = true;
        cells[start].opened = true;
        ModelHeap open;
        open.Push(0, start);
        while (!open.pairs.empty()) {
            const int current = open.Pop().second;
            cells[current].closed = true;
            if (current == end) {
                std::vector<Cell> path;
                for (int n = cells[end].parent; n >= 0; n = cells[n].parent) path.insert(path.begin(), {n / columns, n % columns});
                return path;
            }
            const int x = current / columns, y = current % columns;
            const int steps[8][3] = {{-1, -1, 14}, {0, -1, 10}, {1, -1, 14}, {-1, 0, 10}, {1, 0, 10}, {-1, 1, 14}, {0, 1, 10}, {1, 1, 14}};
            for (const auto& s : steps) {
                const int nx = x + s[0], ny = y + s[1];
                if (nx < 0 || nx >= rows || ny < 0 || ny >= columns || (nx == 0 && ny == 0)) continue;
                Cellmark& n = cells[nx * columns + ny];
                if (n.closed || !n.walkable) continue;
                const int cost = cells[current].G + s[2];
                if (n.opened && cost >= n.G) continue;
                n.G = cost;
                const float h = static_cast<float>(std::abs(nx - to.first) + std::abs(ny - to.second)) * 100.0f;
                n.F = static_cast<int>(static_cast<float>(n.G) + h);
                n.parent = current;
                if (n.opened) {
                    ++updates;
                } else {
                    n.opened = true;
                    open.Push(n.F, nx * columns + ny);
                }
            }
        }
        return std::nullopt;
    }
};

// A grid large enough for nodes away from every edge, a third of it blocked, searched again and again
// without a reset of its own: each search's path, its re-reached open nodes and the marks it leaves on
// every node are the model's.
TEST_F(AStarTest, SearchesOnALargerGridMatchTheStatedRulesNodeForNode) {
    const int rows = 37, columns = 53;
    for (const bool placed : {false, true}) {
        SCOPED_TRACE(placed ? "placed row by row" : "drawn node by node");
        uint32_t seed = 2024;
        std::vector<std::string> drawing(rows, std::string(columns, '1'));
        for (std::string& row : drawing)
            for (char& c : row)
                if (NextRandom(seed) % 3 == 0) c = '0';
        NodeGrid& grid = placed ? Place(drawing) : Draw(drawing);
        ModelSearch model{rows, columns, {}};
        model.cells.resize(static_cast<size_t>(rows) * columns);
        for (int x = 0; x < rows; ++x)
            for (int y = 0; y < columns; ++y) model.cells[x * columns + y].walkable = drawing[x][y] == '1';

        std::vector<std::pair<Cell, Cell>> searches = {{{36, 52}, {0, 0}}, {{18, 26}, {18, 26}}, {{0, 52}, {36, 0}}, {{1, 1}, {35, 51}}};
        for (int k = 0; k < 40; ++k) {
            const Cell from{static_cast<int>(NextRandom(seed) % rows), static_cast<int>(NextRandom(seed) % columns)};
            searches.push_back({from, {static_cast<int>(NextRandom(seed) % rows), static_cast<int>(NextRandom(seed) % columns)}});
        }
        int found = 0;
        bool unwritten = false;
        for (const auto& [from, to] : searches) {
            SCOPED_TRACE(testing::Message() << from.first << "," << from.second << " to " << to.first << "," << to.second);
            engine::Debug::Clear();
            const auto path = Find(from, to);
            const auto expected = model.Find(from, to);
            ASSERT_EQ(path, expected);
            found += path && path->size() > 5;
            EXPECT_EQ(engine::Debug::CountContaining("AStar need to update current node", engine::LogLevel::Log), model.updates);
            // Read without writing the nodes no search has reached: those carry no marks.
            for (int i = 0; i < rows * columns; ++i) {
                const size_t at = static_cast<size_t>(i);
                const ModelSearch::Cellmark& m = model.cells[at];
                ASSERT_EQ(grid.IsWalkable(at), m.walkable) << i;
                if (!grid.IsFilled(at)) {
                    ASSERT_TRUE(placed) << i;
                    unwritten = true;
                    ASSERT_FALSE(m.opened || m.closed || m.parent >= 0) << i;
                    continue;
                }
                const Node& n = grid.Data()[at];
                ASSERT_EQ(n.isWalkable, m.walkable) << i;
                ASSERT_EQ(n.isOpened, m.opened) << i;
                ASSERT_EQ(n.isClosed, m.closed) << i;
                ASSERT_EQ(n.G, m.G) << i;
                ASSERT_EQ(n.F(), m.F) << i;
                ASSERT_EQ(n.parent ? static_cast<int>(n.parent - grid.Data()) : -1, m.parent) << i;
            }
        }
        EXPECT_GT(found, 10);  // the grid is open enough for long paths, not only refusals
        EXPECT_EQ(unwritten, placed);  // a placed grid's blocked cells are read, never written
    }
}

// Roads searched together leave what the same searches one after another leave: each path node for node
// (marks, walk mark and place included), each search's update lines, and the grid as the last search
// leaves it, its next reset clearing every mark. The walled grid's third road ends on the one blocked
// cell of the wall: the searches before it must still find the wall closed there.
TEST_F(AStarTest, RoadsSearchedTogetherLeaveWhatOneByOneSearchesLeave) {
    uint32_t seed = 77;
    std::vector<std::string> open(29, std::string(41, '1'));
    for (std::string& row : open)
        for (char& c : row)
            if (NextRandom(seed) % 3 == 0) c = '0';
    open[28][40] = '1';
    std::vector<std::string> walled(7, std::string(9, '1'));
    walled[3] = std::string(9, '0');
    struct Case {
        const char* name;
        const std::vector<std::string>& rows;
        std::vector<std::pair<Cell, Cell>> roads;
    };
    const std::vector<Case> cases = {
        {"open grid", open, {{{28, 40}, {14, 20}}, {{14, 20}, {0, 40}}, {{0, 40}, {0, 40}}, {{0, 40}, {27, 1}}, {{27, 1}, {0, 0}}, {{27, 1}, {15, 33}}}},
        {"walled grid", walled, {{{6, 4}, {0, 4}}, {{6, 0}, {5, 8}}, {{5, 8}, {3, 4}}, {{3, 4}, {0, 4}}}},
    };
    // Parents compared by their place in their own grid's block.
    auto same = [](const Node& a, const Node* aBlock, const Node& b, const Node* bBlock) {
        auto parentAt = [](const Node& n, const Node* block) { return n.parent ? n.parent - block : -1; };
        const engine::Vector3 pa = a.GetWorldPosAt(0), pb = b.GetWorldPosAt(0), la = a.GetLocalPos(), lb = b.GetLocalPos();
        return a.x == b.x && a.y == b.y && a.isWalkable == b.isWalkable && a.isOpened == b.isOpened &&
               a.isClosed == b.isClosed && a.G == b.G && a.H == b.H && parentAt(a, aBlock) == parentAt(b, bBlock) && pa.x == pb.x &&
               pa.y == pb.y && pa.z == pb.z && la.x == lb.x && la.y == lb.y;
    };
    for (const Case& c : cases)
        for (const bool placed : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (placed ? ", placed" : ", drawn"));
            auto build = [&]() -> NodeGrid& { return placed ? Place(c.rows) : Draw(c.rows); };
            NodeGrid& grid = build();
            std::vector<std::optional<std::vector<Node>>> paths;
            std::vector<int> updates;
            for (const auto& [from, to] : c.roads) {
                engine::Debug::Clear();
                paths.push_back(AStar(kBest, kManhatan).FindPath(At(from), At(to)));
                updates.push_back(engine::Debug::CountContaining("AStar need to update current node", engine::LogLevel::Log));
            }
            NodeGrid first = std::move(grid);  // kept, so that its nodes and the paths' parents stay
            const Node* block = first.Data();
            const std::span<Node> left = first.All();
            size_t found = 0;
            for (const auto& path : paths) found += path && !path->empty();
            EXPECT_GE(found, 3u);

            NodeGrid& again = build();
            std::vector<AStar::Road> roads;
            for (const auto& [from, to] : c.roads) roads.push_back({At(from), At(to)});
            engine::Debug::Clear();
            const std::vector<AStar::RoadPath> together = AStar::FindPaths(kBest, kManhatan, roads);
            EXPECT_EQ(engine::Debug::CountContaining("AStar need to update current node", engine::LogLevel::Log), 0);
            ASSERT_EQ(together.size(), paths.size());
            for (size_t r = 0; r < paths.size(); ++r) {
                SCOPED_TRACE(testing::Message() << "road " << r);
                EXPECT_EQ(static_cast<int>(together[r].updates), updates[r]);
                ASSERT_EQ(together[r].path.has_value(), paths[r].has_value());
                if (!paths[r]) continue;
                ASSERT_EQ(together[r].path->size(), paths[r]->size());
                for (size_t k = 0; k < paths[r]->size(); ++k) EXPECT_TRUE(same((*together[r].path)[k], again.Data(), (*paths[r])[k], block)) << k;
            }
            const std::span<Node> now = again.All();
            for (size_t i = 0; i < now.size(); ++i) ASSERT_TRUE(same(now[i], again.Data(), left[i], block)) << i;
            NodeManager::Instance()->NodesReset();
            for (const Node& n : again.All()) ASSERT_FALSE(n.isOpened || n.isClosed || n.parent || n.G != 0) << n.x << "," << n.y;
        }
    // Ends that are not the grid's nodes are refused.
    Draw({"111", "111"});
    Node copy = At({1, 1})->DeepCopy();
    EXPECT_THROW(AStar::FindPaths(kBest, kManhatan, {{At({0, 1}), &copy}}), std::invalid_argument);
}

// ---- the priority queue

using Queue = PriorityQueue<int, std::string>;

std::vector<std::string> Drain(Queue& q) {
    std::vector<std::string> out;
    while (!q.IsEmpty()) out.push_back(q.DequeueValue());
    return out;
}

TEST(PriorityQueueTest, EqualPrioritiesLeaveInTheHeapsOrder) {
    Queue q;
    for (const char* v : {"a", "b", "c"}) q.Enqueue(5, v);
    q.Enqueue(1, "first");
    // An equal priority never climbs past another; of two equal children the left one rises.
    EXPECT_EQ(Drain(q), (std::vector<std::string>{"first", "b", "c", "a"}));

    Queue built({{3, "z"}, {2, "left"}, {2, "right"}});
    EXPECT_EQ(built.PeekValue(), "left");
    EXPECT_EQ(Drain(built), (std::vector<std::string>{"left", "right", "z"}));
}

// Random enqueues, dequeues and removals over few priorities, so that ties are everywhere: the queue's
// storage after every step is the model heap's, in the default order and through a comparer of its own.
TEST(PriorityQueueTest, EveryStepStoresThePairsWhereTheHeapRulesPutThem) {
    for (const bool ownComparer : {false, true}) {
        SCOPED_TRACE(ownComparer ? "own comparer" : "default order");
        PriorityQueue<int, int> queue = ownComparer ? PriorityQueue<int, int>(std::make_shared<AStar::NodeComparer>()) : PriorityQueue<int, int>();
        ModelHeap model;
        uint32_t seed = 77;
        int next = 0;
        for (int step = 0; step < 3000; ++step) {
            const uint32_t what = NextRandom(seed) % 10;
            if (what < 5 || model.pairs.empty()) {
                const int priority = static_cast<int>(NextRandom(seed) % 6);
                queue.Enqueue(priority, next);
                model.Push(priority, next++);
            } else if (what < 9) {
                ASSERT_EQ(queue.Dequeue(), model.Pop());
            } else {
                const size_t pos = NextRandom(seed) % model.pairs.size();
                ASSERT_TRUE(queue.Remove(model.pairs[pos]));
                model.Remove(pos);
            }
            ASSERT_EQ(Pairs(queue.begin(), queue.end()), model.pairs) << "step " << step;
        }
    }
    // Built from a list: every position sifted down from the middle.
    uint32_t seed = 5;
    Pairs pairs;
    for (int i = 0; i < 200; ++i) pairs.emplace_back(static_cast<int>(NextRandom(seed) % 4), i);
    ModelHeap model{pairs};
    for (size_t pos = pairs.size() / 2; pos-- > 0;) model.Down(pos);
    const PriorityQueue<int, int> built(pairs);
    EXPECT_EQ(Pairs(built.begin(), built.end()), model.pairs);
}

TEST(PriorityQueueTest, EmptyQueuesAndMismatchedMergesSayWhy) {
    Queue q;
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const std::logic_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { q.Dequeue(); }), "Priority queue is empty");
    EXPECT_EQ(message([&] { q.Peek(); }), "Priority queue is empty");
    EXPECT_EQ(message([&] { q.PeekValue(); }), "Priority queue is empty");

    Queue other(std::make_shared<AStar::NodeComparer>());
    EXPECT_EQ(message([&] { Queue::MergeQueues(q, other); }), "Priority queues to be merged must have equal comparers");
    EXPECT_THROW(Queue{nullptr}, std::invalid_argument);
    EXPECT_THROW(Queue::MergeQueues(q, other, nullptr), std::invalid_argument);
}

TEST(PriorityQueueTest, RemoveMergeAndStorageOrder) {
    Queue q;
    for (auto [p, v] : std::vector<std::pair<int, std::string>>{{4, "d"}, {1, "a"}, {3, "c"}, {2, "b"}}) q.Enqueue(p, v);
    EXPECT_FALSE(q.Remove({3, "x"}));  // an absent pair changes nothing
    EXPECT_EQ(q.Count(), 4);
    EXPECT_TRUE(q.Contains({3, "c"}));
    EXPECT_FALSE(q.Contains({4, "c"}));
    std::vector<std::string> stored;
    for (const auto& pair : q) stored.push_back(pair.second);
    EXPECT_EQ(stored, (std::vector<std::string>{"a", "b", "c", "d"}));  // here also the priority order

    Queue second;
    second.Enqueue(0, "zero");
    second.Enqueue(5, "e");
    const Queue merged = Queue::MergeQueues(q, second);
    EXPECT_EQ(q.Count(), 4);  // the sources stay as they were
    EXPECT_EQ(second.Count(), 2);

    EXPECT_TRUE(q.Remove({1, "a"}));
    EXPECT_EQ(Drain(q), (std::vector<std::string>{"b", "c", "d"}));
    Queue all = merged;
    EXPECT_EQ(Drain(all), (std::vector<std::string>{"zero", "a", "b", "c", "d", "e"}));
    std::vector<Queue::Pair> copy(7);
    merged.CopyTo(copy, 1);
    EXPECT_EQ(copy[1].second, "zero");
    EXPECT_THROW(merged.CopyTo(copy, 2), std::out_of_range);
}

}  // namespace
