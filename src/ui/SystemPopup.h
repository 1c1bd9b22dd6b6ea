#pragma once
// The blocking system popup window (update gates, connection errors, maintenance, quit). Only what the
// server client needs so far: it keeps what it was asked to show, and for the connection-error kinds it
// asks the popup manager for a connection check every 20 s by itself.
#include <string>

#include "engine/Behaviour.h"
#include "server/eSystemPopupType.h"

class SystemPopup : public engine::Behaviour {
public:
    static constexpr float DELAY_TIME = 20.0f;  // seconds between automatic retries

    eSystemPopupType popup = eSystemPopupType::None;
    std::string title, content, button, startTime, finishTime;
    bool autoReconnectEnable = false;
    float sumTime = 0.0f;

    void Show(eSystemPopupType popup, const std::string& title, const std::string& content, const std::string& button,
              const std::string& startTime, const std::string& finishTime);
    void OnClick_Retry();  // the retry button of the connection-error kinds

protected:
    void FixedUpdate() override;
};
