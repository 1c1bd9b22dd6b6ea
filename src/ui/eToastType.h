#pragma once
// Where a toast goes, and the fixed toast messages (their texts are Toast::GetMessage).
#include "codec/Enum.h"

#define E_TOAST_TYPE_LIST(X) X(NormalMessage, 0) X(CenterMessage, 1) X(EventMessage, 2) X(WorldMapMessage, 3)
CODEC_ENUM(eToastType, int, E_TOAST_TYPE_LIST)

#define E_TOAST_MESSAGE_LIST(X)                                                                        \
    X(FullInventory, 0) X(FullStorage, 1) X(NotEnoughAsset, 2) X(NotEnoughMaterial, 3) X(OccurError, 4) \
    X(NeedToConnect, 5) X(ComingSoon, 6) X(NoItemInInventory, 7) X(SentItemToMail, 8)
CODEC_ENUM(eToastMessage, int, E_TOAST_MESSAGE_LIST)
