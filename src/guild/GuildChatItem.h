#pragma once
// One line of the guild chat on the guild hub's main tab: the sender's portrait and "nickname: message",
// shown without any markup the sender typed. The portrait opens the sender's profile while no window is
// open.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/ChatRecords.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class GuildChatItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildChatItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> message;
    ChatInfo chat;

    void Init(const ChatInfo& line);
    void OnClick_ShowUserInfo();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();
};
