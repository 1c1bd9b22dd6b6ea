#pragma once
// The two window animations: growing in when a window opens, shrinking away when it closes.
#include "codec/Enum.h"

#define POPUP_ANIMATION_TYPE_LIST(X) X(Open, 0) X(Close, 1)
CODEC_ENUM(PopupAnimationType, int, POPUP_ANIMATION_TYPE_LIST)
