#pragma once
// The answer to a participation request (DoIslandParticipant), the same for the window that joins and the
// one that leaves: a failure is told by a toast and the window stays; a success goes to the island screen
// and the asking window (`own`) closes with Confirm, if it is still the top one.
#include <any>

#include "server/eServerResult.h"
#include "ui/eMessageBoxType.h"

void ApplyIslandParticipantReply(eMessageBoxType own, eServerResult result, const std::any& data);
