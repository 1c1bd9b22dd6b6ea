#pragma once
// One row of the research ranking: rank, portrait, flag, nickname and total research time.
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/GuildRecords.h"
#include "ui/iMessageBox.h"

class GuildResearchRankingItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildResearchRankingItem";
    engine::Ref<widgets::Label> rank, nickname, value;
    engine::Ref<widgets::Sprite> portrait, flag;
    GuildUserInfo userInfo;

    void Init(int ranking, const GuildUserInfo& member);
    void OnClick_UserInfo();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};
