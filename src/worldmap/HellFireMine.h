#pragma once
// A region mine of the hellfire town (mines 4 to 6): acts in hellfire mode, keeps the shade of mines 1 and 4
// alone and never opens its mine itself.
#include "worldmap/IceKingdomMine.h"

class HellFireMine : public IceKingdomMine {
protected:
    eWorldMapMode TownMode() const override { return eWorldMapMode::Hellfire; }
    bool KeepsShade() const override { return mineLevel == 1 || mineLevel == 4; }
    bool OpensOwnMine() const override { return false; }
};
