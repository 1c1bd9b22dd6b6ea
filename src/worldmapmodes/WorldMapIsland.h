#pragma once
// The island map. Only what the player state, the island data and the team panel ask of it so far: the
// labels' refreshes, the storage's new-box mark and the window that cancels the player's island season
// participation.
class WorldMapIsland {
public:
    static inline bool showStorageNew = false;  // the storage button's new-box mark

    static void UpdateTicketLabel() {}  // redrawn from the player's ticket counts once the window exists
    static void UpdateAll() {}          // redrawn from the season data once the screen exists
    static void SetShowStorageNew(bool show) { showStorageNew = show; }
    // Opens the confirm window NeedIslandParticipantTicket, which spends a cancel ticket to leave the season.
    static void CancelParticipant();
    // Applies the server's answer to a participation request: a cancellation spends the cancel ticket and
    // restarts the storage clock.
    static void DoSetParticipant(bool participant, bool usedPurchasedTicket);
};
