#pragma once
// The walk grid's nodes: rows × columns in one block, row by row. Made once; the nodes never move, so
// pointers to them stay valid while the grid lives.
//
// Zero bytes are a default node. A large block (the forest's 157,500 nodes, 7.5 MB) is mapped from the
// system as fresh pages, which come zeroed: the allocator would hand back a heap block freed earlier in
// the process and clear all of it again. A small one comes zeroed from calloc.
#include <cstddef>
#include <cstdlib>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

#include "worldmap/Node.h"

class NodeGrid {
public:
    NodeGrid() = default;
    NodeGrid(int rows, int columns);
    NodeGrid(const NodeGrid&) = delete;
    NodeGrid& operator=(const NodeGrid&) = delete;
    NodeGrid(NodeGrid&& other) noexcept { Take(other); }
    NodeGrid& operator=(NodeGrid&& other) noexcept {
        if (this != &other) {
            Release();
            Take(other);
        }
        return *this;
    }
    ~NodeGrid() { Release(); }

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool Contains(int x, int y) const { return x >= 0 && x < rows_ && y >= 0 && y < columns_; }
    // Row x, column y; the caller keeps inside the grid.
    Node& At(int x, int y) { return nodes_[static_cast<size_t>(x) * columns_ + y]; }
    const Node& At(int x, int y) const { return nodes_[static_cast<size_t>(x) * columns_ + y]; }
    // Every node in scan order: rows from the top, each row from the left.
    std::span<Node> All() { return {nodes_, size_}; }
    std::span<const Node> All() const { return {nodes_, size_}; }

private:
    // Nodes are plain values: zero bytes make them, and nothing runs when they go.
    static_assert(std::is_trivially_copyable_v<Node> && std::is_trivially_destructible_v<Node>);
    void Take(NodeGrid& other) {
        rows_ = std::exchange(other.rows_, 0);
        columns_ = std::exchange(other.columns_, 0);
        size_ = std::exchange(other.size_, 0);
        nodes_ = std::exchange(other.nodes_, nullptr);
        mappedBytes_ = std::exchange(other.mappedBytes_, 0);
    }
    void Release();
    int rows_ = 0;
    int columns_ = 0;
    size_t size_ = 0;
    Node* nodes_ = nullptr;
    size_t mappedBytes_ = 0;  // the mapping's length; 0: from calloc (or none)
};
