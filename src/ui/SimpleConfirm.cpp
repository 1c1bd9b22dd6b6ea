/*
 * Builds a yes-or-no window from code and fills it when it is opened. RegisterTemplate hands the
 * engine a factory that makes the window, its labels and its two buttons; Show then writes the
 * texts and enables the OK button. A touch on OK comes back through OnClick_OK, while a touch on
 * cancel goes straight to the MessageBoxManager.
 */
#include "ui/SimpleConfirm.h"

#include "battle/GameManager.h"
#include "core/Locale.h"
#include "engine/Templates.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

void SimpleConfirm::Show(const std::string& text) {
    // The release of pause_ belongs to the window stack, not to this class.
    GameManager::Instance()->pause_ = true;
    if (widgets::Label* l = message.get()) l->SetText(text);
    if (widgets::Label* l = cancel.get()) l->SetText(Locale::Text("취소"));
    if (widgets::Label* l = ok.get()) l->SetText(Locale::Text("확인"));
    // Enabled on each Show, so that a box shown again takes a touch even if its button was left
    // disabled.
    if (widgets::Button* b = buttonOK.get()) b->SetIsEnabled(true);
}

void SimpleConfirm::OnClick_OK() { WindowAssets::ConfirmOnce(buttonOK.get()); }

void SimpleConfirm::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "SimpleConfirm",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "SimpleConfirm");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* box = go->AddComponent<SimpleConfirm>();
                                    engine::Ref<SimpleConfirm> self(box);
                                    box->message = WindowAssets::MakeLabel(body, "Message");
                                    // The handler holds a Ref and looks the box up at touch time;
                                    // when that gives null, the touch does nothing.
                                    widgets::Button* okButton = WindowAssets::MakeButton(body, "ButtonOK", [self] {
                                        if (SimpleConfirm* b = self.get()) b->OnClick_OK();
                                    });
                                    box->buttonOK = okButton;
                                    box->ok = WindowAssets::MakeLabel(okButton->gameObject(), "Label");
                                    widgets::Button* cancelButton = WindowAssets::MakeButton(
                                        body, "ButtonCancel", [] { MessageBoxManager::Instance()->OnClick_Cancel(); });
                                    box->cancel = WindowAssets::MakeLabel(cancelButton->gameObject(), "Label");
                                    return go;
                                });
}
