/*
 * Fills one popup window according to its kind and answers its buttons by the same kind. The parts
 * are made when the component is attached; Show then stores the kind, clears the retry state,
 * hides both button groups and switches on the one the kind needs. The OnClick methods and
 * FixedUpdate choose their action from the stored popup value, so a new kind needs a case in Show
 * and one in the handler of each button it offers. Closing and reconnecting go through the
 * SystemPopupManager.
 */
#include "ui/SystemPopup.h"

#include "battle/GameManager.h"
#include "core/DeviceManager.h"
#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilTime.h"
#include "engine/Application.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "phone/Links.h"
#include "player/DataManager.h"
#include "server/SystemPopupManager.h"
#include "ui/UIManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"

namespace {

using P = eSystemPopupType;

// A server text is first looked up as a localisation key and shown as it came when the table lacks it.
std::string KeyOrText(const std::string& text) {
    std::string localised = Locale::Text(text);
    return localised.empty() ? text : localised;
}

// The clock is read at each call, so calling this again with the same stored time moves the
// countdown on.
std::string RemainTo(const std::string& time) { return Util::GetRemainTimeInfoText(Util::GetDiffSec(time, Util::Now())); }

void SetText(const engine::Ref<widgets::Label>& label, const std::string& text) {
    if (widgets::Label* l = label.get()) l->SetText(text);
}

}  // namespace

void SystemPopup::RegisterTemplate() {
    engine::Templates::Register(TEMPLATE_PATH, [](engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create("SystemPopup", parent);
        go->AddComponent<SystemPopup>();
        return go;
    });
}

void SystemPopup::MakeMissingParts() {
    // The window's layout: title, content (whose underlined link is the content's touch) and one row of
    // buttons below it, one in the middle or two side by side.
    engine::GameObject* self = gameObject();
    engine::Ref<SystemPopup> me(this);
    // Turns a member function into a touch handler. The handler keeps its own copies of the Ref
    // and the method pointer, as it outlives this function, and looks the popup up at touch time,
    // so that a touch does nothing when the Ref gives null.
    auto onButton = [me](void (SystemPopup::*handler)()) {
        return [me, handler] {
            if (SystemPopup* p = me.get()) (p->*handler)();
        };
    };
    // A 240 x 80 button at (x, -230) whose caption is its "Label" child.
    auto button = [&](engine::GameObject* group, const char* name, float x, void (SystemPopup::*handler)()) {
        widgets::Button* b = WindowAssets::MakeButton(group, name, onButton(handler));
        b->GetComponent<widgets::Sprite>()->SetDimensions(240, 80);
        b->transform().SetLocalPosition({x, -230, 0});
        return WindowAssets::MakeLabel(b->gameObject(), "Label");
    };
    if (!title) {
        title = WindowAssets::MakeLabel(self, "Title");
        title->transform().SetLocalPosition({0, 230, 0});
    }
    if (!content) {
        widgets::Label* label = WindowAssets::MakeLabel(self, "Content");
        label->SetDimensions(600, 300);
        label->transform().SetLocalPosition({0, 20, 0});
        // The link is not a part of its own: the whole 600 x 300 label takes the touch, and
        // OnClick_URL sorts out the kinds that have a link.
        label->gameObject()->AddComponent<widgets::TouchBox>();
        label->gameObject()->AddComponent<widgets::Button>()->onClick.push_back(onButton(&SystemPopup::OnClick_URL));
        content = label;
    }
    if (!confirmButtonObject) {
        engine::GameObject* group = engine::GameObject::Create("ConfirmButton", self);
        confirmButtonObject = group;
        if (!buttonLabel1) buttonLabel1 = button(group, "Button1", 0, &SystemPopup::OnClick_Button1);
    }
    if (!confirmAndDownloadObject) {
        engine::GameObject* group = engine::GameObject::Create("ConfirmAndDownload", self);
        confirmAndDownloadObject = group;
        // Centres at -140 and 140 are 280 apart; with a width of 240 that leaves a gap of 40
        // between the two buttons.
        if (!buttonLabel2) buttonLabel2 = button(group, "Button2", -140, &SystemPopup::OnClick_Button2);
        if (!buttonLabel3) buttonLabel3 = button(group, "Button3", 140, &SystemPopup::OnClick_Button3);
    }
}

void SystemPopup::SetTexts(const std::string& titleText, const std::string& contentText) {
    SetText(title, titleText);
    SetText(content, contentText);
}

void SystemPopup::ShowOneButton(const std::string& label) {
    if (engine::GameObject* g = confirmButtonObject.get()) g->SetActive(true);
    SetText(buttonLabel1, label);
}

void SystemPopup::ShowTwoButtons(const std::string& left, const std::string& right) {
    if (engine::GameObject* g = confirmAndDownloadObject.get()) g->SetActive(true);
    SetText(buttonLabel2, left);
    SetText(buttonLabel3, right);
}

std::string SystemPopup::UpdateContent() const {
    return Format::Str(
        popup == P::MustUpdate
            ? Locale::Text("새 업데이트 버전으로 접속해야 합니다.\r\n\r\n* 현재 클라이언트 버전: {0}\r\n* 최신 클라이언트 "
                           "버전: {1}\r\n\r\n* 패치 내용: [00FF00][u]최신 패치 내용 확인[/u][-]")
            : Locale::Text("새 업데이트 버전이 있습니다.\r\n\r\n* 현재 클라이언트 버전: {0}\r\n* 최신 클라이언트 "
                           "버전: {1}\r\n\r\n* 패치 내용: [00FF00][u]최신 패치 내용 확인[/u][-]"),
        Global::CLIENT_VERSION.GetVersion(), Global::LATEST_VERSION.GetVersion());
}

std::string SystemPopup::MaintenanceContent() const {
    return Format::Str("{0}\r\n\r\n{1}: {2}", Locale::Text("쾌적한 서비스 제공을 위한 서버 점검을 진행합니다."),
                       Locale::Text("남은 시간"), RemainTo(finishTime));
}

std::string SystemPopup::PrepareMaintenanceContent() const {
    // The first time runs from now to startTime, the second from startTime to finishTime. At
    // 09:30, with work from 10:00 to 12:00, that is 30 minutes left and 2 hours of work.
    return Format::Str("{0}\r\n\r\n{1}: {2}\r\n{3}: {4}",
                       Locale::Text("쾌적한 서비스 제공을 위한 서버 점검을 진행합니다."), Locale::Text("남은 시간"),
                       RemainTo(startTime), Locale::Text("예상 작업 시간"),
                       Util::GetRemainTimeInfoText(Util::GetDiffSec(finishTime, startTime)));
}

std::string SystemPopup::StandbyMessage() const {
    return Format::Str("{0}\r\n\r\n{1}: {2}", Locale::Text("서버가 매우 혼잡합니다."), Locale::Text("접속 대기순"),
                       ExtensionMethods::ToNumberFormat(SystemPopupManager::Instance()->GetRemainMyConnectTurnCount()));
}

void SystemPopup::Show(eSystemPopupType popupType, const std::string& titleText, const std::string& contentText,
                       const std::string& buttonText, const std::string& start, const std::string& finish) {
    // The pause is taken only once the game is initialised; a popup shown before that leaves both
    // flags alone.
    if (GameManager::inited) {
        // The flag the popup manager clears when it closes the popup, so that no pause outlives it.
        UIManager::Instance()->SetPause(true);
        GameManager::Instance()->pause = true;
    }
    popup = popupType;
    startTime = start;
    finishTime = finish;
    // Left over from an earlier Show, a set flag would keep retrying under a kind that does not
    // want it, and an active group would show its buttons beside the new ones.
    autoReconnectEnable = false;
    sumTime = 0;
    if (engine::GameObject* g = confirmButtonObject.get()) g->SetActive(false);
    if (engine::GameObject* g = confirmAndDownloadObject.get()) g->SetActive(false);

    const std::string gameError =
        Locale::Text("게임에 에러가 발생하여 게임을 종료해야합니다.\r\n\r\n종료 후 다시 접속해주세요.");

    switch (popup) {
        case P::Custom:
            SetTexts(KeyOrText(titleText), KeyOrText(contentText));
            ShowOneButton(KeyOrText(buttonText));
            break;
        case P::Notice:
            SetTexts(Locale::Text("공지사항"), KeyOrText(contentText));
            ShowOneButton(Locale::Text("확인"));
            break;
        case P::MustUpdate:
            SetTexts(Locale::Text("필수 업데이트 안내"), UpdateContent());
            ShowOneButton(Locale::Text("다운로드"));
            break;
        case P::ShallUpdate:
            SetTexts(Locale::Text("업데이트 안내"), UpdateContent());
            ShowTwoButtons(Locale::Text("확인"), Locale::Text("다운로드"));
            break;
        case P::ErrorConnectToServer:
            // Only quitting is offered, but the connection is still checked every 20 s.
            SetTexts(Locale::Text("게임 에러"), gameError);
            ShowOneButton(Locale::Text("게임 종료"));
            autoReconnectEnable = true;
            break;
        case P::RetryConnectToServer:
            SetTexts(Locale::Text("서버 접속 에러"),
                     Locale::Text("인터넷 연결이 원활 하지 않거나 서버의 일시적인 장애로 서버에 접속할 수 "
                                  "없습니다.\r\n\r\n연결 시도를 하거나 게임 종료 후 다시 접속해 주세요."));
            ShowTwoButtons(Locale::Text("게임 종료"), Locale::Text("접속 재시도"));
            autoReconnectEnable = true;
            break;
        case P::CriticalError:
            SetTexts(Locale::Text("게임 에러"), gameError);
            ShowOneButton(Locale::Text("게임 종료"));
            break;
        case P::NeedToReLogin:
            SetTexts(Locale::Text("재접속 필요"), Locale::Text("게임에 재접속 해야 합니다.\r\n\r\n종료 후 다시 접속해주세요."));
            ShowOneButton(Locale::Text("게임 종료"));
            break;
        case P::Block: {
            const std::string notice = Format::Str(
                Locale::Text("고객님께서는 불법 프로그램 사용, 게임 해킹등의 이유로 계정이 블럭 처리되었습니다.\r\n\r\n"
                             "문의 사항이 있으시면 {0} 으로 메일을 보내주세요."),
                Global::SUPPORT_EMAIL);
            SetTexts(Locale::Text("계정 블럭"), Format::Str("{0}\r\n\r\nID: {1}", notice, DataManager::GetUserID()));
            ShowOneButton(Locale::Text("게임 종료"));
            break;
        }
        case P::NoticeServerError:
            SetTexts(Locale::Text(titleText), Locale::Text(contentText));
            ShowOneButton(Locale::Text("확인"));
            break;
        case P::NewDownload:
            SetTexts(Locale::Text("새 앱 출시 안내"), Locale::Text(contentText));
            ShowOneButton(Locale::Text("다운로드"));
            break;
        case P::GameQuit:
            SetTexts(Locale::Text("게임 종료"), Locale::Text("게임을 종료 할까요?"));
            ShowTwoButtons(Locale::Text("종료"), Locale::Text("취소"));
            break;
        case P::ServerMaintance:
            SetTexts(Locale::Text("서버 점검"), MaintenanceContent());
            ShowOneButton(Locale::Text("게임 종료"));
            // Quitting is the only button here, so the save is asked for as the popup opens; it is
            // left out when the game is not initialised.
            if (GameManager::inited) DataManager::Instance()->ForceSaveData(true, false, true);
            break;
        case P::StandbyConnect:
            // FixedUpdate rebuilds the content from message on every step, so the text has to be
            // stored and not just put in the label.
            message = StandbyMessage();
            SetTexts(Locale::Text("접속 대기"), message);
            ShowOneButton(Locale::Text("게임 종료"));
            break;
        case P::PrepareServerMaintance:
            SetTexts(Locale::Text("서버 점검"), PrepareMaintenanceContent());
            ShowOneButton(Locale::Text("확인"));
            break;
        default: break;  // None, Lock, ABDownload and unknown numbers keep the template's texts, no button
    }
}

void SystemPopup::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    if (popup == P::ServerMaintance) {
        // Done every 30th frame, as the remaining time is part of the text. PrepareServerMaintance
        // has no such refresh and keeps the time it opened with.
        if (engine::Time::frameCount() % 30 == 0) SetTexts(Locale::Text("서버 점검"), MaintenanceContent());
    } else if (popup == P::StandbyConnect) {
        // In this kind sumTime measures the 5 s between two looks at the queue; in the reconnect
        // kinds below it is the 20 s countdown.
        if (sumTime < DELAY_TIME_FOR_UPDATE_STANDBY) {
            sumTime += dt;
        } else {
            sumTime = 0;
            message = StandbyMessage();
        }
        if (sumTimeForProgress < PROGRESS_TIME) {
            sumTimeForProgress += dt;
        } else {
            sumTimeForProgress = 0;
            // Ten states, 0 to 9 dots, at 0.4 s each: one round takes a little over 4 s.
            progress = progress >= 9 ? 0 : progress + 1;
        }
        SetText(content, Format::Str("{0}\r\n{1}", message, std::string(static_cast<size_t>(progress), '.')));
        return;
    }
    if (!autoReconnectEnable) return;
    if (sumTime < DELAY_TIME) {
        // Both parts are cut to whole seconds: sumTime 0 gives 20 - 0 = 20, 7.9 gives 20 - 7 = 13
        // and 19.9 gives 20 - 19 = 1.
        const int left = static_cast<int>(DELAY_TIME) - static_cast<int>(sumTime);  // 20 .. 1
        sumTime += dt;
        SetText(buttonLabel3, Format::Str("{0}({1})", Locale::Text("접속 재시도"), left));
    } else {
        // autoReconnectEnable stays set, so the countdown starts again at 20 on the next step and
        // repeats for as long as this kind is shown.
        sumTime = 0;
        SystemPopupManager::Instance()->RetryToConnect();
        SetText(buttonLabel3, Locale::Text("접속 재시도"));
    }
}

void SystemPopup::Retry() {
    // A retry by hand restarts the countdown: touched at 15 s, the next automatic try comes 20 s
    // later and not 5 s.
    sumTime = 0;
    SystemPopupManager::Instance()->RetryToConnect();
}

// The manager made this popup and clears the pause with it; just hiding the object here would
// leave the flags set in Show.
void SystemPopup::CloseByManager() { SystemPopupManager::Instance()->Close(); }

void SystemPopup::OpenStorePage(const std::string& url) {
    // An empty address opens nothing. This method does not close the popup in either case, so a
    // required update goes on blocking after the store page was opened.
    if (!url.empty()) phone::Links::Open(url);
}

void SystemPopup::Quit() { DeviceManager::Quit(); }

// Serves the kinds that Show opens with ShowOneButton; a one-button kind without a case here would
// play the click and do nothing more.
void SystemPopup::OnClick_Button1() {
    SoundManager::Instance()->PlaySound(SoundManager::BUTTON_CLICK);
    switch (popup) {
        case P::Custom:
        case P::Notice:
        case P::PrepareServerMaintance: CloseByManager(); break;
        case P::MustUpdate: OpenStorePage(Global::APP_STORE_URL); break;
        case P::NewDownload: OpenStorePage(Global::NEW_APP_URL); break;
        case P::ErrorConnectToServer:
        case P::CriticalError:
        case P::NeedToReLogin:
        case P::Block:
        case P::NoticeServerError:
        case P::ServerMaintance:
        case P::StandbyConnect: Quit(); break;
        default: break;
    }
}

// The left button is not the same answer in each kind: it dismisses ShallUpdate but ends the game
// for RetryConnectToServer and GameQuit.
void SystemPopup::OnClick_Button2() {
    SoundManager::Instance()->PlaySound(SoundManager::BUTTON_CLICK);
    switch (popup) {
        case P::ShallUpdate: CloseByManager(); break;
        case P::RetryConnectToServer: Quit(); break;
        case P::GameQuit: engine::Application::Quit(); break;
        default: break;
    }
}

void SystemPopup::OnClick_Button3() {
    SoundManager::Instance()->PlaySound(SoundManager::BUTTON_CLICK);
    switch (popup) {
        case P::ShallUpdate: OpenStorePage(Global::APP_STORE_URL); break;
        case P::RetryConnectToServer: Retry(); break;
        case P::GameQuit: CloseByManager(); break;
        default: break;
    }
}

// The content label takes touches in every kind, so those whose text has no patch link are turned
// away here.
void SystemPopup::OnClick_URL() {
    if (popup == P::MustUpdate || popup == P::ShallUpdate) phone::Links::Open(DataManager::GetPatchInfoURL(true));
}
