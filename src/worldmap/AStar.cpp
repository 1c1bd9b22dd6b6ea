#include "worldmap/AStar.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>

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
    auto logUpdates = [&updates] { engine::Debug::LogRepeated("AStar need to update current node", updates); };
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
