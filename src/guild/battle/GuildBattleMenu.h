#pragma once
// The battle menu's guild war tab: a second view of the guild battles beside the guild area's tab, with
// its own three rows, the player's guild battle tickets with the time to the daily reset, and the same
// buttons to the ranking, rewards, logs, formation and help. Every battle datum stays in the guild area's
// hub; showing this tab makes it the hub's current view.
#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets
class GuildBattleItem;

class GuildBattleMenu : public engine::Behaviour, public iMessageBox {
public:
    static constexpr int ROW_COUNT = 3;

    std::array<engine::Ref<GuildBattleItem>, ROW_COUNT> battleItem;
    ItemWindowParts::List list;  // the panel, its spring and the grid of the rows
    int resetViewCount = 0;
    engine::Ref<widgets::Label> ticketCount, assetRemain;
    engine::Ref<widgets::Sprite> assetProgress;
    bool inited = false;
    std::string today;
    bool resetTicket = false;
    bool loaded = false;

    void Init();  // once, by the battle menu
    void UpdateItem(bool forceUpdate);
    void ResetView();
    void UpdateInfo() { UpdateTicketInfo(); }
    void UpdateTicketInfo();

    void OnClick_GuildBattleTicketInfo();
    void OnClick_GuildBattleTicketLog();
    void OnClick_Help();
    void OnClick_Ranking();
    void OnClick_Reward();
    void OnClick_BattleLog();
    void OnClick_BattleFormation();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

protected:
    void OnAttached() override;
    void FixedUpdate() override;

private:
    bool followScreen_ = false;
    void MakeMissingParts();
    void Open(eMessageBoxType window);
};
