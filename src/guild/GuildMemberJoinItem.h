#pragma once
// One pending join request of the management window: the applicant's portrait, flag, nickname, stage and
// last connection, with the master's deny and accept buttons.
#include "engine/GameObject.h"
#include "server/GuildRecords.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets
class GuildManage;
class UserGuildInfo;

class GuildMemberJoinItem : public engine::Behaviour, public iMessageBox, public iWWWResult {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildMemberJoinItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> nickname, stage, info;
    engine::Ref<widgets::Label> buttontDenialLabel;
    engine::Ref<widgets::Button> buttonDenial;
    engine::Ref<widgets::Label> buttonAcceptLabel;
    engine::Ref<widgets::Button> buttonAccept;
    engine::Ref<widgets::Sprite> flag;
    engine::Ref<GuildManage> parent;
    const UserGuildInfo* guildInfo = nullptr;
    GuildUserInfo userInfo;

    static void RegisterTemplate();
    void Init(GuildManage* window, const GuildUserInfo& applicant);
    void OnClick_Accept();
    void OnClick_Denial();
    void OnClick_ShowUserInfo();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

private:
    void Decide(bool accept);
};
