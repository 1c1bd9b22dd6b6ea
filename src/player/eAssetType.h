#pragma once
// The player's currencies and counted goods. The members before Max are the stored kinds and index the
// profile's asset array; the members after it are reward kinds granted elsewhere.
#include "codec/Enum.h"

#define E_ASSET_TYPE_LIST(X)            \
    X(Jewel, 0)                         \
    X(Gold, 1)                          \
    X(Silver, 2)                        \
    X(RebirthPoint, 3)                  \
    X(DungeonTicket, 4)                 \
    X(PvPTicket, 5)                     \
    X(HonorPoint, 6)                    \
    X(ResetTicket, 7)                   \
    X(Max, 8)                           \
    X(Item, 9)                          \
    X(Speed, 10)                        \
    X(Speed3X, 11)                      \
    X(Cash, 12)                         \
    X(Character, 13)                    \
    X(Package, 14)                      \
    X(RandomBox, 15)                    \
    X(StageJump, 16)                    \
    X(GoldBuff, 17)                     \
    X(IslandShield, 18)                 \
    X(IslandTicket, 19)                 \
    X(IslandParticipantCancelTicket, 20)

CODEC_ENUM(eAssetType, int, E_ASSET_TYPE_LIST)

// Number of stored kinds (Jewel..ResetTicket).
inline constexpr int ASSET_STORED_KIND_COUNT = static_cast<int>(eAssetType::Max);
