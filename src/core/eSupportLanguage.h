#pragma once
// The 19 languages of the localisation table, in the order of its language children; travels by name
// in the request records.
#include "codec/Enum.h"

#define E_SUPPORT_LANGUAGE_LIST(X) \
    X(English, 0)                  \
    X(Korean, 1)                   \
    X(Japanese, 2)                 \
    X(ChineseSimplified, 3)        \
    X(German, 4)                   \
    X(Russian, 5)                  \
    X(Portuguese, 6)               \
    X(Polish, 7)                   \
    X(Spanish, 8)                  \
    X(French, 9)                   \
    X(Italian, 10)                 \
    X(Indonesian, 11)              \
    X(Thai, 12)                    \
    X(Danish, 13)                  \
    X(Swedish, 14)                 \
    X(Norwegian, 15)               \
    X(Dutch, 16)                   \
    X(Vietnamese, 17)              \
    X(Turkish, 18)                 \
    X(Max, 19)

CODEC_ENUM(eSupportLanguage, int, E_SUPPORT_LANGUAGE_LIST)
