#pragma once
// The PvP ladders' ranking reward tiers (entry pvpType − 1), asked for once when built; not saved.
#include "battlemenu/SeasonRewardRecord.h"
#include "server/PvPRecords.h"
#include "server/WireEnums.h"

class PvPRewardInfo
    : public SeasonRewardRecord<PvPRewardInfoClass, PvPRewardRanking, ePvPType, eServerAPIType::GetPvPRewardInfo> {};
