#pragma once
// The log window of one member research: every member running it, with the time left or the note that the
// run has ended and waits for its member's next connection; a row opens the member's profile.
#include <vector>

#include "engine/GameObject.h"
#include "guild/UserResearchLogItem.h"
#include "itemui/ItemWindowParts.h"
#include "server/GuildRecords.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class UserGuildUserResearchInfo;

class UserResearchLog : public engine::Behaviour, public iMessageBox, public iWindowShow<UserGuildUserResearchInfo*> {
public:
    static constexpr float LIST_BUILD_DELAY = 0.1f;
    ItemWindowParts::List panel;
    engine::Ref<widgets::Label> title;
    const UserGuildUserResearchInfo* research = nullptr;
    std::vector<engine::Ref<UserResearchLogItem>> rows;

    static void RegisterTemplate();  // the window and its row
    void Show(UserGuildUserResearchInfo* entry) override;
    void AddItem();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};
