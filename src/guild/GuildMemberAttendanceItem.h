#pragma once
// One member on the attendance tab of the guild information window: portrait, flag, role (with the last
// connection for the other members), nickname and the attendance mark, bright when the member attended.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/GuildRecords.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class GuildMemberAttendanceItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildMemberAttendanceItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> info, nickname;
    engine::Ref<widgets::Sprite> flag;
    engine::Ref<widgets::Label> attendanceLabel;
    engine::Ref<widgets::Sprite> check;
    GuildUserInfo userInfo;

    void Init(const GuildUserInfo& member, bool IsGuildMaster, bool attendance);
    void OnClick_UserInfo();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();
};
