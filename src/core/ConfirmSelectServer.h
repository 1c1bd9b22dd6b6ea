#pragma once
// The window that makes an account row the default account: "서버 선택", the server and the account, and
// one button that confirms.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Label;
}

class ConfirmSelectServer : public engine::Behaviour, public iWindowShow<const std::string&, const std::string&> {
public:
    engine::Ref<widgets::Label> title, selectInfo, info, buttonLabel;

    void Show(const std::string& server, const std::string& nickname) override;
    void OnClick_SetServer();

    // The window's template "Prefabs/MessageBox/ConfirmSelectServer".
    static void RegisterTemplate();
};
