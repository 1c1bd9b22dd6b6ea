#pragma once
// The world-map NPC workers that can be placed on a spot.
#include "codec/Enum.h"

#define E_NPC_ID_LIST(X) \
    X(None, 0) \
    X(Logger, 1) \
    X(Gardener, 2) \
    X(Alchemist, 3) \
    X(Worker, 4) \
    X(Smith, 5) \
    X(Merchant, 6)

CODEC_ENUM(eNPCID, int, E_NPC_ID_LIST)
