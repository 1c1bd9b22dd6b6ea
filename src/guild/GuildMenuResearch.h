#pragma once
// The guild area's research tab: the guild-master researches (opened and levelled by the master for
// guild points) and the member researches (started and aborted by every member), one list each under
// two tabs. The open tab is remembered per main server.
#include <array>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iMessageBox.h"

class GuildResearchMasterItem;
class GuildResearchUserItem;

class GuildMenuResearch : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TAB_KEY = "GuildMenuResearchTab";  // after the main server's number
    static constexpr float LIST_BUILD_DELAY = 0.1f;
    static constexpr int MASTER_TAB = 0, USER_TAB = 1;

    std::array<ItemWindowParts::List, 2> list;
    std::array<engine::Ref<widgets::Label>, 2> tabLabel;
    std::array<engine::Ref<widgets::Sprite>, 2> tabBorder;
    std::array<engine::Ref<engine::GameObject>, 2> menu;
    engine::Ref<engine::GameObject> guildPointFrame;
    engine::Ref<widgets::Label> guildPoint;

    int currentTabIndex = -1;
    std::vector<engine::Ref<GuildResearchMasterItem>> masterList;
    std::vector<engine::Ref<GuildResearchUserItem>> userList;

    static std::string TabKey();
    void Show();
    void SetShow(bool active);
    void ShowTab(int tabIndex);
    void OnClick_Tab(int tabIndex);
    void SetMasterEnable(bool enable);
    void SetUserEnable(bool enable);
    void UpdateGuildPoint();
    void AddMasterItems();
    void AddUserItems();
    void OnClick_GuildPointLog();
    void OnClick_GuildPointInfo();
    void OnClick_Ranking();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

protected:
    void OnAttached() override { MakeMissingParts(); }
    void FixedUpdate() override;

private:
    void MakeMissingParts();
    bool followScreen_ = false;
};
