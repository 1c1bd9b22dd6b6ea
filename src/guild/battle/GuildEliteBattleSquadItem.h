#pragma once
// One member of the elite squad view (and, with a tick box, of the master's picker): portrait, country flag,
// nickname and best cleared stage; a touch opens the member's profile.
#include "engine/GameObject.h"
#include "server/GuildRecords.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class GuildEliteBattleSquadItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildEliteBattleSquadItem";

    engine::Ref<widgets::Sprite> icon, flag;
    engine::Ref<widgets::Label> nickname, stage;
    GuildUserInfo userInfo;

    static void RegisterTemplate();
    void Init(const GuildUserInfo& member);
    const GuildUserInfo& GetUserInfo() const { return userInfo; }
    virtual void OnClick_UserInfo();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

protected:
    // The parts both rows hold, on a row object carrying `row`.
    static void MakeParts(engine::GameObject* go, GuildEliteBattleSquadItem* row);
};
