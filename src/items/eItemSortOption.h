#pragma once
// The bag's sort settings: six stored flags. The first set flag among the keys (2..5) chooses what the bag
// is sorted by; OrderByDesc chooses between that key's two orders; OrderByAsc is kept but not read.
#include "codec/Enum.h"

#define E_ITEM_SORT_OPTION_LIST(X)                                                                  \
    X(OrderByDesc, 0) X(OrderByAsc, 1) X(OptionItemType, 2) X(OptionItemQuality, 3)                 \
    X(OptionItemReinforceLevel, 4) X(OptionItemLock, 5)
CODEC_ENUM(eItemSortOption, int, E_ITEM_SORT_OPTION_LIST)
