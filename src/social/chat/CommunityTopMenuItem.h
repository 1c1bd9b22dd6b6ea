#pragma once
// One channel tab of the chat panel: its title, colours and new-message mark. The whisper tab cannot be
// chosen; the guild tab asks for a guild first.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/WireEnums.h"

namespace widgets {
class Label;
class Sprite;
class Button;
}  // namespace widgets

class CommunityTopMenuItem : public engine::Behaviour {
public:
    engine::Ref<widgets::Label> title;
    engine::Ref<widgets::Sprite> frame;
    engine::Ref<widgets::Button> button;
    engine::Ref<engine::GameObject> newIcon;
    eChatType chatType = eChatType::Normal;
    bool selected = false;

    void Init(eChatType type);
    void SetSelected(bool select);
    void OnClick_Selected();
    bool IsSelected() const { return selected; }
    eChatType GetChatType() const { return chatType; }
    void UpdatePos(float x);

    static CommunityTopMenuItem* Make(engine::GameObject* parent, const char* name);
};
