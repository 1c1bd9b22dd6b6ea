#pragma once
// One member of the activity log: portrait, nickname, master or member, and the tickets used.
#include "engine/GameObject.h"
#include "server/GuildRecords.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class GuildBattleActivityLogItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildBattleActivityLogItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> nickname, info, ticket;
    GuildBattleActivityLogInfoClass log;

    static void RegisterTemplate();
    // False (the row left as it was) when the member is no longer in the guild.
    bool Init(const GuildBattleActivityLogInfoClass& entry);
    void OnClick_Item();
    void OnClick_Formation();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};
