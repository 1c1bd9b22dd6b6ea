#pragma once
// The six NPC spots of the forest kingdom.
#include "codec/Json.h"

#define E_NPC_SPOT_ID_LIST(X) \
    X(Garden, 0)              \
    X(Forest, 1)              \
    X(AlchemistWorkshop, 2)   \
    X(WorkerBase, 3)          \
    X(Smithy, 4)              \
    X(SpecialShop, 5)         \
    X(Max, 6)

CODEC_ENUM(eNPCSpotID, int, E_NPC_SPOT_ID_LIST)
