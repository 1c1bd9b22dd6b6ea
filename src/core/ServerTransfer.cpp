/*
 * Takes the account transfer from explanation to quitting the app. Show works out the target
 * server and fills the texts, and a tap on the button asks for confirmation. One OnResult handles
 * the message boxes and sends the request on Confirm; the other handles the server's reply, stores
 * the new server and raises the closing box. movedServer, set in Show, is the target used
 * throughout.
 */
#include "core/ServerTransfer.h"

#include "core/DeviceManager.h"
#include "core/Format.h"
#include "core/LoadingManager.h"
#include "core/Locale.h"
#include "core/ServerTransferManager.h"
#include "core/SoundManager.h"
#include "core/UtilKeys.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "server/WWWManager.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

void ServerTransfer::Show() {
    movedServer = Util::GetMovedServer(DataManager::settedMainServer);
    // An earlier tap may have left the button disabled.
    if (widgets::Button* b = button.get()) b->SetIsEnabled(true);
    if (widgets::Label* l = title.get()) l->SetText(Locale::Text("서버 이전"));
    // The remaining time is read once here, so the text does not count down while the window stays
    // open.
    if (widgets::Label* l = content.get())
        l->SetText(Format::Str("* {0}: {1}\r\n{2}\r\n({3} -> {4})\r\n\r\n* {5}\r\n- {6}\r\n- {7}",
                               Locale::Text("자동 서버 이전 남은 시간"), ServerTransferManager::Instance()->GetRemainTime(),
                               Locale::Text("서버를 이전할까요?"), Util::GetMainServerName(DataManager::settedMainServer),
                               Util::GetMainServerName(movedServer), Locale::Text("서버 이전 시"),
                               Locale::Text("길드 자동 탈퇴"), Locale::Text("현재 서버 계정 복구 불가")));
    // The placeholder is part of the translated text, so each language can put the server name
    // where it belongs.
    if (widgets::Label* l = ok.get())
        l->SetText(Format::Str(Locale::Text("{0} 서버로 이전"), Util::GetMainServerName(movedServer)));
}

void ServerTransfer::OnClick_ServerTransfer() {
    SoundManager::PlayButtonClick();
    // Disabled from the tap until the player declines or the request fails, so that a second tap
    // cannot start another transfer.
    if (widgets::Button* b = button.get()) b->SetIsEnabled(false);
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleConfirm, Locale::Text("정말로 서버 이전을 할까요?"));
}

void ServerTransfer::OnResult(eMessageBoxType type, eMessageBoxResult result, engine::GameObject*) {
    // This window raises SimpleOK only after a successful transfer, so any answer to it quits.
    if (type == eMessageBoxType::SimpleOK) {
        DeviceManager::Quit();
        return;
    }
    if (type != eMessageBoxType::SimpleConfirm) return;
    if (result == eMessageBoxResult::Confirm) {
        LoadingManager::Instance()->SetShowIndicator(true);
        WWWManager::Instance()->CallServerAPI(this, eServerAPIType::ServerTransfer);
    } else if (widgets::Button* b = button.get()) {
        b->SetIsEnabled(true);
    }
}

void ServerTransfer::OnResult(eServerAPIType apiType, eServerResult result, const std::any&) {
    if (apiType != eServerAPIType::ServerTransfer) return;
    // Nothing has been stored at this point, so the player stays on the current server and can try
    // again.
    if (result != eServerResult::OK) {
        Toast::Show(eToastType::NormalMessage, eToastMessage::OccurError, 2.3f);
        if (widgets::Button* b = button.get()) b->SetIsEnabled(true);
    } else {
        // Stored before the closing box goes up, because answering that box quits the app and the
        // next launch must find the new server.
        engine::Settings::SetInt("LastMainServer", movedServer);
        engine::Settings::SetInt("MainServer", movedServer);
        const UserData* user = DataManager::Instance()->userData.get();
        // The nickname is saved under the new server's key, empty when no user data is loaded.
        engine::Settings::SetString(Util::GetNicknameKey(movedServer), user ? user->GetNickName() : std::string());
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK,
                                            Locale::Text("이전이 완료되었습니다.\r\n다시 접속해주세요."));
    }
    // Ends the spinner started on Confirm, for success and failure alike.
    LoadingManager::Instance()->SetShowIndicator(false);
}

void ServerTransfer::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ServerTransfer",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "ServerTransfer");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* window = go->AddComponent<ServerTransfer>();
                                    // The button's callback holds a Ref, so a press after the
                                    // window is destroyed does nothing.
                                    engine::Ref<ServerTransfer> self(window);
                                    window->title = WindowAssets::MakeLabel(body, "Title");
                                    window->content = WindowAssets::MakeLabel(body, "Content");
                                    widgets::Button* b = WindowAssets::MakeButton(body, "Button", [self] {
                                        if (ServerTransfer* w = self.get()) w->OnClick_ServerTransfer();
                                    });
                                    window->button = b;
                                    window->ok = WindowAssets::MakeLabel(b->gameObject(), "Label");
                                    return go;
                                });
}
