#pragma once
// The PvP season reward table of one ladder, as the server's reward data gives it; a drop-down picks the
// ladder. The rewards themselves come by mail after the season.
#include <array>

#include "battlemenu/SeasonRewardWindow.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/PvPRecords.h"
#include "server/WireEnums.h"

class PvPReward : public SeasonRewardWindow {
public:
    ItemWindowParts::List list;
    ePvPType pvpType = ePvPType::Season;

    void Show() override;
    void ShowPvPRewardData(ePvPType pvpType);
    void AddItem() override;

    static void RegisterTemplate();  // the window and its row "PvPRewardItem"

private:
    ItemWindowParts::List& Rows() override { return list; }
};

class PvPRewardItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "PvPRewardItem";

    engine::Ref<widgets::Label> ranking;
    std::array<engine::Ref<widgets::Sprite>, 2> icon;
    std::array<engine::Ref<widgets::Label>, 2> title;
    PvPRewardAsset reward;

    void Init(const PvPRewardAsset& reward);
};
