#pragma once
// The PvP season reward table of one ladder, as the server's reward data gives it; a drop-down picks the
// ladder. The rewards themselves come by mail after the season.
#include <array>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/PvPRecords.h"
#include "server/WireEnums.h"
#include "ui/iWindowShow.h"

class SelectUI;

class PvPReward : public engine::Behaviour, public iWindowShow<> {
public:
    static constexpr int LIST_WIDTH = 263;
    static constexpr float ROWS_DELAY = 0.1f;

    engine::Ref<engine::GameObject> topPanel;
    engine::Ref<widgets::Label> title, currentPvPReward, info;
    ItemWindowParts::List list;
    engine::Ref<SelectUI> selectPvPType;
    ePvPType pvpType = ePvPType::Season;

    void Show() override;
    void ShowPvPRewardData(ePvPType pvpType);
    void OnClick_SelectPvP();
    void AddItem();

    static void RegisterTemplate();  // the window and its row "PvPRewardItem"

private:
    bool builtRows = false;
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
