#pragma once
// The server's guild ranking of one guild battle kind and one season, page by page, the player's own guild
// first and tinted. A drop-down picks the kind (remembered on the phone), a second one the season for a
// kind with earlier seasons, two buttons page.
#include "battlemenu/RankingWindow.h"
#include "guild/UserGuildInfo.h"
#include "server/GuildRecords.h"

class GuildRanking : public RankingWindow {
public:
    static constexpr const char* KEY = "GuildRankingPvPType";  // the last kind shown, for the whole phone
    static constexpr int TYPE_LIST_WIDTH = 196;

    ItemWindowParts::List panel;  // panel, grid and spring of the list
    engine::Ref<SelectUI> selectType;
    engine::Ref<engine::GameObject> topMeu;  // the drop-downs' panel
    GuildRankingDataClass rankingData;       // the last reply
    eGuildBattleType currentBattleType = eGuildBattleType::Normal;
    engine::RoutineHandle ieGetData;
    UserGuildInfo guildInfo;  // the player's guild as the window opened

    void Show() override;
    void GetData(eGuildBattleType type, int page);
    void ShowRanking(eGuildBattleType type);  // the kind drop-down's pick
    void ShowRanking(int season);             // the season drop-down's pick
    void OnClick_SeleceBattleType();
    void OnClick_SeleceSeason();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    static void RegisterTemplate();  // the window and its row "GuildRankingItem"

private:
    ItemWindowParts::List& Rows() override { return panel; }
    engine::GameObject* TopMenu() const override { return topMeu.get(); }
    void GetPage(int page) override { GetData(currentBattleType, page); }
    engine::Routine coGetData(eGuildBattleType type, int page);
    void AddItem() override;
    bool builtRows = false;  // the kind drop-down's rows are made once per run
};
