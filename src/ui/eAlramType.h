#pragma once
// The kinds of alarm icon on the main screen: each leads to one window and carries a "new" mark.
#include "codec/Enum.h"

#define E_ALRAM_TYPE_LIST(X) X(Archivement, 0) X(Mail, 1)
CODEC_ENUM(eAlramType, int, E_ALRAM_TYPE_LIST)
