#pragma once
// The store tab an offer belongs to.
#include "codec/Enum.h"

#define E_STORE_TYPE_LIST(X) X(FreeShop, 0) X(GoldShop, 1) X(HonorShop, 2) X(JewelShop, 3) X(CashShop, 4)
CODEC_ENUM(eStoreType, int, E_STORE_TYPE_LIST)
