#pragma once
// The season reward table of one guild battle kind as the server published it; a drop-down picks the kind.
// Every opening starts on the representative-hero table. The rewards come by mail after the season.
#include "battlemenu/SeasonRewardWindow.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/GuildRecords.h"
#include "server/WireEnums.h"

class GuildBattleReward : public SeasonRewardWindow {
public:
    ItemWindowParts::List grid;
    eGuildBattleType battleType = eGuildBattleType::RepresentativeHero;

    void Show() override;
    void ShowPvPRewardData(eGuildBattleType battleType);
    void AddItem() override;

    static void RegisterTemplate();  // the window and its row "GuildBattleRewardItem"

private:
    ItemWindowParts::List& Rows() override { return grid; }
};

// One tier of the table: its ranking range, the guild points and the first reward of the tier.
class GuildBattleRewardItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildBattleRewardItem";

    engine::Ref<widgets::Label> ranking, guildPoint, assetAmount;
    engine::Ref<widgets::Sprite> assetIcon;
    GuildBattleRewardAsset reward;

    void Init(const GuildBattleRewardAsset& reward);
};
