#pragma once
// The kinds of magic cube recipe; each has its own panel of slots.
enum class eMagicCubeItemType : int {
    Normal = 0,
    TransferReinforceA = 1,
    TransferReinforceB = 2,
    MakeCrystal = 3,
    MakeIceCrystal = 4,
    MakeJewelOfBlessing = 5,
    CombineRaidItemA = 6,
    CombineRaidItemB = 7,
};
