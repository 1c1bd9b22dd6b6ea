#pragma once
// The guild experience log in a window of its own: asked for at every opening, the last reply kept.
#include <optional>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/GuildRecords.h"
#include "server/iWWWResult.h"
#include "ui/iWindowShow.h"

class GuildExpLog : public engine::Behaviour, public iWindowShow<>, public iWWWResult {
public:
    ItemWindowParts::List list;
    engine::Ref<widgets::Label> title, info;  // info: no entry
    std::optional<GuildExperienceLogDataClass> logList;

    void Show() override;
    void AddItem();
    void ResetView();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    static void RegisterTemplate();
};
