#pragma once
// The contact window: a support request sent to the game server (the e-mail address kept for the next
// time), or a mail link to the support address.
#include <array>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/iWWWResult.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Button;
class Label;
class Sprite;
class TextInput;
}  // namespace widgets

class SettingContact : public engine::Behaviour, public iWindowShow<>, public iWWWResult {
public:
    static constexpr const char* EMAIL_KEY = "EMail";

    engine::Ref<widgets::Label> title, email, content, sendButtonLabel, sendEmailContent, sendEmailLabel;
    std::array<engine::Ref<widgets::Label>, 2> tabLabel;
    std::array<engine::Ref<widgets::Button>, 2> tabButton;
    std::array<engine::Ref<widgets::Sprite>, 2> tabSprite;
    std::array<engine::Ref<engine::GameObject>, 2> tabContent;
    engine::Ref<widgets::TextInput> inputEmail, inputContent;
    engine::Ref<widgets::Button> sendButton;

    void Show() override;
    void ShowTab(int index);
    void OnClick_Tab1();
    void OnClick_Tab2();
    void OnClick_Send();
    void OnClick_SendEmail();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    static std::string MailLink();  // "mailto:" with the support address and the subject
    static void RegisterTemplate();
};
