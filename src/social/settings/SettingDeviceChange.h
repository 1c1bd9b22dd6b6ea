#pragma once
// The device change window: explains the rule and opens the account list, only while the player is
// signed in to the games service.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

class SettingDeviceChange : public engine::Behaviour, public iWindowShow<>, public iMessageBox {
public:
    engine::Ref<widgets::Label> title, info, buttonLabel;
    engine::Ref<widgets::Button> button;

    void Show() override;
    void OnClick_Button();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();
};
