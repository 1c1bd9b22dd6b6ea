#pragma once
// The island map's ticket label. Only the refresh the player state asks for so far.
class WorldMapIsland {
public:
    static void UpdateTicketLabel() {}  // redrawn from the player's ticket counts once the window exists
};
