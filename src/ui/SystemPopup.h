#pragma once
// The blocking system popup above everything else: update gates, connection errors, maintenance, account
// block, the quit question and free texts from the server. The popup manager makes it from the UI template
// "SystemPopup" when it opens it and destroys it when it closes; this fills the texts and buttons by kind,
// runs the automatic connection retry, the maintenance countdown and the waiting-line dots.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/eSystemPopupType.h"

namespace widgets {
class Label;
}

class SystemPopup : public engine::Behaviour {
public:
    static constexpr float DELAY_TIME = 20;                     // seconds between automatic retries
    static constexpr float DELAY_TIME_FOR_UPDATE_STANDBY = 5;   // seconds between waiting-line updates
    static constexpr float PROGRESS_TIME = 0.4f;                // seconds per waiting-line dot
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UI/SystemPopup";

    // ---- scene references (made under this object when the template did not set them)
    engine::Ref<widgets::Label> title, content;
    engine::Ref<engine::GameObject> confirmButtonObject;       // the one-button group
    engine::Ref<widgets::Label> buttonLabel1;
    engine::Ref<engine::GameObject> confirmAndDownloadObject;  // the two-button group
    engine::Ref<widgets::Label> buttonLabel2, buttonLabel3;

    // ---- state
    eSystemPopupType popup = eSystemPopupType::None;
    std::string startTime, finishTime;
    bool autoReconnectEnable = false;
    float sumTime = 0;
    float sumTimeForProgress = 0;
    int progress = 0;     // waiting-line dots, 0..9
    std::string message;  // the waiting-line text without its dots

    void Show(eSystemPopupType popup, const std::string& title, const std::string& content, const std::string& button,
              const std::string& startTime, const std::string& finishTime);
    void OnClick_Button1();
    void OnClick_Button2();
    void OnClick_Button3();
    void OnClick_URL();
    void Quit();

    // The template "SystemPopup" of the UI group; registered once with the engine's templates.
    static void RegisterTemplate();

protected:
    void OnAttached() override { MakeMissingParts(); }
    void FixedUpdate() override;

private:
    void MakeMissingParts();
    void SetTexts(const std::string& titleText, const std::string& contentText);
    void ShowOneButton(const std::string& label);
    void ShowTwoButtons(const std::string& left, const std::string& right);
    std::string UpdateContent() const;
    std::string MaintenanceContent() const;
    std::string PrepareMaintenanceContent() const;
    std::string StandbyMessage() const;
    void Retry();
    void CloseByManager();
    void OpenStorePage(const std::string& url);
};
