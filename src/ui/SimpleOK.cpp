/*
 * Builds a one-button information window and fills it when it is opened. The factory in
 * RegisterTemplate wires the button to OnClick_OK, which passes the button on to
 * WindowAssets::ConfirmOnce; Show sets both texts and enables the button.
 */
#include "ui/SimpleOK.h"

#include "core/Locale.h"
#include "engine/Templates.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

void SimpleOK::Show(const std::string& text) {
    if (widgets::Label* l = message.get()) l->SetText(text);
    if (widgets::Label* l = ok.get()) l->SetText(Locale::Text("확인"));
    // Every opening starts with an enabled button, whatever state the last touch left it in.
    if (widgets::Button* b = buttonOK.get()) b->SetIsEnabled(true);
}

void SimpleOK::OnClick_OK() { WindowAssets::ConfirmOnce(buttonOK.get()); }

void SimpleOK::RegisterTemplate() {
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "SimpleOK",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "SimpleOK");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    // The component has to exist before the button is made, since
                                    // the touch handler captures a Ref to it.
                                    auto* box = go->AddComponent<SimpleOK>();
                                    engine::Ref<SimpleOK> self(box);
                                    box->message = WindowAssets::MakeLabel(body, "Message");
                                    widgets::Button* okButton = WindowAssets::MakeButton(body, "ButtonOK", [self] {
                                        if (SimpleOK* b = self.get()) b->OnClick_OK();
                                    });
                                    box->buttonOK = okButton;
                                    box->ok = WindowAssets::MakeLabel(okButton->gameObject(), "Label");
                                    return go;
                                });
}
