#pragma once
// A miner figure of a hellfire mine button: the ice kingdom's figure under the hellfire's name.
#include "worldmap/IceKingdomMiner.h"

class HellFireMiner : public IceKingdomMiner {};
