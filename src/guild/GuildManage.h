#pragma once
// The guild management window: the guild's settings (introduction, message, mark, join mode; the master
// changes them), its members (each may leave; the master expels and hands the master role over) and the
// pending join requests (the master decides). The buttons follow the player's rank; the server decides.
#include <array>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "guild/GuildMarkItem.h"
#include "itemui/ItemWindowParts.h"
#include "server/GuildRecords.h"
#include "server/GuildRequests.h"
#include "server/iWWWResult.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"
#include "widgets/Layout.h"

namespace widgets {
class TextInput;
}
class GuildMemberItem;
class GuildMemberJoinItem;

class GuildManage : public engine::Behaviour, public iMessageBox, public iWWWResult, public iWindowShow<>,
                    public iGuildMarkOwner {
public:
    static constexpr int TAB_COUNT = 3;
    static constexpr int MARK_COUNT = 49;
    static constexpr float LIST_BUILD_DELAY = 0.1f;
    static constexpr int FONT_SIZE = 16;
    static constexpr float MIN_WELCOME_WIDTH = 20, MAX_WELCOME_WIDTH = 300;

    std::array<ItemWindowParts::List, TAB_COUNT> panel;  // panel and grid per tab
    engine::Ref<widgets::Label> title;
    std::array<engine::Ref<widgets::Label>, TAB_COUNT> tabLabel;
    std::array<engine::Ref<widgets::Sprite>, TAB_COUNT> tabBorder;
    std::array<engine::Ref<engine::GameObject>, TAB_COUNT> menu;
    engine::Ref<widgets::Label> guildWelcome;
    engine::Ref<widgets::TextInput> guildWelcomeInput;
    engine::Ref<widgets::Label> guildWelcomeLabel;
    engine::Ref<widgets::Label> guildMessage;
    engine::Ref<widgets::TextInput> guildMessageInput;
    engine::Ref<widgets::Label> guildMessageLabel;
    engine::Ref<widgets::Label> guildMark, guildJoinType;
    engine::Ref<widgets::Toggle> toggleAuto;
    engine::Ref<widgets::Label> guildJoinType1Label;
    engine::Ref<widgets::Toggle> toggleManual;
    engine::Ref<widgets::Label> guildJoinType2Label;
    engine::Ref<widgets::Label> guildChangeLabel;
    engine::Ref<widgets::Button> guildChangeFrame;
    engine::Ref<widgets::Label> infoNoRequestJoinList;
    std::vector<engine::Ref<GuildMarkItem>> iconList;
    RequestChangeGuildClass requestChangeGuild;
    std::optional<GuildRequestJoinListClass> joinList;
    int currentTabIndex = -1;

    static void RegisterTemplate();  // the window and its rows
    void Show() override;
    void ShowTab(int tabIndex);
    void OnClick_Tab1() { OnClick_Tab(0); }
    void OnClick_Tab2() { OnClick_Tab(1); }
    void OnClick_Tab3() { OnClick_Tab(2); }
    void AddGuildMarkItem();
    void SetSelectIcon(GuildMarkItem* item) override;
    int GetSelectedIndex() const;
    void AddGuildMember();
    void AddGuildJoinMember();
    void RefreshGuildMember();
    void ResetView();
    void OnClick_Change();
    void OnResult(eServerAPIType apiType, eServerResult result, const std::any& data) override;
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    std::vector<GuildMemberItem*> MemberRows() const;
    std::vector<GuildMemberJoinItem*> JoinRows() const;

private:
    void OnClick_Tab(int tabIndex);
    void Build();
    void LayOut();  // the parts the template makes
    std::vector<engine::Ref<GuildMemberItem>> memberRows_;
    std::vector<engine::Ref<GuildMemberJoinItem>> joinRows_;
};
