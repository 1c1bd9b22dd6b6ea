#pragma once
// The walk grid's nodes: rows × columns in one block, row by row. Made once; the nodes never move, so
// pointers to them stay valid while the grid lives.
//
// The block comes zeroed from the allocator, which for a block this size (157,500 nodes, 10 MB) hands over
// fresh pages that are zero already instead of clearing them again; zero bytes are a default node.
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

#include "worldmap/Node.h"

class NodeGrid {
public:
    NodeGrid() = default;
    NodeGrid(int rows, int columns) : rows_(rows), columns_(columns) {
        const size_t count = static_cast<size_t>(rows) * static_cast<size_t>(columns);
        if (count == 0) return;
        nodes_.reset(static_cast<Node*>(std::calloc(count, sizeof(Node))));
        if (!nodes_) throw std::bad_alloc();
        size_ = count;
    }

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool Contains(int x, int y) const { return x >= 0 && x < rows_ && y >= 0 && y < columns_; }
    // Row x, column y; the caller keeps inside the grid.
    Node& At(int x, int y) { return nodes_.get()[static_cast<size_t>(x) * columns_ + y]; }
    const Node& At(int x, int y) const { return nodes_.get()[static_cast<size_t>(x) * columns_ + y]; }
    // Every node in scan order: rows from the top, each row from the left.
    std::span<Node> All() { return {nodes_.get(), size_}; }
    std::span<const Node> All() const { return {nodes_.get(), size_}; }

private:
    // Nodes are plain values: zero bytes make them, and nothing runs when they go.
    static_assert(std::is_trivially_copyable_v<Node> && std::is_trivially_destructible_v<Node>);
    struct Free {
        void operator()(Node* nodes) const { std::free(nodes); }
    };
    int rows_ = 0;
    int columns_ = 0;
    size_t size_ = 0;
    std::unique_ptr<Node, Free> nodes_;
};
