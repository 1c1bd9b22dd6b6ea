#pragma once
// How one paid purchase ended.
#include "codec/Enum.h"

#define E_STORE_PURCHASE_RESULT_LIST(X) X(Purchased, 0) X(Failed, 1) X(Cancelled, 2)
CODEC_ENUM(eStorePurchaseResult, int, E_STORE_PURCHASE_RESULT_LIST)
