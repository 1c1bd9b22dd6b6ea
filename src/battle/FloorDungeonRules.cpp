/*
 * Chooses a floor dungeon's picture set: its size and the names of its pictures.
 */
#include "battle/FloorDungeonRules.h"

#include "battle/GameManager.h"
#include "core/Format.h"

int FloorDungeonRules::PictureCount(eGameType floorDungeon) {
    switch (floorDungeon) {
        case eGameType::MaterialDungeon: return GameManager::TOTAL_MATERIAL_DUNGEON_BG_COUNT;
        case eGameType::BasementDungeon: return GameManager::TOTAL_BASEMENT_DUNGEON_BG_COUNT;
        default: return GameManager::TOTAL_INFINITY_DUNGEON_BG_COUNT;
    }
}

std::string FloorDungeonRules::PictureName(eGameType floorDungeon, int number) {
    // Kinds other than the basement share one name pattern: number 3 gives "mine3" or
    // "infinitydungeonbg3".
    return Format::Str(floorDungeon == eGameType::BasementDungeon ? "mine{0}" : "infinitydungeonbg{0}", number);
}
