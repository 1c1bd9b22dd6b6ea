#include "worldmap/AStar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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
    openList.Enqueue(startNode->F, startNode);
    while (!openList.IsEmpty()) {
        Node* current = openList.DequeueValue();
        current->isClosed = true;
        if (Node::Equals(current, endNode)) return GetBackTracePath(*endNode);
        // Listed without a list of their own: a search expands thousands of nodes.
        ForEachNeighbor(*current, nodes, [&](const Neighbor& step) {
            Node* n = step.node;
            const int cost = current->G + step.cost;
            if (n->isOpened && cost >= n->G) return;
            n->G = cost;
            n->H = CalcHuristic(std::abs(n->nodeX - endNode->nodeX), std::abs(n->nodeY - endNode->nodeY));
            n->parent = current;
            n->F = static_cast<int>(static_cast<float>(n->G) + n->H);
            if (n->isOpened) {
                // Its place and priority in the open list stay as they were.
                engine::Debug::Log("AStar need to update current node");
            } else {
                n->isOpened = true;
                grid->NoteSearched(n);
                openList.Enqueue(n->F, n);
            }
        });
    }
    return std::nullopt;
}
