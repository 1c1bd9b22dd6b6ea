#pragma once
// The non-blocking in-game system message banner. Only what the server client needs so far: it keeps
// what it was asked to show; a touch on it opens the full popup.
#include <string>

#include "core/Singleton.h"
#include "server/eSystemPopupType.h"

class SystemMessage : public SingletonMono_Destroyable<SystemMessage> {
public:
    eSystemPopupType popup = eSystemPopupType::None;
    std::string title, content, button, startTime, finishTime;
    bool isShow = false;
    int shownCount = 0;

    void Show(eSystemPopupType popup, const std::string& title, const std::string& content, const std::string& button,
              const std::string& startTime, const std::string& finishTime);
    void OnClick_Item();
    void Hide() { isShow = false; }
    bool IsShow() const { return isShow; }
};
