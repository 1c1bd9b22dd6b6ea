#pragma once
// One member running a research: portrait, nickname and the time left of the run.
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/GuildRecords.h"
#include "ui/iMessageBox.h"

class UserResearchLogItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "UserResearchLogItem";
    engine::Ref<widgets::Sprite> portrait;
    engine::Ref<widgets::Label> nickname, info;
    UserGuildResearchUserLogInfoClass log;

    void Init(const UserGuildResearchUserLogInfoClass& row);
    void OnClick_UserInfo();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};
