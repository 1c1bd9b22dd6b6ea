#pragma once
// The ranking window: one page of the stage-clear ranking or of a PvP ladder's ranking in one of its
// seasons, the player's own row first and tinted. A drop-down picks the ranking (remembered per main server
// and account), a second one the season, two buttons page. Rows open the player's profile.
#include <string>

#include "battlemenu/RankingWindow.h"
#include "server/PvPRecords.h"

class Ranking : public RankingWindow {
public:
    static constexpr int STAGE_CLEAR_SLOT = 8;  // the own ranking record's entry of the stage-clear ranking
    static constexpr int PVP_LIST_WIDTH = 196;

    ItemWindowParts::List list;
    engine::Ref<engine::GameObject> topMenu;
    engine::Ref<SelectUI> selectPvP;
    RankingDataClass rankingData;  // the last reply
    ePvPType currentPvPType = ePvPType::Normal;
    engine::RoutineHandle ieRequest;

    void Show() override;
    static std::string GetKey();  // "{main server}{user id}RankingPvPType"
    // The ladder a stored drop-down position stands for (positions 2..7 by the drop-down's order, else Normal).
    static ePvPType GetPvPTypeByIndex(int index);
    void GetStageRankingData(int page);
    void GetData(ePvPType pvpType, int page);
    void ShowStageClearRanking();
    void ShowRanking(ePvPType pvpType);
    void ShowRanking(int season);
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    void OnClick_SelecePvPType();
    void OnClick_SelecePvPSeason();

    bool IsStageRanking() const;  // the ranking drop-down's selected position is 0

    static void RegisterTemplate();  // "Prefabs/MessageBox/Ranking" and its row "RankingItem"

private:
    ItemWindowParts::List& Rows() override { return list; }
    engine::GameObject* TopMenu() const override { return topMenu.get(); }
    void GetPage(int page) override;
    engine::Routine coGetStageRankingData(int page);
    engine::Routine coGetData(ePvPType pvpType, int page);
    void StartRequest(bool stage, ePvPType pvpType, int page);
    void AddItem() override;
    bool builtRows = false;  // the ranking drop-down's rows are made once per run
};
