#pragma once
// One cell of the forest map's walk grid: where it is, whether it can be walked on, and the marks the
// latest path search left on it.
//
// Grid nodes live in the grid for the whole run, so a parent pointer always points into the grid. A path
// holds copies (DeepCopy); a copy's parent is still the grid node it pointed to.
#include "engine/Math.h"

class Node {
public:
    Node* parent = nullptr;  // predecessor on the latest search's tree; none after a reset
    int x = 0;               // grid row, from the top row of the whole grid
    int y = 0;               // grid column, from the left
    bool isWalkable = false;
    bool isOpened = false;   // entered the open list
    bool isClosed = false;   // was expanded
    int G = 0;               // path cost from the search start
    float H = 0;             // estimated cost to the goal

    void Reset();  // search marks only: walkability and positions stay
    Node DeepCopy() const { return *this; }

    // The stored world position moved by how far the map has scrolled since start-up. Every consumer of a
    // node's world position reads this, never the stored value.
    engine::Vector3 GetWorldPos() const;
    // The same for a scroll read once by the caller: a scan over the whole grid reads it once.
    engine::Vector3 GetWorldPosAt(float mapOffsetY) const { return {worldPos_.x, worldPos_.y + mapOffsetY, worldPos_.z}; }
    engine::Vector3 GetLocalPos() const { return {localX_, localY_, 0}; }
    void SetLocalPos(float localX, float localY) { localX_ = localX, localY_ = localY; }  // a cell lies in the grid's plane: z 0
    void SetWorldPos(engine::Vector3 pos) { worldPos_ = pos; }

    // The open-list priority: G + H cut toward zero. Worked out from the two, which a search always sets
    // together, instead of held in each of the grid's 157,500 nodes.
    int F() const { return static_cast<int>(static_cast<float>(G) + H); }

    // The grid row and column by their other names; held once, as the grid holds 157,500 nodes.
    int nodeX() const { return x; }
    int nodeY() const { return y; }

    // The same node, or both present with the same grid row and column.
    static bool Equals(const Node* a, const Node* b) {
        return a == b || (a != nullptr && b != nullptr && a->x == b->x && a->y == b->y);
    }

private:
    friend class NodeGrid;  // reads the stored position as it is
    engine::Vector3 worldPos_;  // taken when the grid was built, the map at its first scroll
    float localX_ = 0, localY_ = 0;  // in the frame of the grid's parent object
};
