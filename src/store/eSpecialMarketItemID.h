/*
 * Defines the special market's offer ids as an X-macro list that CODEC_ENUM turns into an enum
 * with int values. PurchaseConfirm adds these values to StoreUI::SPECIAL_OFFER when it remembers a
 * paid offer, so they are used beyond the day's list.
 */
#pragma once
// The special market's 42 offers; the values are saved in the day's purchased list.
#include "codec/Enum.h"

// Each number is written out because saved data refers to it: renumbering an entry would make old
// saves point at another offer. Max is one past the last id, 41.
#define E_SPECIAL_MARKET_ITEM_ID_LIST(X)                                                                        \
    X(Sword1, 0) X(Staff1, 1) X(Bow1, 2) X(Sword2, 3) X(Staff2, 4) X(Bow2, 5) X(BlessingJewel10, 6)             \
    X(BlessingJewel130, 7) X(Honor100, 8) X(Honor200, 9) X(WorldMapResetTicket2, 10) X(WorldMapResetTicket5, 11) \
    X(Potion10A1, 12) X(Potion10A2, 13) X(Potion10A3, 14) X(Potion10A4, 15) X(Potion10A5, 16) X(Potion10B1, 17)  \
    X(Potion10B2, 18) X(Potion10B3, 19) X(Potion10B4, 20) X(Potion10B5, 21) X(DragonHeart20, 22)                 \
    X(AcientStone20, 23) X(SoulOfTheDead20, 24) X(OblivionBead, 25) X(ReinforcedMetal, 26)                      \
    X(ReinforcedFabric, 27) X(ReinforcedPanel, 28) X(ReinforcedPowder, 29) X(ReinforcedJewelPiece, 30)          \
    X(ReinforceTicket, 31) X(ReturnTicket, 32) X(SoulDust, 33) X(ReinforcedBlessingJewel, 34) X(MagicStone, 35) \
    X(MagicPowder, 36) X(PurifiedCrystal, 37) X(BrilliantIceCrystal, 38) X(SmudgedCrystal, 39) X(IceCrystal, 40) \
    X(MagicPowderB, 41) X(Max, 42)
CODEC_ENUM(eSpecialMarketItemID, int, E_SPECIAL_MARKET_ITEM_ID_LIST)
