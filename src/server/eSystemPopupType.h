#pragma once
// The system popups the server (or the game) may ask for; see SystemPopupManager for their routes.
#include "codec/Enum.h"

#define SYSTEM_POPUP_TYPE_LIST(X) \
    X(None, 0) X(Custom, 1) X(Notice, 2) X(MustUpdate, 3) X(ShallUpdate, 4) X(ErrorConnectToServer, 5) \
    X(RetryConnectToServer, 6) X(CriticalError, 7) X(NeedToReLogin, 8) X(Block, 9) X(Lock, 10) \
    X(ABDownload, 11) X(NoticeServerError, 12) X(NewDownload, 13) X(GameQuit, 14) X(ServerMaintance, 15) \
    X(StandbyConnect, 16) X(PrepareServerMaintance, 17)
CODEC_ENUM(eSystemPopupType, int, SYSTEM_POPUP_TYPE_LIST)
