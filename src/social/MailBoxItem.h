#pragma once
// One mail of the mail box: its title, remaining time and rewards, and the collect button.
#include <array>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class MailBox;
class MailBoxAssetItem;
class MailInfo;

namespace widgets {
class Label;
}

class MailBoxItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "MailBoxItem";
    static constexpr int REWARD_WIDGETS = 4;

    engine::Ref<widgets::Label> title, remainTime, button;
    std::array<engine::Ref<MailBoxAssetItem>, REWARD_WIDGETS> itemList;
    engine::Ref<MailBox> mailBoxUI;
    std::shared_ptr<MailInfo> mail;  // the stored mail itself
    bool touch = false;              // a collect is being processed

    void Init(MailBox* mailBoxUI, std::shared_ptr<MailInfo> mail);
    void UpdateInfo();  // the reward widgets from the mail's entries
    void OnClick_Get();

    static void RegisterTemplate();
};
