#pragma once
// The account window: the account number (with a copy button), the device change, the games-service
// sign-in and the deletion of the account on the server. The device identifier is the account's credential
// on the wire, so the window shows and copies the account number instead.
#include <array>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class SettingAccount : public engine::Behaviour, public iWindowShow<>, public iMessageBox, public iWWWResult {
public:
    engine::Ref<widgets::Label> title;
    std::array<engine::Ref<widgets::Label>, 4> optionTitle, optionLabel;
    engine::Ref<widgets::Button> login, deleceAccount;
    engine::Ref<widgets::Sprite> icon;

    void Show() override;
    void UpdateLabel();
    void OnClick_CopyUserID();
    void OnClick_DeviceChange();
    void OnClick_Login();
    void OnClick_DeleteAccount();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    static std::string AccountNumber();  // what the window shows and copies
    static void RegisterTemplate();

protected:
    void Update() override;

private:
    void DoDeleteAccount();
};
