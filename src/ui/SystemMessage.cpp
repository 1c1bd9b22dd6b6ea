#include "ui/SystemMessage.h"

#include "server/SystemPopupManager.h"

void SystemMessage::Show(eSystemPopupType popupType, const std::string& titleText, const std::string& contentText,
                         const std::string& buttonText, const std::string& start, const std::string& finish) {
    popup = popupType;
    title = titleText;
    content = contentText;
    button = buttonText;
    startTime = start;
    finishTime = finish;
    isShow = true;
    ++shownCount;
}

void SystemMessage::OnClick_Item() {
    Hide();
    SystemPopupManager::Instance()->ShowPopup(popup, title, content, button, startTime, finishTime);
}
