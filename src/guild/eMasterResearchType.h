/*
 * Keeps names and numbers together in one X-macro list that CODEC_ENUM takes to define
 * eMasterResearchType; the values 0 to 8 are written out, so reordering entries does not renumber
 * them.
 */
#pragma once
// The nine guild-master researches.
#include "codec/Enum.h"

#define E_MASTER_RESEARCH_TYPE_LIST(X)                                                                   \
    X(StoreFreeGoldAmountIncrease, 0) X(AutoExtractNeedGoldDecrease, 1) X(AutoLevelUpNeedJewelDecrease, 2) \
    X(StageGoldIncrease, 3) X(Game3xSpeedDurationIncrease, 4) X(MagicItemChangeB, 5) X(MagicItemChangeA, 6) \
    X(DungeonTicketMaxHoldIncrease, 7) X(PvPTicketMaxHoldIncrease, 8)
CODEC_ENUM(eMasterResearchType, int, E_MASTER_RESEARCH_TYPE_LIST)
