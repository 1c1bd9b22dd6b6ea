#pragma once
// The three daily dungeons entered from the world map.
enum class eWorldMapDungeonType : int { InfinityDungeon = 0, MaterialDungeon = 1, BasementDungeon = 2 };
