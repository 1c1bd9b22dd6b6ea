#include "worldmap/AStar.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <type_traits>

#include "engine/Debug.h"
#include "worldmap/NodeManager.h"

namespace {

struct Step {
    int dx, dy, cost;
};
constexpr Step kSteps[] = {
    {-1, -1, AStar::DIAGONAL_COST}, {0, -1, AStar::STRAIGHT_COST}, {1, -1, AStar::DIAGONAL_COST},
    {-1, 0, AStar::STRAIGHT_COST},  {1, 0, AStar::STRAIGHT_COST},  {-1, 1, AStar::DIAGONAL_COST},
    {0, 1, AStar::STRAIGHT_COST},   {1, 1, AStar::DIAGONAL_COST},
};

}  // namespace

float AStar::CalcHuristic(int dX, int dY) const {
    float h = 0;
    switch (m_eHeuristicType) {
        case eHeuristicType::Manhatan: h = static_cast<float>(dX + dY); break;
        case eHeuristicType::Euclidean: h = std::sqrt(static_cast<float>(dX * dX + dY * dY)); break;
        case eHeuristicType::Chebyshev: h = static_cast<float>(std::max(dX, dY)); break;
    }
    return m_eAStarType == eAStarType::BestFirstSearch ? h * 100.0f : h;
}

template <class Visit>
void AStar::ForEachNeighbor(const Node& curNode, NodeGrid& nodes, Visit visit) {
    for (const Step& s : kSteps) {
        const int x = curNode.x + s.dx, y = curNode.y + s.dy;
        if (!nodes.Contains(x, y) || (x == 0 && y == 0)) continue;
        Node& n = nodes.At(x, y);
        if (n.isClosed || !n.isWalkable) continue;
        visit(Neighbor{&n, s.cost});
    }
}

std::vector<AStar::Neighbor> AStar::GetNeighbors(const Node& curNode, NodeGrid& nodes) const {
    std::vector<Neighbor> result;
    ForEachNeighbor(curNode, nodes, [&result](const Neighbor& n) { result.push_back(n); });
    return result;
}

std::vector<Node> AStar::GetBackTracePath(const Node& node) const {
    size_t length = 0;
    for (const Node* n = node.parent; n != nullptr; n = n->parent) ++length;
    std::vector<Node> path(length);  // filled from its end: the trace runs from the goal back
    for (const Node* n = node.parent; n != nullptr; n = n->parent) path[--length] = n->DeepCopy();
    return path;
}

std::optional<std::vector<Node>> AStar::FindPath(Node* startNode, Node* endNode) {
    if (!startNode || !endNode) return std::nullopt;
    NodeManager* grid = NodeManager::Instance();
    grid->NodesReset();
    NodeGrid& nodes = grid->GetNodes();
    endNode->isWalkable = true;
    startNode->isOpened = true;
    grid->NoteSearched(startNode);
    openList.Enqueue(startNode->F(), startNode);
    const int endX = endNode->x, endY = endNode->y;
    Node* current = nullptr;
    // The search logs nothing else, so its update lines go to the log together as it ends.
    size_t updates = 0;
    auto logUpdates = [&updates] { LogUpdates(updates); };
    auto relax = [&](Node* n, int stepCost) {
        const int cost = current->G + stepCost;
        if (n->isOpened && cost >= n->G) return;
        n->G = cost;
        // An open node's estimate was taken when it opened, toward the same goal: the same value.
        if (!n->isOpened) n->H = CalcHuristic(std::abs(n->x - endX), std::abs(n->y - endY));
        n->parent = current;
        if (n->isOpened) {
            // Its place and priority in the open list stay as they were.
            ++updates;
        } else {
            n->isOpened = true;
            grid->NoteSearched(n);
            openList.Enqueue(n->F(), n);
        }
    };
    // Away from the grid's edges (and from row 0, column 0) every candidate is inside: the eight are
    // found by their distance in the node block, with no bounds to test.
    const int rows = nodes.Rows(), columns = nodes.Columns();
    std::ptrdiff_t offsets[std::size(kSteps)];
    for (size_t k = 0; k < std::size(kSteps); ++k) offsets[k] = static_cast<std::ptrdiff_t>(kSteps[k].dx) * columns + kSteps[k].dy;
    while (!openList.IsEmpty()) {
        current = openList.DequeueValue();
        current->isClosed = true;
        if (Node::Equals(current, endNode)) {
            logUpdates();
            return GetBackTracePath(*endNode);
        }
        const int x = current->x, y = current->y;
        if (x > 1 && x < rows - 1 && y > 0 && y < columns - 1) {
            const std::ptrdiff_t centre = static_cast<std::ptrdiff_t>(x) * columns + y;
            // Which of the eight can be stepped to, read in one pass (a node not reached yet from the
            // grid's walk marks, without writing it).
            unsigned open = 0;
            for (unsigned k = 0; k < std::size(kSteps); ++k)
                open |= static_cast<unsigned>(nodes.IsOpenToStep(static_cast<size_t>(centre + offsets[k]))) << k;
            for (; open != 0; open &= open - 1) {
                const int k = std::countr_zero(open);
                relax(&nodes.AtIndex(static_cast<size_t>(centre + offsets[k])), kSteps[k].cost);
            }
        } else {
            ForEachNeighbor(*current, nodes, [&](const Neighbor& step) { relax(step.node, step.cost); });
        }
    }
    logUpdates();
    return std::nullopt;
}

void AStar::LogUpdates(size_t updates) { engine::Debug::LogRepeated("AStar need to update current node", updates); }

namespace {

// One search's marks kept apart from the grid's nodes, all zero before it begins: a node's parent as its
// index + 1 (0 none).
struct RoadMark {
    int G;
    float H;
    uint32_t parent;
    bool opened, closed;
};
static_assert(std::is_trivially_copyable_v<RoadMark>);

struct FreeRoadMarks {
    void operator()(RoadMark* marks) const { std::free(marks); }
};

// FindPath's search over a grid it only reads, its marks in its own block (zeroed pages, touched only
// where the search goes). `blocked` are the later searches' ends the grid now shows walkable that were
// not when this search would have run.
class RoadSearch {
public:
    RoadSearch(const AStar& settings, const NodeGrid& grid, size_t start, size_t end, std::vector<size_t> blocked)
        : settings_(settings), grid_(grid), start_(start), end_(end), blocked_(std::move(blocked)) {}

    void Run() {
        marks_.reset(static_cast<RoadMark*>(std::calloc(grid_.Size(), sizeof(RoadMark))));
        if (!marks_) throw std::bad_alloc();
        PriorityQueue<int, uint32_t> openList;
        const int columns = grid_.Columns();
        const int endX = static_cast<int>(end_ / static_cast<size_t>(columns));
        const int endY = static_cast<int>(end_ % static_cast<size_t>(columns));
        marks_[start_].opened = true;
        noted_.push_back(start_);
        openList.Enqueue(F(start_), static_cast<uint32_t>(start_));
        while (!openList.IsEmpty()) {
            const size_t current = openList.DequeueValue();
            marks_[current].closed = true;
            if (current == end_) {
                found_ = true;
                return;
            }
            const int x = static_cast<int>(current / static_cast<size_t>(columns));
            const int y = static_cast<int>(current % static_cast<size_t>(columns));
            for (const Step& s : kSteps) {
                const int nx = x + s.dx, ny = y + s.dy;
                if (!grid_.Contains(nx, ny) || (nx == 0 && ny == 0)) continue;
                const size_t n = static_cast<size_t>(nx) * static_cast<size_t>(columns) + static_cast<size_t>(ny);
                RoadMark& m = marks_[n];
                if (m.closed || !Walkable(n)) continue;
                const int cost = marks_[current].G + s.cost;
                if (m.opened && cost >= m.G) continue;
                m.G = cost;
                if (!m.opened) m.H = settings_.CalcHuristic(std::abs(nx - endX), std::abs(ny - endY));
                m.parent = static_cast<uint32_t>(current + 1);
                if (m.opened) {
                    ++updates_;
                } else {
                    m.opened = true;
                    noted_.push_back(n);
                    openList.Enqueue(F(n), static_cast<uint32_t>(n));
                }
            }
        }
    }

    size_t updates() const { return updates_; }
    // The path FindPath hands out: copies of the nodes from the start to the one before the end, with this
    // search's marks.
    std::optional<std::vector<Node>> Path(NodeGrid& grid) const {
        if (!found_) return std::nullopt;
        size_t length = 0;
        for (uint32_t p = marks_[end_].parent; p != 0; p = marks_[p - 1].parent) ++length;
        std::vector<Node> path(length);
        for (uint32_t p = marks_[end_].parent; p != 0; p = marks_[p - 1].parent) {
            Node copy = grid.AtIndex(p - 1).DeepCopy();
            MarkOn(copy, p - 1, grid);
            copy.isWalkable = Walkable(p - 1);
            path[--length] = copy;
        }
        return path;
    }
    // Leaves the grid's nodes with this search's marks, noted for the next reset, in the search's order.
    void MarkGrid(NodeManager& manager) const {
        NodeGrid& grid = manager.GetNodes();
        for (size_t i : noted_) {
            Node& node = grid.AtIndex(i);
            MarkOn(node, i, grid);
            manager.NoteSearched(&node);
        }
    }

private:
    int F(size_t i) const { return static_cast<int>(static_cast<float>(marks_[i].G) + marks_[i].H); }
    bool Walkable(size_t i) const {
        if (!grid_.IsWalkable(i)) return false;
        return blocked_.empty() || std::find(blocked_.begin(), blocked_.end(), i) == blocked_.end();
    }
    void MarkOn(Node& node, size_t i, NodeGrid& grid) const {
        const RoadMark& m = marks_[i];
        node.parent = m.parent == 0 ? nullptr : const_cast<Node*>(grid.Data()) + (m.parent - 1);
        node.isOpened = m.opened;
        node.isClosed = m.closed;
        node.G = m.G;
        node.H = m.H;
    }

    const AStar& settings_;
    const NodeGrid& grid_;
    size_t start_, end_;
    std::vector<size_t> blocked_;
    std::unique_ptr<RoadMark[], FreeRoadMarks> marks_;
    std::vector<size_t> noted_;
    size_t updates_ = 0;
    bool found_ = false;
};

}  // namespace

std::vector<AStar::RoadPath> AStar::FindPaths(eAStarType astarType, eHeuristicType heuristicType, const std::vector<Road>& roads) {
    std::vector<RoadPath> results(roads.size());
    if (roads.empty()) return results;
    NodeManager* manager = NodeManager::Instance();
    NodeGrid& grid = manager->GetNodes();
    auto indexOf = [&grid](const Node* node) {
        const Node* data = grid.Data();
        if (!node || node < data || node >= data + grid.Size()) throw std::invalid_argument("a road's ends must be grid nodes");
        return static_cast<size_t>(node - data);
    };
    std::vector<size_t> starts, ends;
    std::vector<bool> wasWalkable;
    for (const Road& road : roads) {
        starts.push_back(indexOf(road.start));
        ends.push_back(indexOf(road.end));
    }
    // As the first search begins: the marks of the search before cleared.
    manager->NodesReset();
    for (const Road& road : roads) {
        wasWalkable.push_back(road.end->isWalkable);
        road.end->isWalkable = true;
    }
    const AStar settings(astarType, heuristicType);
    std::vector<RoadSearch> searches;
    searches.reserve(roads.size());
    for (size_t j = 0; j < roads.size(); ++j) {
        std::vector<size_t> blocked;
        for (size_t k = j + 1; k < roads.size(); ++k)
            if (!wasWalkable[k] && std::find(ends.begin(), ends.begin() + static_cast<std::ptrdiff_t>(j) + 1, ends[k]) ==
                                       ends.begin() + static_cast<std::ptrdiff_t>(j) + 1)
                blocked.push_back(ends[k]);
        searches.emplace_back(settings, grid, starts[j], ends[j], std::move(blocked));
    }
    // Every search away from this thread where one can be started; the rest here.
    std::vector<std::future<void>> running;
    running.reserve(searches.size());
    for (RoadSearch& search : searches) {
        try {
            running.push_back(std::async(std::launch::async, [&search] { search.Run(); }));
        } catch (const std::system_error&) {
            running.push_back(std::async(std::launch::deferred, [&search] { search.Run(); }));
        }
    }
    for (std::future<void>& done : running) done.get();
    for (size_t j = 0; j < searches.size(); ++j) {
        results[j].path = searches[j].Path(grid);
        results[j].updates = searches[j].updates();
    }
    searches.back().MarkGrid(*manager);
    return results;
}
