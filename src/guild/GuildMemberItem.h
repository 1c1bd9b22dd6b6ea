#pragma once
// One member row of the management window (and of another guild's detail): portrait, flag, nickname,
// role and last connection, the leave or expel button and, where the row has it, the master hand-over.
#include "engine/GameObject.h"
#include "guild/iGuildDetailRows.h"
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

class GuildMemberItem : public engine::Behaviour, public iMessageBox, public iWWWResult, public iGuildDetailMemberRow {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildMemberItem";
    static constexpr const char* DETAIL_TEMPLATE_NAME = "GuildMemberItemEx";  // another guild's detail
    static constexpr int REJOIN_DELAY_HOURS = 10;
    static constexpr float CLOSE_DELAY = 0.6f;

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> info, nickname;
    engine::Ref<widgets::Label> setGuildMasterLabel;         // none on a row without the hand-over
    engine::Ref<widgets::Button> buttonSetGuildMasterFrame;  // none on a row without the hand-over
    engine::Ref<widgets::Button> buttonFrame;
    engine::Ref<widgets::Label> buttonLabel;
    engine::Ref<widgets::Sprite> flag;
    engine::Ref<engine::GameObject> buttonContainer;
    engine::Ref<GuildManage> parent;  // none in another guild's detail
    const UserGuildInfo* guildInfo = nullptr;
    GuildUserInfo userInfo;
    bool setGuildMaster = false;

    static void RegisterTemplate();
    void Init(GuildManage* window, const GuildUserInfo& member, bool IsGuildMaster);
    void InitReadOnly(const GuildUserInfo& member, bool isMaster) override;  // the profile only
    void OnClick_Button();
    void OnClick_SetGuildMasterButton();
    void OnClick_UserInfo();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void Close();
    bool IsMine() const;
};
