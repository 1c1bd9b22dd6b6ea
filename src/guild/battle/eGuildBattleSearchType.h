#pragma once
// What the attack formation window is opened for: a head-hero opponent search, or the guild material dungeon.
enum class eGuildBattleSearchType : int { GuildBattle = 0, MaterialDungeon = 1 };
