// The guild hub's main and info tabs, the research ranking and log windows and the research notice.
#include "core/MainMenu.h"
#include "core/UtilTime.h"
#include "engine/Settings.h"
#include "guild/CompleteResearchUI.h"
#include "guild/GuildChatItem.h"
#include "guild/GuildMenuInfo.h"
#include "guild/GuildMenuMain.h"
#include "guild/GuildMenuResearch.h"
#include "guild/GuildResearchRanking.h"
#include "guild/GuildWindowsFixture.h"
#include "guild/UserGuildData.h"
#include "guild/UserResearchLog.h"
#include "server/TimeManager.h"
#include "social/chat/GuildChatManager.h"
#include "widgets/Button.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapUI.h"

namespace {

using GuildHubTest = GuildWindowsTest;

// Builds count lines with consecutive chat numbers, the last being first + count - 1. These
// numbers are what the chat tab uses to tell new lines from ones it already shows.
std::vector<ChatInfo> Lines(int first, int count) {
    std::vector<ChatInfo> lines;
    for (int i = 0; i < count; ++i) {
        ChatInfo c;
        c.chatNo = first + i;
        c.userNo = 78;
        c.userNickname = "Second";
        c.message = "line " + std::to_string(first + i);
        lines.push_back(c);
    }
    return lines;
}

TEST_F(GuildHubTest, TheChatFollowsItsGuildAndStartsAfreshInAnother) {
    WorldMapGuild::Show(0);
    GuildMenuMain* main = WorldMapGuild::Live()->guildMenuMain.get();
    ASSERT_TRUE(main->IsShow());
    EXPECT_TRUE(GuildMenuMain::IsShowAny());
    EXPECT_FALSE(TimeManager::Instance()->CanOpenSyncToServerWindow()) << "the player may be typing";
    EXPECT_EQ(Text(main->guildLevel), "Lv 1");
    EXPECT_EQ(Text(main->guildName), "Knights");
    GuildChatManager* chat = GuildChatManager::Instance();
    ASSERT_TRUE(chat->guildMain) << "the tab registered with the guild chat";

    chat->chatList = Lines(50, 3);
    chat->guildMain();
    EXPECT_EQ(main->addedChatLastNo, 52);
    chat->guildMain();
    EXPECT_EQ(main->ChatRowCount(), 3) << "a line is never added twice";
    auto* first = main->chat.GridObject()->children()[0]->GetComponent<GuildChatItem>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->message->text(), "Second: line 50");
    EXPECT_EQ(main->chat.panel->gameObject()->transform().localPosition().y, 0.0f) << "three lines fit";
    chat->chatList = Lines(50, 10);
    chat->guildMain();
    EXPECT_EQ(main->addedChatLastNo, 59);
    EXPECT_FLOAT_EQ(main->chat.panel->gameObject()->transform().localPosition().y, 390.6f);

    // Another guild: its first lines count from 1 and are not taken for lines already shown.
    guild().guildNo = 4;
    chat->chatList = Lines(1, 2);
    chat->guildMain();
    EXPECT_EQ(main->addedChatLastNo, 2);
    // The row count is read only after a moment, which gives the old guild's rows time to go.
    Seconds(0.1);
    EXPECT_EQ(main->ChatRowCount(), 2) << "the other guild's rows are gone";

    // The guild message shows without its codes; none hides the notice.
    guild().guildMessage = "[ff0000]Meet[-] at 9";
    // Nothing is called after the message changes; the tab picks the new text up by itself while
    // time passes.
    Seconds(0.1);
    EXPECT_EQ(Text(main->guildNotice), "Meet at 9");
    EXPECT_TRUE(main->guildNoticeContainer->activeSelf());
    guild().guildMessage = "";
    Seconds(0.1);
    EXPECT_FALSE(main->guildNoticeContainer->activeSelf());

    // Leaving the main tab lifts the block on the sync window that was checked at the start.
    WorldMapGuild::Live()->ShowTab(1);
    EXPECT_FALSE(GuildMenuMain::IsShowAny());
    EXPECT_TRUE(TimeManager::Instance()->CanOpenSyncToServerWindow()) << "the sync window may open again";
}

TEST_F(GuildHubTest, TheInfoTabBuildsItsLevelRowsOncePerGuild) {
    // This is far beyond what the top level needs. At level 15 the bar stays at 0 and the text
    // reads 0%, whatever experience is left over.
    guild().guildExperience = 9999999;  // level 15
    WorldMapGuild::Show(1);
    GuildMenuInfo* info = WorldMapGuild::Live()->guildMenuInfo.get();
    Seconds(0.2);
    EXPECT_EQ(Text(info->guildLevel), "Lv 15");
    EXPECT_EQ(Text(info->guildExp), "0/26192(0%)");
    EXPECT_EQ(info->expBar->fillAmount(), 0.0f);
    // builtRows counts how often the list was built, not how many rows it has.
    EXPECT_EQ(info->builtRows, 1);
    WorldMapGuild::Live()->ShowTab(0);
    WorldMapGuild::Live()->ShowTab(1);
    Seconds(0.2);
    EXPECT_EQ(info->builtRows, 1) << "the same guild keeps its rows";
    // The change is noticed when the info tab is shown again, so the test switches away and back
    // before it expects a second build.
    guild().guildNo = 9;
    WorldMapGuild::Live()->ShowTab(0);
    WorldMapGuild::Live()->ShowTab(1);
    Seconds(0.2);
    EXPECT_EQ(info->builtRows, 2);
}

TEST_F(GuildHubTest, TheResearchRankingAndARunsLog) {
    guild().guildMemerList[0].totalResearchTime = 5;   // index 77
    guild().guildMemerList[1].totalResearchTime = 9;   // index 78
    guild().guildMemerList[2].totalResearchTime = 5;   // index 79
    // Me and Third are tied at 5, and this lower index puts Third ahead of Me. Second leads with
    // 9.
    guild().guildMemerList[2].index = 1;               // joined first
    stack->Show(nullptr, eMessageBoxType::GuildResearchRanking);
    Seconds(0.2);
    auto* ranking = stack->GetPopupObject(eMessageBoxType::GuildResearchRanking)->GetComponent<GuildResearchRanking>();
    ASSERT_EQ(ranking->rows.size(), 3u);
    EXPECT_EQ(Text(ranking->title), "길드원 연구 랭킹");
    const char* order[] = {"Second", "Third", "Me"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Text(ranking->rows[i]->nickname), order[i]);
        // The rank is simply the position, so the two tied members get 2 and 3 and do not share a
        // place.
        EXPECT_EQ(Text(ranking->rows[i]->rank), std::to_string(i + 1));
    }
    stack->CloseMessageBox(eMessageBoxResult::Close);
    // The closing window gets time to finish before the next one is opened.
    Seconds(0.5);

    // The log window receives a pointer to this entry, so the entry has to stay in place while the
    // window is open.
    UserGuildUserResearchInfo& line = user->userGuildData.userResearchList[0];
    // The first log's time has already passed, so its row reads as completed. The second ends
    // 5,401 s from now; less the one second, 5,400 s gives 1 hour 30 minutes.
    line.logList = {UserGuildResearchUserLogInfoClass{78, "Second", 2, 0, "", "2024-03-10 11:59:59"},
                    UserGuildResearchUserLogInfoClass{79, "Third", 3, 0, "", Util::GetAddTime(int64_t{5401})}};  // 1 h 30 min on, and the second the window takes
    stack->Show(nullptr, eMessageBoxType::UserResearchLog, &line);
    Seconds(0.2);
    auto* log = stack->GetPopupObject(eMessageBoxType::UserResearchLog)->GetComponent<UserResearchLog>();
    ASSERT_EQ(log->rows.size(), 2u);
    EXPECT_EQ(Text(log->rows[0]->info), "연구 완료(접속 필요)");
    EXPECT_EQ(Text(log->rows[1]->info), "연구 중(연구 완료 남은 시간: 1시 30분)");
}

TEST_F(GuildHubTest, TheResearchNoticeWaitsForTheMissionsAndItsTouchOpensTheMemberResearch) {
    CompleteResearchUI::Build(root);
    // As long as a mission is current, Show() must do nothing. With the mission at Max none is
    // left and the same call brings up the notice.
    testsupport::SetCurrentMission(eMissionID::QuestOpen);
    CompleteResearchUI::Show();
    EXPECT_FALSE(CompleteResearchUI::IsShow()) << "a beginner mission is left";
    testsupport::SetCurrentMission(eMissionID::Max);
    CompleteResearchUI::Show();
    ASSERT_TRUE(CompleteResearchUI::IsShow());
    EXPECT_EQ(CompleteResearchUI::Live()->title->text(), "길드 연구를 완료했습니다.");

    // The touch leads from the world map into the guild hub, so the map, its UI and the main menu
    // are set up first.
    WorldMapUI::Create(root);
    MainMenu::Instance()->Init();
    WorldMap::SetShow(true);
    // The remembered research tab is set to 0 on purpose. Landing on tab 1 below then proves that
    // the notice chose it and that it did not come from the setting.
    engine::Settings::SetInt(std::to_string(DataManager::settedMainServer) + "GuildMenuResearchTab", 0);
    CompleteResearchUI::Live()->OnClick_Notice();
    EXPECT_FALSE(CompleteResearchUI::IsShow());
    EXPECT_TRUE(WorldMapGuild::IsShow());
    EXPECT_EQ(WorldMapGuild::CurrentTab(), 2);
    Seconds(0.2);
    EXPECT_EQ(WorldMapGuild::Live()->guildMenuResearch->currentTabIndex, 1) << "the member research";
    WorldMapGuild::Hide();
    EXPECT_FALSE(WorldMapGuild::IsShow());
    // Hiding the guild hub must bring the player back to the world map, not to an empty screen.
    EXPECT_TRUE(WorldMap::IsShow());
}

}  // namespace
