#pragma once
// The tickets each member has spent on guild battles (window GuildBattleActivityLog), a row per member
// the server names, each with a way to the member's profile and formation.
#include <optional>

#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/GuildRecords.h"
#include "server/iWWWResult.h"
#include "ui/iWindowShow.h"

class GuildBattleActivityLog : public engine::Behaviour, public iWindowShow<>, public iWWWResult {
public:
    ItemWindowParts::List panel;
    engine::Ref<widgets::Label> title, ticket;
    std::optional<GuildBattleActivityLogDataClass> logData;

    void Show() override;
    void AddItem();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    static void RegisterTemplate();
};
