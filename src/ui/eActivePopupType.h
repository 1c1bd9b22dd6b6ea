#pragma once
// Which kind of popup is active: the back key closes a window of the stack only while it is MessageBox.
#include "codec/Enum.h"

#define E_ACTIVE_POPUP_TYPE_LIST(X) X(None, 0) X(Popup, 1) X(MessageBox, 2)
CODEC_ENUM(eActivePopupType, int, E_ACTIVE_POPUP_TYPE_LIST)
