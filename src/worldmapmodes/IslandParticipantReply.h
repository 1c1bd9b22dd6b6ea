#pragma once
// The answer to a participation request (DoIslandParticipant), the same for the window that joins and the
// one that leaves: a failure is told by a toast and the window stays; a success goes to the island screen
// and the top window closes with Confirm.
#include <any>

#include "server/eServerResult.h"

void ApplyIslandParticipantReply(eServerResult result, const std::any& data);
