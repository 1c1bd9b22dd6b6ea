#pragma once
// The guild battles' ranking reward tiers (entry battleType − 1), asked for once when built; not saved.
#include "battlemenu/SeasonRewardRecord.h"
#include "server/GuildRecords.h"
#include "server/WireEnums.h"

class GuildBattleRewardInfo : public SeasonRewardRecord<GuildBattleRewardInfoClass, GuildBattleRewardRanking,
                                                        eGuildBattleType, eServerAPIType::GetGuildBattleRewardInfo> {};
