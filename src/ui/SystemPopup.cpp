#include "ui/SystemPopup.h"

#include "battle/GameManager.h"
#include "engine/Time.h"
#include "server/SystemPopupManager.h"

void SystemPopup::Show(eSystemPopupType popupType, const std::string& titleText, const std::string& contentText,
                       const std::string& buttonText, const std::string& start, const std::string& finish) {
    if (GameManager::inited) GameManager::Instance()->pause = true;
    popup = popupType;
    title = titleText;
    content = contentText;
    button = buttonText;
    startTime = start;
    finishTime = finish;
    sumTime = 0.0f;
    autoReconnectEnable =
        popup == eSystemPopupType::ErrorConnectToServer || popup == eSystemPopupType::RetryConnectToServer;
}

void SystemPopup::OnClick_Retry() {
    sumTime = 0.0f;
    SystemPopupManager::Instance()->RetryToConnect();
}

void SystemPopup::FixedUpdate() {
    if (!autoReconnectEnable) return;
    if (sumTime < DELAY_TIME) {
        sumTime += engine::Time::deltaTime();
        return;
    }
    sumTime = 0.0f;
    SystemPopupManager::Instance()->RetryToConnect();
}
