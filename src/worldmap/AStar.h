#pragma once
// Path search over the walk grid. Every walker makes a new AStar for each search (BestFirstSearch with
// Manhatan) and calls FindPath once: the open list is never emptied between searches.
//
// What a path holds, on purpose:
// - copies of grid nodes (a later search resets the grid, not a path already handed out);
// - the start node up to the node before the goal: the walker stops one node short. Start equal to the end
//   gives an empty path, neighbours give [start];
// - the end node is made walkable first (on a grid node the mark stays);
// - diagonal steps may cut the corner between two blocked cells;
// - the node at row 0, column 0 is never a neighbour, so a search for it finds no path.
#include <cstddef>
#include <optional>
#include <vector>

#include "worldmap/Node.h"
#include "worldmap/NodeGrid.h"
#include "worldmap/PriorityQueue.h"

class AStar {
public:
    enum class eAStarType : int { Normal = 0, BestFirstSearch = 1 };
    enum class eHeuristicType : int { Manhatan = 0, Euclidean = 1, Chebyshev = 2 };
    static constexpr int STRAIGHT_COST = 10;
    static constexpr int DIAGONAL_COST = 14;

    // x - y. The open list uses the default ascending order, which orders alike.
    class NodeComparer final : public Comparer<int> {
    public:
        int Compare(const int& x, const int& y) const override { return x - y; }
    };

    struct Neighbor {
        Node* node;
        int cost;  // the step's cost: 10 straight, 14 diagonal
    };

    AStar(eAStarType astarType, eHeuristicType heuristicType) : m_eAStarType(astarType), m_eHeuristicType(heuristicType) {}
    void SetAStarType(eAStarType astarType) { m_eAStarType = astarType; }
    void SetHeuristicType(eHeuristicType heuristicType) { m_eHeuristicType = heuristicType; }

    // Over NodeManager's grid. endNode may be a copy from an earlier path: it is found by its row and column,
    // and the path then ends at the grid node its copy came after. None when there is no path (also for
    // a missing start or end).
    std::optional<std::vector<Node>> FindPath(Node* startNode, Node* endNode);
    // Several searches as FindPath makes them one after another (each by a new AStar of these settings),
    // made at the same time on worker threads that only read the grid: the caller waits instead of
    // searching. Each start and end must be a grid node; every end is made walkable before the searches
    // begin, each search seeing only its own and the earlier ends so. The grid is left as the last search
    // leaves it (its nodes' search marks and the list its next reset clears). The update lines are not
    // logged here: the caller writes each search's with LogUpdates, in its own order of logging.
    struct Road {
        Node* start;
        Node* end;
    };
    struct RoadPath {
        std::optional<std::vector<Node>> path;
        size_t updates = 0;  // the search's "need to update" lines
    };
    static std::vector<RoadPath> FindPaths(eAStarType astarType, eHeuristicType heuristicType, const std::vector<Road>& roads);
    static void LogUpdates(size_t updates);
    // The settings' heuristic of a distance in rows and columns; BestFirstSearch weighs it 100 times.
    float CalcHuristic(int dX, int dY) const;
    // The nodes curNode may step to, in a fixed order (diagonals first on each side); changes no node.
    std::vector<Neighbor> GetNeighbors(const Node& curNode, NodeGrid& nodes) const;
    // Copies of node's parents, from the search start to the node before `node`.
    std::vector<Node> GetBackTracePath(const Node& node) const;

private:
    template <class Visit>
    static void ForEachNeighbor(const Node& curNode, NodeGrid& nodes, Visit visit);
    PriorityQueue<int, Node*> openList;
    eAStarType m_eAStarType;
    eHeuristicType m_eHeuristicType;
};
