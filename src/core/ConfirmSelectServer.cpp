/*
 * Builds and drives a message box that asks whether a server and account become the default.
 * RegisterTemplate registers a builder, which makes the window, its labels and its button and
 * stores the labels in the component. Show then fills in the texts, and a press closes the box
 * with Confirm. Nothing is saved here; the result goes to MessageBoxManager.
 */
#include "core/ConfirmSelectServer.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

void ConfirmSelectServer::Show(const std::string& server, const std::string& nickname) {
    Util::SetTitleFont(title.get());
    if (widgets::Label* l = title.get()) l->SetText(Locale::Text("서버 선택"));
    // Only the two captions are translated; the server and nickname are inserted as passed in.
    if (widgets::Label* l = selectInfo.get())
        l->SetText(Format::Str("{0}: {1}\r\n{2}: {3}", Locale::Text("서버"), server, Locale::Text("계정"), nickname));
    if (widgets::Label* l = info.get())
        l->SetText(Locale::Text("* 기본 접속 서버와 계정은 게임 시작 시\r\n서버 목록에서 언제든지 변경 가능합니다."));
    if (widgets::Label* l = buttonLabel.get()) l->SetText(Locale::Text("기본 접속 계정으로 설정"));
}

void ConfirmSelectServer::OnClick_SetServer() {
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}

void ConfirmSelectServer::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "ConfirmSelectServer",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "ConfirmSelectServer");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* window = go->AddComponent<ConfirmSelectServer>();
                                    // The click handler outlives this builder, so it holds a Ref
                                    // instead of the raw pointer; a press that finds the window
                                    // gone does nothing.
                                    engine::Ref<ConfirmSelectServer> self(window);
                                    window->title = WindowAssets::MakeLabel(body, "Title");
                                    window->selectInfo = WindowAssets::MakeLabel(body, "SelectInfo");
                                    window->info = WindowAssets::MakeLabel(body, "Info");
                                    widgets::Button* button = WindowAssets::MakeButton(body, "Button", [self] {
                                        if (ConfirmSelectServer* w = self.get()) w->OnClick_SetServer();
                                    });
                                    // This label hangs under the button's object, not the body, so
                                    // it belongs to the button.
                                    window->buttonLabel = WindowAssets::MakeLabel(button->gameObject(), "Label");
                                    return go;
                                });
}
