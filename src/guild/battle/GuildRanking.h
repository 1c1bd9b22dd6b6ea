#pragma once
// The server's guild ranking of one guild battle kind and one season, page by page, the player's own guild
// first and tinted. A drop-down picks the kind (remembered on the phone), a second one the season for a
// kind with earlier seasons, two buttons page.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "guild/UserGuildInfo.h"
#include "itemui/ItemWindowParts.h"
#include "server/GuildRecords.h"
#include "server/WireEnums.h"
#include "server/iWWWResult.h"
#include "ui/iWindowShow.h"

class SelectUI;

class GuildRanking : public engine::Behaviour, public iWindowShow<>, public iWWWResult {
public:
    static constexpr const char* KEY = "GuildRankingPvPType";  // the last kind shown, for the whole phone
    static constexpr int NOT_RANKED = 9999;
    static constexpr int EARLIER_SEASONS = 5;  // offered besides the current one
    static constexpr int TYPE_LIST_WIDTH = 196, SEASON_LIST_WIDTH = 185;

    ItemWindowParts::List panel;  // panel, grid and spring of the list
    engine::Ref<widgets::Label> title, pvpTypeLabel, pvpSeasonLabel, prevLabel, nextLabel, info;
    engine::Ref<widgets::Button> prevButton, nextButton, selectSeasonButton;
    engine::Ref<SelectUI> selectType, selectSeason;
    engine::Ref<engine::GameObject> topMeu;  // the drop-downs' panel
    int currentPage = 0;
    GuildRankingDataClass rankingData;  // the last reply
    bool requested = false;             // a load is under way; others are ignored until it ends
    eGuildBattleType currentBattleType = eGuildBattleType::Normal;
    engine::RoutineHandle ieGetData;
    int currentSeason = 0;
    UserGuildInfo guildInfo;  // the player's guild as the window opened

    void Show() override;
    void GetData(eGuildBattleType type, int page);
    void ShowRanking(eGuildBattleType type);  // the kind drop-down's pick
    void ShowRanking(int season);             // the season drop-down's pick
    void OnClick_SeleceBattleType();
    void OnClick_SeleceSeason();
    void OnClick_Prev();
    void OnClick_Next();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    static void RegisterTemplate();  // the window and its row "GuildRankingItem"

private:
    engine::Routine coGetData(eGuildBattleType type, int page);
    void AddItem();
    void ShowEmpty();
    bool builtRows = false;  // the kind drop-down's rows are made once per run
};
