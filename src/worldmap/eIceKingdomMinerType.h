#pragma once
// The looks of a region mine's miner figures; the region mines 1, 2 and 3 pass their number less one.
enum class eIceKingdomMinerType : int { Type1 = 0, Type2 = 1, Type3 = 2 };
