#pragma once
// The rules of the floor dungeons' runs that do not need the battle: which pictures a background index
// shows, when a won basement floor leads to the next one, and how an ended run counts.
#include <string>

#include "battle/eGameType.h"

class FloorDungeonRules {
public:
    struct Pictures {
        int index;                 // the wrapped index, from 0
        int current, right, left;  // picture numbers, from 1
    };
    // The count wraps to 0 and a negative index to count - 1; the neighbours wrap around the set.
    static Pictures Wrap(int index, int count) {
        const int i = index == count ? 0 : index < 0 ? count - 1 : index;
        return {i, i + 1, i == count - 1 ? 1 : i + 2, i == 0 ? count : i};
    }
    static int PictureCount(eGameType floorDungeon);  // infinity and material 14, basement 3
    static std::string PictureName(eGameType floorDungeon, int number);  // "infinitydungeonbg{0}", "mine{0}"
    // A won basement floor goes on to the next one up to floor 4; the win of floor 5 ends the run.
    static bool BasementGoesOn(int floor) { return floor <= 4; }
    // A material or basement run that ends shows a won result once a floor was cleared.
    static bool RunShowsWin(int floor) { return floor >= 2; }
};
