#pragma once
// The coupon window: a 6-character code goes to the game server, whose answer is shown in an OK box; for
// coupons of type 1 the rewards are written here as two local mails.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Button;
class Label;
class TextInput;
}  // namespace widgets

class SettingCoupon : public engine::Behaviour, public iWindowShow<>, public iMessageBox, public iWWWResult {
public:
    static constexpr int CODE_LENGTH = 6;
    static constexpr int MAIL_DAYS = 7;

    engine::Ref<widgets::Label> title, info, couponLabel, coupon, buttonLabel;
    engine::Ref<widgets::TextInput> couponInput;
    engine::Ref<widgets::Button> button;

    void Show() override;
    void OnClick_Ok();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    static void RegisterTemplate();

private:
    void SetText(const std::string& text);
};
