#pragma once
// The island defence log window (window IslandBattleLog): the island battles that the server recorded for
// the player, newest first, asked for anew at each opening. A row opens the other player's profile.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/IslandRecords.h"
#include "server/iWWWResult.h"
#include "ui/iWindowShow.h"

class IslandBattleLog : public engine::Behaviour, public iWindowShow<>, public iWWWResult {
public:
    ItemWindowParts::List scroll;  // the clipped panel, its spring and the grid
    engine::Ref<widgets::Label> info, title;
    std::vector<IslandBattleLogInfoClass> list;  // the last received entries

    void Show() override;
    void AddItem();
    void ResetView();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    static void RegisterTemplate();  // the window and its row "IslandBattleLogItem"
};
