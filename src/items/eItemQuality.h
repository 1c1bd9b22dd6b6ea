#pragma once
// Item quality grades, lowest first. Saves store the numbers.
#include <cstdint>

#include "codec/Enum.h"

#define EITEMQUALITY_LIST(X) X(C, 0) X(B, 1) X(A, 2) X(S, 3) X(Max, 4)
CODEC_ENUM(eItemQuality, int32_t, EITEMQUALITY_LIST)
