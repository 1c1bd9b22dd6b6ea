#pragma once
// The resource-island season; not saved. Only what the player state reads so far, and the refresh the
// load asks for.
class IslandData {
public:
    bool hasMyIsland = false;       // the player holds an island now
    bool requestedUpdate = false;   // a refresh of the season has been asked for
    float sumTimeForUpdate = 0.0f;  // time since the last refresh was asked for

    void Update() {}
    bool HasMyIsland() const { return hasMyIsland; }
    // Asks the server for the island season; what the reply brings belongs to the island screens.
    void UpdateIslandInfo();
};
