/*
 * Numbers the store products in one X list, from which CODEC_ENUM makes the type eRealStoreItemID.
 */
#pragma once
// The platform-store products of the paid offers; the values are fixed (the server's sale list carries them).
#include "codec/Enum.h"

// The numbers run from 0 to 29 without a gap, so a new product takes 30 at the end; inserting one
// in the middle and renumbering would make a number already in use mean another product.
#define E_REAL_STORE_ITEM_ID_LIST(X) \
    X(None, 0) \
    X(LiteDailyJewelPackage, 1) \
    X(DailyJewelPackage, 2) \
    X(StarterPackage1, 3) \
    X(StarterPackage2, 4) \
    X(BlessingJewelPackage, 5) \
    X(Jewel1, 6) \
    X(Jewel2, 7) \
    X(Jewel3, 8) \
    X(Jewel4, 9) \
    X(Jewel5, 10) \
    X(Jewel6, 11) \
    X(Speed1, 12) \
    X(Speed2, 13) \
    X(RandomBoxSWeapon30, 14) \
    X(RandomBoxSArmor30, 15) \
    X(RandomBoxSAccessory30, 16) \
    X(ReinforceTicket, 17) \
    X(IslandShield, 18) \
    X(IslandTicket, 19) \
    X(IslandParticipantCancelTicket, 20) \
    X(ReturnTicket, 21) \
    X(SpecialItemA, 22) \
    X(SpecialItemB, 23) \
    X(SpecialItemC, 24) \
    X(MonthlyPackage, 25) \
    X(RandomMaterialBoxB, 26) \
    X(RandomMaterialBoxC, 27) \
    X(RandomScrollBox, 28) \
    X(HonorPoint, 29)

CODEC_ENUM(eRealStoreItemID, int, E_REAL_STORE_ITEM_ID_LIST)
