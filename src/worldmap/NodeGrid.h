#pragma once
// The walk grid's nodes: rows × columns in one block, row by row. Made once; the nodes never move, so
// pointers to them stay valid while the grid lives.
//
// A grid made whole comes zeroed from the allocator (zero bytes are a default node). A grid made to be
// filled holds no rows at first: its builder writes each row's nodes whole into the block and then takes
// the rows in, so the block (157,500 nodes, 7.5 MB) is never cleared first, which the allocator would do
// over memory an earlier grid left. Rows not yet taken in are outside the grid for every reader.
#include <cassert>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

#include "worldmap/Node.h"

class NodeGrid {
public:
    struct ToFill {};  // the tag of a grid made to be filled

    NodeGrid() = default;
    NodeGrid(int rows, int columns) : NodeGrid(rows, columns, true) {}
    NodeGrid(int rows, int columns, ToFill) : NodeGrid(rows, columns, false) {}

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool Contains(int x, int y) const { return x >= 0 && x < rows_ && y >= 0 && y < columns_; }
    // Row x, column y; the caller keeps inside the grid.
    Node& At(int x, int y) { return nodes_.get()[static_cast<size_t>(x) * columns_ + y]; }
    const Node& At(int x, int y) const { return nodes_.get()[static_cast<size_t>(x) * columns_ + y]; }
    // Every node in scan order: rows from the top, each row from the left.
    std::span<Node> All() { return {nodes_.get(), static_cast<size_t>(rows_) * static_cast<size_t>(columns_)}; }
    std::span<const Node> All() const { return {nodes_.get(), static_cast<size_t>(rows_) * static_cast<size_t>(columns_)}; }

    // A grid made to be filled: the rows it has room for, the place of row x's first node (x from Rows()
    // on, below RoomRows(), written whole with placement new before it is taken in), and taking in every
    // row up to `rows`.
    int RoomRows() const { return roomRows_; }
    Node* RowToFill(int x) { return nodes_.get() + static_cast<size_t>(x) * columns_; }
    void TakeRows(int rows) {
        assert(rows >= rows_ && rows <= roomRows_);
        rows_ = rows;
    }

private:
    NodeGrid(int rows, int columns, bool whole) : rows_(whole ? rows : 0), columns_(columns), roomRows_(rows) {
        const size_t count = static_cast<size_t>(rows) * static_cast<size_t>(columns);
        if (count == 0) return;
        nodes_.reset(static_cast<Node*>(whole ? std::calloc(count, sizeof(Node)) : std::malloc(count * sizeof(Node))));
        if (!nodes_) throw std::bad_alloc();
    }
    // Nodes are plain values: zero bytes make them, and nothing runs when they go.
    static_assert(std::is_trivially_copyable_v<Node> && std::is_trivially_destructible_v<Node>);
    struct Free {
        void operator()(Node* nodes) const { std::free(nodes); }
    };
    int rows_ = 0;
    int columns_ = 0;
    int roomRows_ = 0;
    std::unique_ptr<Node, Free> nodes_;
};
