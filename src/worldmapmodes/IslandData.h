#pragma once
// The resource-island season; not saved. Only what the player state reads so far.
class IslandData {
public:
    bool hasMyIsland = false;  // the player holds an island now

    void Update() {}
    bool HasMyIsland() const { return hasMyIsland; }
};
