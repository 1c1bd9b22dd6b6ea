#pragma once
// The ranking window: one page of the stage-clear ranking or of a PvP ladder's ranking in one of its
// seasons, the player's own row first and tinted. A drop-down picks the ranking (remembered per main server
// and account), a second one the season, two buttons page. Rows open the player's profile.
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "itemui/ItemWindowParts.h"
#include "server/PvPRecords.h"
#include "server/WireEnums.h"
#include "server/iWWWResult.h"
#include "ui/iWindowShow.h"

class SelectUI;

class Ranking : public engine::Behaviour, public iWindowShow<>, public iWWWResult {
public:
    static constexpr int STAGE_CLEAR_SLOT = 8;  // the own ranking record's entry of the stage-clear ranking
    static constexpr int NOT_RANKED = 9999;
    static constexpr int EARLIER_SEASONS = 5;  // offered besides the current one
    static constexpr int PVP_LIST_WIDTH = 196, SEASON_LIST_WIDTH = 185;

    ItemWindowParts::List list;
    engine::Ref<engine::GameObject> topMenu;
    engine::Ref<widgets::Label> title, pvpTypeLabel, pvpSeasonLabel, prevLabel, nextLabel, info;
    engine::Ref<widgets::Button> prevButton, nextButton, selectSeasonButton;
    engine::Ref<SelectUI> selectPvP, selectSeason;
    int currentPage = 0;
    RankingDataClass rankingData;  // the last reply
    bool requested = false;        // a request is under way; others are ignored until it ends
    ePvPType currentPvPType = ePvPType::Normal;
    int currentSeason = 0;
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
    void OnClick_Prev();
    void OnClick_Next();

    bool IsStageRanking() const;  // the ranking drop-down's selected position is 0

    static void RegisterTemplate();  // "Prefabs/MessageBox/Ranking" and its row "RankingItem"

private:
    engine::Routine coGetStageRankingData(int page);
    engine::Routine coGetData(ePvPType pvpType, int page);
    void StartRequest(bool stage, ePvPType pvpType, int page);
    void AddItem();
    void ShowEmpty();
    bool builtRows = false;  // the ranking drop-down's rows are made once per run
};
