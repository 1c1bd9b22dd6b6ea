/*
 * Shows the account's data and runs its actions: copying the number, changing the device, signing
 * in or out of the games service, and deleting the account. The sign-in text is polled each frame
 * instead of being set by the tap. Deletion runs in steps across two OnResult overloads: the tap
 * asks, the message box's answer starts the server call, and the server's answer ends it. The
 * loading indicator is on between the last two steps.
 */
#include "social/settings/SettingAccount.h"

#include "battle/GameManager.h"
#include "core/GPGSManager.h"
#include "core/LoadingManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "core/UtilKeys.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "phone/Clipboard.h"
#include "player/DataManager.h"
#include "server/SystemPopupManager.h"
#include "server/WWWManager.h"
#include "social/settings/Setting.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void SettingAccount::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "SettingAccount";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "SettingAccount");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<SettingAccount>();
        engine::Ref<SettingAccount> self(w);
        auto tap = [self](void (SettingAccount::*h)()) {
            return [self, h] {
                if (SettingAccount* a = self.get()) (a->*h)();
            };
        };
        w->title = P::Label(body, "Title");
        // The index fixes the meaning of a line for Show and UpdateLabel: 0 is the account number,
        // 1 the device, 2 the games service and 3 the account itself.
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* row = P::Object(body, "Option" + std::to_string(i));
            w->optionTitle[i] = P::Label(row, "Title");
            w->optionLabel[i] = P::Label(row, "Label");
        }
        P::Button(body, "ButtonCopy", tap(&SettingAccount::OnClick_CopyUserID));
        P::Button(body, "ButtonDeviceChange", tap(&SettingAccount::OnClick_DeviceChange));
        w->login = P::Button(body, "ButtonLogin", tap(&SettingAccount::OnClick_Login));
        w->icon = P::Sprite(w->login->gameObject(), "Icon");
        w->deleceAccount = P::Button(body, "ButtonDelete", tap(&SettingAccount::OnClick_DeleteAccount));
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        // The four account lines from the top, the copy button beside the first (the account number), the
        // account's actions in one column below them.
        namespace L = widgets::Layout;
        L::Place(w->title->gameObject(), {0, 470}, {480, 60});
        for (int i = 0; i < 4; ++i) {
            L::Place(body->FindChild("Option" + std::to_string(i)), {0, 350 - 90 * static_cast<float>(i)});
            L::Place(w->optionTitle[i]->gameObject(), {-200, 0}, {240, 40});
            L::Place(w->optionLabel[i]->gameObject(), {40, 0}, {240, 40});
        }
        L::Place(body->FindChild("ButtonCopy"), {260, 350}, {140, 64});
        std::vector<engine::GameObject*> actions = {body->FindChild("ButtonDeviceChange"), w->login->gameObject(),
                                                    w->deleceAccount->gameObject()};
        // A height of 72 in steps of 100 leaves 28 units between the actions.
        for (engine::GameObject* b : actions) L::Size(b, {320, 72});
        L::Column(actions, {0, -60}, 100);
        return go;
    });
}

// Both the shown text and the copied text come from here, so the two cannot differ in form.
std::string SettingAccount::AccountNumber() { return std::to_string(DataManager::Instance()->GetUserNo()); }

void SettingAccount::Show() {
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("계정 설정"));
    }
    // In the order of optionTitle, with one caption for each of its four labels; the loop below is
    // bounded by the labels, so a fifth label would need a fifth caption.
    const std::string_view captions[] = {Locale::Key("계정 아이디"), Locale::Key("디바이스"), Locale::Key("구글 플레이"), Locale::Key("계정")};
    for (size_t i = 0; i < optionTitle.size(); ++i) P::SetText(optionTitle[i], Locale::Text(captions[i]));
    if (widgets::Sprite* s = icon.get()) s->SetSpriteName("googleplay_games");
    UpdateLabel();
    P::SetText(optionLabel[0], AccountNumber());
    P::SetText(optionLabel[1], Locale::Text("디바이스 변경"));
    P::SetText(optionLabel[3], Locale::Text("계정 삭제"));
}

void SettingAccount::UpdateLabel() {
    P::SetText(optionLabel[2], GPGSManager::Instance()->IsLogon() ? Locale::Text("구글 플레이 로그아웃")
                                                                  : Locale::Text("구글 플레이 로그인"));
    // Done after the text is set, on each call, so the icon's anchors are worked out again with
    // the new text in place.
    if (widgets::Sprite* s = icon.get()) s->UpdateAnchors();
}

// This is what brings the sign-in line up to date after OnClick_Login, which changes no label
// itself.
void SettingAccount::Update() {
    if (GameManager::inited) UpdateLabel();
}

void SettingAccount::OnClick_CopyUserID() {
    SoundManager::PlayButtonClick();
    phone::Clipboard::SetText(AccountNumber());
    Toast::Show(eToastType::CenterMessage, Locale::Text("텍스트가 복사 되었습니다."), 0, 2.3f);
}

void SettingAccount::OnClick_DeviceChange() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SettingDeviceChange);
}

// The state at the moment of the tap decides the direction: signed in means sign out, otherwise
// sign in. The pause guard is set before either call.
void SettingAccount::OnClick_Login() {
    UIManager::Instance()->SetDontPause(Setting::SERVICE_VIEW_PAUSE_GUARD);
    SoundManager::PlayButtonClick();
    GPGSManager* gpgs = GPGSManager::Instance();
    if (gpgs->IsLogon())
        gpgs->DoLogout();
    else
        gpgs->DoLogin();
}

// Nothing is deleted yet; the answer arrives in the message box overload of OnResult.
void SettingAccount::OnClick_DeleteAccount() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleConfirm, Locale::Text("계정을 삭제하면 현재 계정은 더 이상 복구할 수 없습니다.\r\n\r\n정말 삭제할까요?"));
}

// The device change window is opened with this same receiver, so the box type is tested as well as
// the answer. Any answer other than Confirm leaves the account as it is.
void SettingAccount::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType == eMessageBoxType::SimpleConfirm && result == eMessageBoxResult::Confirm) DoDeleteAccount();
}

void SettingAccount::DoDeleteAccount() {
    // Switched on before the request goes out; the server overload of OnResult switches it off.
    LoadingManager::Instance()->SetShowIndicator(true);
    WWWManager::Instance()->CallServerAPI(this, eServerAPIType::DeleteAccount);
}

void SettingAccount::OnResult(eServerAPIType apiType, eServerResult result, const std::any&) {
    if (apiType != eServerAPIType::DeleteAccount) return;
    // Comes before the result is examined, so the indicator goes away on failure as well as on
    // success.
    LoadingManager::Instance()->SetShowIndicator(false);
    // A failed deletion shows a toast and stops here, leaving the stored nickname untouched and
    // the window open to another try.
    if (result != eServerResult::OK) {
        Toast::Show(eToastType::CenterMessage, eToastMessage::OccurError, 2.3f);
        return;
    }
    // The start screen shows this account as a new one.
    engine::Settings::SetString(Util::GetNicknameKey(DataManager::settedMainServer), "");
    // Reached after a successful deletion, with the nickname entry for the current main server
    // already overwritten.
    SystemPopupManager::Instance()->Show(eSystemPopupType::NeedToReLogin, "", "", "", "", "");
}
