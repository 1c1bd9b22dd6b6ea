#pragma once
// Any guild at a glance: its mark, name, level and experience, and four tabs (the level bonuses with the
// members standing as hero figures, the member list, the master research and the member research). The
// player's own guild is filled from the player's guild data; any other guild is asked of the server.
// Opening another guild first clears the header, so a failed request never shows the last guild's name.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "guild/UserGuildMasterResearchInfo.h"
#include "guild/UserGuildUserResearchInfo.h"
#include "guild/iGuildHeroSpots.h"
#include "itemui/ItemWindowParts.h"
#include "server/GuildRecords.h"
#include "server/iWWWResult.h"
#include "ui/iWindowShow.h"

class UserGuildData;

class GuildDetailInfo : public engine::Behaviour, public iWindowShow<int>, public iWWWResult {
public:
    static constexpr int TAB_COUNT = 4;
    static constexpr float ROWS_DELAY = 0.1f;

    // The guild area's second set of figures; none until the area has built it.
    static inline std::function<iGuildHeroSpots*()> heroSpots;

    std::array<ItemWindowParts::List, TAB_COUNT> list;  // panel, grid and spring of each tab
    engine::Ref<engine::GameObject> namePanel;          // the figures' name plates
    engine::Ref<widgets::Label> title;
    std::array<engine::Ref<widgets::Label>, TAB_COUNT> tabLabel;
    std::array<engine::Ref<widgets::Sprite>, TAB_COUNT> tabBorder;
    std::array<engine::Ref<engine::GameObject>, TAB_COUNT> tabMenu;
    engine::Ref<widgets::Sprite> guildIcon;
    engine::Ref<widgets::Label> guildLevel, guildName;
    engine::Ref<widgets::Sprite> guildExpProgress;
    engine::Ref<engine::GameObject> excludeContainer;  // the figures, hidden under a profile window
    int currentTabIndex = 0;
    UserGuildData* guildData = nullptr;               // the own guild is shown
    std::optional<GuildDetailInfoClass> guildDetailData;  // another guild's details
    std::array<bool, TAB_COUNT> inited{};
    // Another guild's research entries, shown by the research rows until the window opens again.
    std::vector<UserGuildMasterResearchInfo> otherMasterResearch;
    std::vector<UserGuildUserResearchInfo> otherUserResearch;

    void Show(int guildNo) override;
    void Show();  // the own guild
    void ShowTab(int tabIndex, bool loadData);
    void OnClick_Tab(int tabIndex);
    void AddItem();
    void AddGuildLevelInfoItem();
    void AddGuildMemberItem();
    void AddGuildMasterResearch();
    void AddGuildUserResearch();
    void UpdateGuildMember();
    void ResetView();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;

    static void RegisterTemplate();

protected:
    void Update() override;       // the figures hide under a profile window
    void FixedUpdate() override;  // tab 0 likewise

private:
    void Prepare();  // panel depths, built flags, title and tab texts
    void SetHeader(int mark, const std::string& name, int level, float progress);
    void ClearHeader();
    // The shown guild's members, master and elite squad.
    const std::vector<GuildUserInfo>* Members() const;
    int MasterNo() const;
    const std::vector<int>* EliteSquad() const;
    bool CloseWithoutSpots();  // true when the area has no second set: error toast, closed
};
