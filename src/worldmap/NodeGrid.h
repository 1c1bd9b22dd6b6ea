#pragma once
// The walk grid's nodes: rows × columns in one block, row by row. Made once; the nodes never move, so
// pointers to them stay valid while the grid lives.
#include <vector>

#include "worldmap/Node.h"

class NodeGrid {
public:
    NodeGrid() = default;
    NodeGrid(int rows, int columns) : rows_(rows), columns_(columns), nodes_(static_cast<size_t>(rows) * columns) {}

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool Contains(int x, int y) const { return x >= 0 && x < rows_ && y >= 0 && y < columns_; }
    // Row x, column y; the caller keeps inside the grid.
    Node& At(int x, int y) { return nodes_[static_cast<size_t>(x) * columns_ + y]; }
    const Node& At(int x, int y) const { return nodes_[static_cast<size_t>(x) * columns_ + y]; }
    // Every node in scan order: rows from the top, each row from the left.
    std::vector<Node>& All() { return nodes_; }
    const std::vector<Node>& All() const { return nodes_; }

private:
    int rows_ = 0;
    int columns_ = 0;
    std::vector<Node> nodes_;
};
