#pragma once
// The member research ranking window: the guild's members by their total research time, a row each; a row
// opens the member's profile.
#include <vector>

#include "engine/GameObject.h"
#include "guild/GuildResearchRankingItem.h"
#include "itemui/ItemWindowParts.h"
#include "server/GuildRecords.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class GuildResearchRanking : public engine::Behaviour, public iMessageBox, public iWindowShow<> {
public:
    static constexpr float LIST_BUILD_DELAY = 0.1f;
    ItemWindowParts::List panel;
    engine::Ref<widgets::Label> title, info;
    std::vector<engine::Ref<GuildResearchRankingItem>> rows;

    static void RegisterTemplate();  // the window and its row
    void Show() override;
    void AddItem();
    // The members by total research time (longest first), the earlier joined first on a tie.
    static std::vector<GuildUserInfo> Ranked(std::vector<GuildUserInfo> members);
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};
