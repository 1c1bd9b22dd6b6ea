/*
 * Handles the server's answer to a participation request, either with a toast or by passing it to
 * the island screen.
 */
#include "worldmapmodes/IslandParticipantReply.h"

#include "server/IslandRecords.h"
#include "server/WWWManager.h"
#include "ui/CloseOwnWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "worldmapmodes/WorldMapIsland.h"

void ApplyIslandParticipantReply(eMessageBoxType own, eServerResult result, const std::any& data) {
    // A result other than OK and a missing record both end in the error toast below.
    const auto* reply = result == eServerResult::OK ? WWWRecord<IslandParticipantResult>(data) : nullptr;
    if (!reply) {
        Toast::Show(eToastType::WorldMapMessage, eToastMessage::OccurError, 2.3f);
        return;
    }
    WorldMapIsland::DoSetParticipant(reply->participant, reply->usedPurchasedTicket);
    CloseOwnMessageBox(own, eMessageBoxResult::Confirm);
}
