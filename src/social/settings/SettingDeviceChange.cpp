/*
 * Builds the device change window, which explains the conditions and leads to the account list.
 * Show decides whether the button can be used, and OnClick_Button opens the list as a further
 * message box; the account change itself is not done here.
 */
#include "social/settings/SettingDeviceChange.h"

#include "core/GPGSManager.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/ItemWindowParts.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

void SettingDeviceChange::RegisterTemplate() {
    const std::string path = std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "SettingDeviceChange";
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = WindowAssets::MakeWindow(parent, "SettingDeviceChange");
        engine::GameObject* body = WindowAssets::Body(go);
        auto* w = go->AddComponent<SettingDeviceChange>();
        // Captured by the click handler, which tests get() first and so does nothing once the
        // component is gone.
        engine::Ref<SettingDeviceChange> self(w);
        w->title = P::Label(body, "Title");
        w->info = P::Label(body, "Info");
        w->button = P::Button(body, "Button", [self] {
            if (SettingDeviceChange* d = self.get()) d->OnClick_Button();
        });
        w->buttonLabel = P::Label(w->button->gameObject(), "Label");
        P::Button(body, "ButtonClose", [] { MessageBoxManager::Instance()->OnClick_Close(); });
        widgets::Layout::Place(w->title->gameObject(), {0, 470}, {480, 60});
        widgets::Layout::Place(w->info->gameObject(), {0, 150}, {600, 300});
        widgets::Layout::Place(w->button->gameObject(), {0, -150}, {240, 72});
        return go;
    });
}

void SettingDeviceChange::Show() {
    if (widgets::Label* l = title.get()) {
        Util::SetTitleFont(l);
        l->SetText(Locale::Text("디바이스 변경"));
    }
    P::SetText(buttonLabel, Locale::Text("디바이스 변경"));
    P::SetText(info, Locale::Text("디바이스 변경은 구글 플레이에 로그인된 사용자만 가능하며, 변경하고자하는 디바이스에서 동일한 구글 플레이 아이디로 접속 후 '디바이스 변경' 버튼을 터치하고, 변경할 아이디를 선택하시면 재시작 후 변경이 완료됩니다.\r\n\r\n* 현재 안드로이드와 iOS 간의 디바이스 변경은 지원하고 있지않습니다.") +
                         "\r\n" + Locale::Text("* 동일한 버전의 계정만 목록에 표시됩니다."));
    // An empty ID counts as not signed in. It is read only here, so a sign-in while the window is
    // open does not enable the button until Show runs again.
    P::SetEnabled(button, !GPGSManager::Instance()->GetID().empty());
}

void SettingDeviceChange::OnClick_Button() {
    SoundManager::PlayButtonClick();
    // This window is passed as the receiver of the list's result, but its OnResult is empty, so
    // the choice made there has no effect here.
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::AccountList);
}
