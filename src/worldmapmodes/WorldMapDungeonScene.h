#pragma once
// The window templates of the world-map dungeons and the islands: the dungeon window with its rows, the
// potion picker, the equipment conversion's picker and progress, the infinity, material and basement
// dungeon windows, and the island windows (formation, defence log, storage, cancel, help).
namespace WorldMapDungeonScene {
void RegisterTemplates();
}
