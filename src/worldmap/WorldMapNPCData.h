#pragma once
// The world-map NPC spots' save part. Until it is modelled, the part carries its saved
// text unchanged, so a save keeps what the last load brought.
#include <string>

#include "core/PassThroughDataPart.h"

class WorldMapNPCData : public PassThroughDataPart {};
