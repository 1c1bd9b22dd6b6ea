#pragma once
// The player's own guild from four sides: the battle record with the standing in each guild battle kind,
// the members' attendance, the experience log and the reward page. Each tab asks for its data on its
// first visit after the window opens.
#include <array>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "server/GuildRecords.h"
#include "server/iWWWResult.h"
#include "ui/iWindowShow.h"

class CurrentPvPInfo;
class UserGuildData;

class Guildlnfo : public engine::Behaviour, public iWindowShow<>, public iWWWResult {
public:
    static constexpr int TAB_COUNT = 4;

    std::array<ItemWindowParts::List, 3> list;  // tabs 1 to 3
    engine::Ref<widgets::Label> title;
    std::array<engine::Ref<widgets::Label>, TAB_COUNT> tabLabel;
    std::array<engine::Ref<widgets::Sprite>, TAB_COUNT> tabBorder;
    std::array<engine::Ref<engine::GameObject>, TAB_COUNT> tabMenu;
    engine::Ref<widgets::Label> battleRecord;
    std::array<engine::Ref<CurrentPvPInfo>, 4> currentBattleInfo;  // by eGuildBattleType
    int currentTabIndex = 0;
    UserGuildData* guildData = nullptr;
    std::optional<GuildCurrentBattleInfoClass> guildCurrentBattleInfo;
    std::optional<GuildAttendanceInfoClass> guildAttendanceInfo;
    std::optional<GuildExperienceLogDataClass> logList;
    std::array<bool, TAB_COUNT> inited{};

    void Show() override;
    void ShowTab(int tabIndex, bool loadData);
    void OnClick_Tab(int tabIndex);
    void AddItem();
    std::string GetBattleRecord() const;
    int GetWinRate() const;
    void ResetView();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    static void RegisterTemplate();
};
