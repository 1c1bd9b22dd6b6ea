#pragma once
// The season reward table of one guild battle kind as the server published it; a drop-down picks the kind.
// Every opening starts on the representative-hero table. The rewards come by mail after the season.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/GuildRecords.h"
#include "server/WireEnums.h"
#include "ui/iWindowShow.h"

class SelectUI;

class GuildBattleReward : public engine::Behaviour, public iWindowShow<> {
public:
    static constexpr int LIST_WIDTH = 263;
    static constexpr float ROWS_DELAY = 0.1f;

    engine::Ref<engine::GameObject> topPanel;
    engine::Ref<widgets::Label> title, currentPvPReward, info;
    ItemWindowParts::List grid;
    engine::Ref<SelectUI> selectPvPType;
    eGuildBattleType battleType = eGuildBattleType::RepresentativeHero;

    void Show() override;
    void ShowPvPRewardData(eGuildBattleType battleType);
    void OnClick_SelectPvP();
    void AddItem();

    static void RegisterTemplate();  // the window and its row "GuildBattleRewardItem"

private:
    bool builtRows = false;  // the drop-down's rows are made once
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
