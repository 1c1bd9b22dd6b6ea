#pragma once
// Whether steering the raid leader also makes every follower follow.
#include "codec/Enum.h"

#define E_RAID_CONTROL_TYPE_LIST(X) X(Single, 0) X(All, 1)
CODEC_ENUM(eRaidControlType, int, E_RAID_CONTROL_TYPE_LIST)
