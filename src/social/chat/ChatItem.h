#pragma once
// One chat row, taken from the object pool: the sender's icon and the header with the message. A tap on the
// icon opens the sender's profile, a tap on the text copies "[nickname] message".
#include <memory>
#include <string>

#include "core/PoolingObjectInfo.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/ChatRecords.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class ScrollView;
class Sprite;
}  // namespace widgets

class ChatItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "ChatItem";
    static constexpr const char* MY_TEMPLATE_NAME = "MyChatItem";

    engine::Ref<widgets::Sprite> portrait;
    engine::Ref<widgets::Label> chatMessage;
    engine::Ref<widgets::Sprite> frame;
    engine::Ref<widgets::ScrollView> dragScroll;  // drags on the row move this list
    std::shared_ptr<PoolingObjectInfo> poi;
    ChatInfo chatInfo;
    std::string copiedMessage;

    void Init(std::shared_ptr<PoolingObjectInfo> entry, const ChatInfo& info, const std::string& text,
              const std::string& copied, widgets::ScrollView* scroll);
    float GetHeight();
    void DoDestroy();
    int GetChatNo() const { return chatInfo.chatNo; }
    int GetChatUserNo() const { return chatInfo.userNo; }
    void OnClick_Portrait();
    void OnClick_Text();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplates();  // "ChatItem" and "MyChatItem" of the UI group

private:
    void RefreshFrame();
};
