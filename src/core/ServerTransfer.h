#pragma once
// The server-transfer window: what the transfer means, and the button that moves the account to the main
// server this one is merged into. After a transfer the app quits, so that the next launch starts there.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

class ServerTransfer : public engine::Behaviour, public iWindowShow<>, public iMessageBox, public iWWWResult {
public:
    engine::Ref<widgets::Label> title, content, ok;
    engine::Ref<widgets::Button> button;
    int movedServer = 0;  // the main server the account moves to

    void Show() override;
    void OnClick_ServerTransfer();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    // The window's template "Prefabs/MessageBox/ServerTransfer".
    static void RegisterTemplate();
};
