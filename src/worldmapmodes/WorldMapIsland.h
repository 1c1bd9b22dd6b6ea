#pragma once
// The island map. Only what the player state and the team panel ask of it so far: the ticket label's
// refresh and the window that cancels the player's island season participation.
class WorldMapIsland {
public:
    static void UpdateTicketLabel() {}  // redrawn from the player's ticket counts once the window exists
    // Opens the confirm window NeedIslandParticipantTicket, which spends a cancel ticket to leave the season.
    static void CancelParticipant();
};
