#pragma once
// The team types of the team management panel; Max as the panel's argument keeps the type shown last.
#include "codec/Enum.h"

#define E_TEAM_TYPE_LIST(X) X(Normal, 0) X(Island, 1) X(Max, 2)
CODEC_ENUM(eTeamType, int, E_TEAM_TYPE_LIST)
