#pragma once
// Where a guild battle was started from, so that its end returns there.
enum class eWhereFromBattleData : int { GuildBattleMenu = 0, PvPMenu = 1 };
