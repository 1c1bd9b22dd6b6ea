#pragma once
// The walk grid's nodes: rows × columns in one block, row by row. Made once; the nodes never move, so
// pointers to them stay valid while the grid lives.
//
// A launch reaches a few thousand of the 157,500 nodes, so a node is written only when first reached
// (At, All): until then its row, column, positions and walkability follow from its index, the walk marks'
// bit set and the places its screen was built with, and its search marks are the defaults. The block is
// left unwritten otherwise, which keeps the pages of a fresh one unfaulted and a reused one uncleared.
// A node of a row not yet built is a default node (zero bytes), as it comes to be.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "worldmap/Node.h"

namespace engine {
class Transform;
}

// The frame a node's local position is taken into, read once for a whole screen of nodes.
struct NodeFrame {
    const engine::Transform* parent = nullptr;  // none: local positions are world positions (never read through)
    engine::Vector3 position, scale;
    engine::Quaternion rotation;
    bool moveOnly = false;  // rotation identity and scale one: Apply only adds the position
    engine::Vector3 Apply(engine::Vector3 local) const;  // as parent->TransformPoint(local)
};

// One axis of a node's world position where the frame's sum splits by axis: no parent, a move alone, or an
// unturned rotation whose shortcut holds for that component (finite, not -0), as Apply decides it.
struct GridAxisPlace {
    float world = 0;
    bool split = false;
};

// Where one screen's nodes stand: its frame, its columns' local x (and world x where it splits), its height.
struct GridScreenPlace {
    struct Column {
        float localX = 0, worldX = 0;
        bool split = false;
    };
    NodeFrame frame;
    std::vector<Column> columns;
    GridAxisPlace z;
};

class NodeGrid {
public:
    NodeGrid() = default;
    NodeGrid(int rows, int columns) : rows_(rows), columns_(columns) {
        const size_t count = static_cast<size_t>(rows) * static_cast<size_t>(columns);
        if (count == 0) return;
        // Not cleared: a node is written whole when first reached.
        nodes_.reset(static_cast<Node*>(std::malloc(count * sizeof(Node))));
        if (!nodes_) throw std::bad_alloc();
        size_ = count;
        const size_t words = (count + 63) / 64;
        filled_.assign(words, 0);
        walkable_.assign(words, 0);
        rowPlaces_.resize(static_cast<size_t>(rows));
    }

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    size_t Size() const { return size_; }
    bool Contains(int x, int y) const { return x >= 0 && x < rows_ && y >= 0 && y < columns_; }
    // Row x, column y; the caller keeps inside the grid.
    Node& At(int x, int y) { return AtIndex(static_cast<size_t>(x) * columns_ + y); }
    const Node& At(int x, int y) const { return AtIndex(static_cast<size_t>(x) * columns_ + y); }
    // The node at an index in scan order.
    Node& AtIndex(size_t i) {
        if (!IsFilled(i)) Fill(i);
        return nodes_.get()[i];
    }
    const Node& AtIndex(size_t i) const {
        if (!IsFilled(i)) Fill(i);
        return nodes_.get()[i];
    }
    // Every node in scan order: rows from the top, each row from the left (each written first).
    std::span<Node> All() {
        FillAll();
        return {nodes_.get(), size_};
    }
    std::span<const Node> All() const {
        FillAll();
        return {nodes_.get(), size_};
    }
    // The block, for telling a grid node from a copy and for its index; the nodes in it may be unwritten.
    const Node* Data() const { return nodes_.get(); }

    // What a node holds, read without writing it.
    bool IsFilled(size_t i) const { return (filled_[i >> 6] >> (i & 63)) & 1u; }
    bool IsWalkable(size_t i) const { return IsFilled(i) ? nodes_.get()[i].isWalkable : WalkBit(i); }
    // Whether a search may step onto it: walkable and not closed.
    bool IsOpenToStep(size_t i) const {
        if (!IsFilled(i)) return WalkBit(i);
        const Node& n = nodes_.get()[i];
        return n.isWalkable & !n.isClosed;
    }
    // The stored world position (the map at its first scroll) and the local one.
    engine::Vector3 StoredWorldPos(size_t i) const {
        if (IsFilled(i)) return nodes_.get()[i].worldPos_;
        const RowPlace& row = rowPlaces_[i / static_cast<size_t>(columns_)];
        if (!row.screen) return {};
        return WorldOf(row, row.screen->columns[i % static_cast<size_t>(columns_)]);
    }
    engine::Vector3 LocalPos(size_t i) const {
        if (IsFilled(i)) return nodes_.get()[i].GetLocalPos();
        const RowPlace& row = rowPlaces_[i / static_cast<size_t>(columns_)];
        if (!row.screen) return {};
        return {row.screen->columns[i % static_cast<size_t>(columns_)].localX, row.localY, 0};
    }
    // Calls visit(i) for each walkable node i in [begin, end), in order.
    template <class Visit>
    void ForEachWalkable(size_t begin, size_t end, Visit visit) const {
        for (size_t word = begin >> 6; word << 6 < end; ++word) {
            uint64_t bits = walkable_[word] & ~filled_[word];
            for (uint64_t f = filled_[word]; f != 0; f &= f - 1) {
                const size_t i = (word << 6) + static_cast<size_t>(std::countr_zero(f));
                if (nodes_.get()[i].isWalkable) bits |= uint64_t{1} << (i & 63);
            }
            const size_t first = word << 6;
            if (first < begin) bits &= ~uint64_t{0} << (begin - first);
            if (end - first < 64) bits &= ~(~uint64_t{0} << (end - first));
            for (; bits != 0; bits &= bits - 1) visit(first + static_cast<size_t>(std::countr_zero(bits)));
        }
    }

    // Keeps a screen's places for the rows built with them.
    const GridScreenPlace* AddScreen(GridScreenPlace place) {
        screens_.push_back(std::make_unique<GridScreenPlace>(std::move(place)));
        return screens_.back().get();
    }
    // The build of row x: its screen's places (from AddScreen), its local y and world y, and its cells'
    // walk marks. A node of the row already written is written again (its
    // search marks stay), as the build sets every node of its rows.
    void PlaceRow(int x, const GridScreenPlace* screen, float localY, GridAxisPlace y, const char* walkRow) {
        rowPlaces_[static_cast<size_t>(x)] = RowPlace{screen, localY, y};
        const size_t first = static_cast<size_t>(x) * columns_, end = first + static_cast<size_t>(columns_);
        // Eight cells' marks at a time, each a bit in cell order.
        int c = 0;
        for (; c + 8 <= columns_; c += 8) {
            uint64_t w;
            std::memcpy(&w, walkRow + c, sizeof w);
            SetBits(first + static_cast<size_t>(c), 8, WalkByte(w));
        }
        for (; c < columns_; ++c) SetBits(first + static_cast<size_t>(c), 1, walkRow[c] == '1');
        for (size_t word = first >> 6; word << 6 < end; ++word)
            for (uint64_t f = filled_[word]; f != 0; f &= f - 1) {
                const size_t i = (word << 6) + static_cast<size_t>(std::countr_zero(f));
                if (i >= first && i < end) Place(nodes_.get()[i], i);
            }
    }

private:
    // Nodes are plain values: written whole, nothing runs when they go.
    static_assert(std::is_trivially_copyable_v<Node> && std::is_trivially_destructible_v<Node>);
    struct RowPlace {
        const GridScreenPlace* screen = nullptr;  // none: not built yet
        float localY = 0;
        GridAxisPlace y;
    };
    struct Free {
        void operator()(Node* nodes) const { std::free(nodes); }
    };
    // Bit k set where byte k of w (cell k of eight, in memory order) is a walk mark ('1').
    static unsigned WalkByte(uint64_t w) {
        constexpr uint64_t kLows = 0x7F7F7F7F7F7F7F7Full, kHighs = 0x8080808080808080ull;
        const uint64_t v = w ^ 0x3131313131313131ull;              // zero bytes where the marks were
        const uint64_t zero = ~(((v & kLows) + kLows) | v) & kHighs;  // the high bit of each zero byte
        uint64_t bytes;
        if constexpr (std::endian::native == std::endian::little) bytes = zero >> 7;
        else bytes = __builtin_bswap64(zero) >> 7;
        return static_cast<unsigned>((bytes * 0x0102040810204080ull) >> 56);
    }
    // Bits [i, i + count) of the walk marks set to the low count bits of `bits`.
    void SetBits(size_t i, unsigned count, unsigned bits) {
        const uint64_t mask = (uint64_t{1} << count) - 1, value = bits & mask;
        const size_t word = i >> 6, shift = i & 63;
        walkable_[word] = (walkable_[word] & ~(mask << shift)) | (value << shift);
        if (shift + count > 64)
            walkable_[word + 1] = (walkable_[word + 1] & ~(mask >> (64 - shift))) | (value >> (64 - shift));
    }
    bool WalkBit(size_t i) const { return (walkable_[i >> 6] >> (i & 63)) & 1u; }
    static engine::Vector3 WorldOf(const RowPlace& row, const GridScreenPlace::Column& column) {
        const GridScreenPlace& s = *row.screen;
        return row.y.split && s.z.split && column.split ? engine::Vector3{column.worldX, row.y.world, s.z.world}
                                                        : s.frame.Apply({column.localX, row.localY, 0});
    }
    // The built fields of node i: row, column, positions and walkability.
    void Place(Node& node, size_t i) const {
        const size_t x = i / static_cast<size_t>(columns_), y = i % static_cast<size_t>(columns_);
        const RowPlace& row = rowPlaces_[x];
        const GridScreenPlace::Column& column = row.screen->columns[y];
        node.x = static_cast<int>(x);
        node.y = static_cast<int>(y);
        node.SetLocalPos(column.localX, row.localY);
        node.SetWorldPos(WorldOf(row, column));
        node.isWalkable = WalkBit(i);
    }
    void FillAll() const {
        for (size_t i = 0; i < size_; ++i)
            if (!IsFilled(i)) Fill(i);
    }
    void Fill(size_t i) const {
        Node node;
        if (rowPlaces_[i / static_cast<size_t>(columns_)].screen) Place(node, i);
        std::memcpy(static_cast<void*>(nodes_.get() + i), &node, sizeof node);
        filled_[i >> 6] |= uint64_t{1} << (i & 63);
    }

    int rows_ = 0;
    int columns_ = 0;
    size_t size_ = 0;
    std::unique_ptr<Node, Free> nodes_;
    mutable std::vector<uint64_t> filled_;  // written nodes
    std::vector<uint64_t> walkable_;        // the build's walk marks, read for nodes not yet written
    std::vector<RowPlace> rowPlaces_;
    std::vector<std::unique_ptr<GridScreenPlace>> screens_;
};
