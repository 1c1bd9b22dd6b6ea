/*
 * Numbers the magic cube's recipes from 0 without gaps, so Max equals their count and is no recipe
 * itself.
 */
#pragma once
// The magic cube's recipes, in list order.
enum class eMagicCubeProductID : int {
    SocketJewelry = 0,
    SocketJewelry2 = 1,
    PromoteStoneToSoulDust = 2,
    TransformReinforceLevel = 3,
    TransformReinforceLevelB = 4,
    PurifiedCrystal = 5,
    BrilliantIceCrystal = 6,
    ReinforcedJewelOfBlessing = 7,
    CombineRaidItemA = 8,
    CombineRaidItemB = 9,
    Max = 10,
};
