// The guild hub between two devices on main server 99 of the current edition, through the game's own
// buttons: PlayerA founds "Knights" (mark 1, approval joining) and the hub reads "Lv 1"; PlayerB asks to
// join; PlayerA accepts on the management window's request tab; after PlayerB's next guild refresh both
// hubs show two figures and PlayerB's "hi" reaches PlayerA's hub; PlayerA's name plate picks the
// representative hero and the figure plays it; PlayerB starts a member research, leaves, and the guild
// list refuses its next join for 10 hours.
#include "DevSql.h"
#include "codec/Enum.h"
#include "core/GameOption.h"
#include "core/MainMenu.h"
#include "e2e/GuildRoadFixture.h"
#include "engine/Keyboard.h"
#include "guild/CreateGuild.h"
#include "guild/GuildChatItem.h"
#include "guild/GuildList.h"
#include "guild/GuildManage.h"
#include "guild/GuildMemberItem.h"
#include "guild/GuildMemberJoinItem.h"
#include "guild/GuildMenuInfo.h"
#include "guild/GuildMenuMain.h"
#include "guild/GuildMenuResearch.h"
#include "guild/GuildResearchUserItem.h"
#include "guild/HeroName.h"
#include "guild/SearchGuild.h"
#include "guild/WorldMapGuild.h"
#include "guild/WorldMapHero.h"
#include "heroes/ChangeRepresentationHero.h"
#include "heroes/ChangeRepresentationHeroItem.h"
#include "ui/MessageBoxManager.h"
#include "ui/SimpleConfirm.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Finger.h"
#include "widgets/Label.h"
#include "widgets/TextInput.h"
#include "worldmap/WorldMapUI.h"

namespace {

using widgets::Finger;

// Plays one guild's life as alternating launches of the devices "a" and "b", so what one player
// does reaches the other only through the server. The helpers read the live hub through Area(), so
// the hub must have been entered, by founding or by the guild button, before they are used. The
// test looks windows, rows and figures up again after each launch instead of carrying pointers
// over; only plain numbers such as aNo, bNo and guildNo live on. Results are checked on screen, in
// the player's own data and, through Stored, in the server's tables.
class GuildHubRoad : public GuildRoadFixture {
protected:
    // A launch of that device, past its guild record's first reply.
    void LaunchAs(const std::string& who, const std::string& nickname) {
        // The qualified name matters: this method hides the fixture's one, and a plain LaunchAs
        // here would call itself without end.
        GuildRoadFixture::LaunchAs(who, nickname);
        AwaitGuildRecord();
        // A failed ASSERT leaves only this helper, not the test that called it, and it compiles
        // here only because the method returns void.
        ASSERT_TRUE(run->Play(0.5));
    }
    static WorldMapGuild* Area() { return WorldMapGuild::Live(); }
    // Tabs count from 0: 1 holds the info menu and 2 the research menu. A negative tab would turn
    // into a huge index through the cast.
    void TapTab(int tab) { Touch(Area()->tabButton[static_cast<size_t>(tab)]); }
    // A missing parent is passed on as a null target instead of being dereferenced; the child's
    // name doubles as the label of the touch.
    void Tap(engine::GameObject* parent, const char* child) { Touch(parent ? parent->FindChild(child) : nullptr, child); }
    // The spot list can also hold figures that are not shown, so its size would not do as the
    // count.
    static int FiguresShown() {
        int n = 0;
        for (const WorldMapHero* h : WorldMapGuild::GetMemberSpotList()) n += h->IsShown() ? 1 : 0;
        return n;
    }
    // Gives null when no shown figure belongs to that user, so callers check before use.
    static WorldMapHero* FigureOf(int userNo) {
        for (WorldMapHero* h : WorldMapGuild::GetMemberSpotList())
            if (h->IsShown() && h->userInfo.userNo == userNo) return h;
        return nullptr;
    }
    // Texts in the grid's child order, which lets the test read the latest line with back().
    // Without the main menu or its grid the result is empty, and rows already being destroyed are
    // skipped because they still hang under the grid.
    static std::vector<std::string> ChatLines() {
        std::vector<std::string> lines;
        const GuildMenuMain* main = Area()->guildMenuMain.get();
        if (const engine::GameObject* grid = main ? main->chat.GridObject() : nullptr)
            for (engine::GameObject* row : grid->children())
                if (const auto* line = row->GetComponent<GuildChatItem>(); line && !row->IsBeingDestroyed())
                    lines.push_back(line->message->text());
        return lines;
    }
    // The info tab's management button, then the window's tab.
    GuildManage* OpenManagement(int tab) {
        TapTab(1);
        Tap(Area()->guildMenuInfo->gameObject(), "GuildManage");
        GuildManage* w = Shown<GuildManage>(eMessageBoxType::GuildManage);
        if (!w) return nullptr;
        // The parameter counts from 0 but the window's objects from 1: tab 2, the requests, is
        // "Tab3", and tab 1, the members, is "Tab2". Tab 0 touches nothing and keeps the tab the
        // window opened with.
        if (tab > 0) Touch(Finger::Find("UI Root/MessageBoxManager/GuildManage/Body/Tab" + std::to_string(tab + 1)), "tab");
        return w;
    }
};

TEST_F(GuildHubRoad, KnightsFromFoundingToAMembersLeave) {
    wallLimitSeconds = 120;
    // ---- PlayerA founds Knights
    LaunchAs("a", "PlayerA");
    ASSERT_EQ(DataManager::settedMainServer, 99);
    const int aNo = user()->GetUserNo();
    // UpdateAsset takes a change, not a new total: with 120 jewels held it gets 2880. Exactly 3000
    // makes the check for 0 after the founding prove the full price was paid.
    data()->UpdateAsset(eAssetType::Jewel, 3000 - data()->GetAssetAmount(eAssetType::Jewel));
    GuildList* list = OpenGuildList();
    ASSERT_NE(list, nullptr);
    Touch(list->createButton);
    CreateGuild* create = Shown<CreateGuild>(eMessageBoxType::CreateGuild);
    ASSERT_NE(create, nullptr);
    // The marks must all be there before iconList[0] is indexed below.
    ASSERT_TRUE(PlayUntil([&] { return create->iconList.size() == 49; }, 2));
    create->guildNameInput->SetValue("Knights");
    create->guildWelcomeInput->SetValue("Knights of the round table");
    Touch(create->iconList[0]->gameObject()->FindChild("Icon"), "the first mark");
    // Without approval joining PlayerB would become a member at once and no request would reach
    // the management window.
    Touch(create->toggleManual->gameObject(), "approval joining");
    Touch(create->buttonFrame);
    // Polled in steps of 0.05 because the toast is only up briefly before the guild area takes
    // over.
    ASSERT_TRUE(PlayUntil([] { return CenterToast() == "길드 생성을 완료했습니다."; }, 10, 0.05));
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), 0);
    ASSERT_TRUE(PlayUntil([] { return !MessageBoxManager::Instance()->IsActiveMessageBox(); }, 2));
    ASSERT_TRUE(WorldMapGuild::IsShow());
    EXPECT_EQ(Area()->guildMenuMain->guildLevel->text(), "Lv 1");
    EXPECT_EQ(FiguresShown(), 1);
    const int64_t guildNo = user()->userGuildData.guildInfo.guildNo;
    WorldMapGuild::Hide();

    // ---- PlayerB asks to join
    LaunchAs("b", "PlayerB");
    const int bNo = user()->GetUserNo();
    list = OpenGuildList();
    ASSERT_NE(list, nullptr);
    Touch(list->searchButton);
    SearchGuild* search = Shown<SearchGuild>(eMessageBoxType::SearchGuild);
    ASSERT_NE(search, nullptr);
    search->searchInput->SetValue("Knights");
    Touch(search->button);
    // Both conditions are needed: guildData shows that the search was answered, and a single row
    // makes guildList[0] surely the guild searched for.
    ASSERT_TRUE(PlayUntil([&] { return list->guildData.has_value() && list->guildList.size() == 1; }, 10));
    Touch(list->guildList[0]->button);
    ASSERT_TRUE(PlayUntil([] { return CenterToast() == "길드 가입 신청을 완료했습니다."; }, 10));

    // ---- PlayerA accepts on the request tab
    LaunchAs("a", "PlayerA");
    // The guild button leads a member into the area but anyone else to the guild list, so
    // membership is settled first.
    ASSERT_TRUE(user()->userGuildData.IsJoinedGuild());
    TapWorldMapGuildButton();
    ASSERT_TRUE(WorldMapGuild::IsShow()) << "a member's guild button enters the area";
    GuildManage* manage = OpenManagement(2);
    ASSERT_NE(manage, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return manage->JoinRows().size() == 1; }, 10));
    GuildMemberJoinItem* request = manage->JoinRows()[0];
    EXPECT_EQ(request->nickname->text(), "PlayerB");
    Touch(request->buttonAccept);
    // The accepted row is switched off rather than removed from under the pointer, which this wait
    // keeps reading.
    ASSERT_TRUE(PlayUntil([&] { return !request->gameObject()->activeSelf(); }, 10));
    EXPECT_EQ(Stored("SELECT guildNo FROM guild_members WHERE userNo = ?1", bNo), guildNo);

    // ---- PlayerB, after its next guild refresh: two figures; "hi" in the guild chat
    LaunchAs("b", "PlayerB");
    ASSERT_TRUE(user()->userGuildData.IsJoinedGuild());
    TapWorldMapGuildButton();
    ASSERT_TRUE(WorldMapGuild::IsShow());
    EXPECT_EQ(FiguresShown(), 2);
    GuildMenuMain* main = Area()->guildMenuMain.get();
    Tap(main->chatContainer.get(), "Input");
    ASSERT_TRUE(engine::Keyboard::visible());
    engine::Keyboard::Type("hi");
    engine::Keyboard::Submit();
    Tap(main->chatContainer.get(), "Send");
    // The server's count shows that the line arrived, and the cleared sendChat that the hub has
    // finished sending it.
    ASSERT_TRUE(PlayUntil([&] { return server.Count(static_cast<int>(eServerAPIType::RequestGuildChatSend)) == 1 && !main->sendChat; }, 10));
    // The sent line has to come back into the grid with the nickname in front; the empty check
    // guards back().
    ASSERT_TRUE(PlayUntil([] {
        const auto lines = ChatLines();
        return !lines.empty() && lines.back() == "PlayerB: hi";
    }, 15));

    // ---- PlayerA: two figures, the line, the name plate's hero choice
    LaunchAs("a", "PlayerA");
    TapWorldMapGuildButton();
    ASSERT_TRUE(WorldMapGuild::IsShow());
    EXPECT_EQ(FiguresShown(), 2);
    ASSERT_TRUE(PlayUntil([] {
        const auto lines = ChatLines();
        return !lines.empty() && lines.back() == "PlayerB: hi";
    }, 15)) << "PlayerB's line in PlayerA's hub";
    WorldMapHero* mine = FigureOf(aNo);
    ASSERT_NE(mine, nullptr);
    ASSERT_TRUE(mine->heroName->changeRepresentationHeroContainer->activeSelf());
    Touch(mine->heroName->changeRepresentationHeroContainer.get(), "the change button");
    ChangeRepresentationHero* choice = Shown<ChangeRepresentationHero>(eMessageBoxType::ChangeRepresentationHero);
    ASSERT_NE(choice, nullptr) << "the own name plate opens the representative-hero window";
    ASSERT_TRUE(PlayUntil([&] { return !choice->rows.empty(); }, 2));
    ChangeRepresentationHeroItem* pick = choice->rows.back().get();
    // Copied before the touch, since the window closes on the choice and pick may not outlive it.
    const eUnitID chosen = pick->unitID;
    Touch(pick->gameObject()->FindChild("Select"), "the row's select button");
    ASSERT_TRUE(PlayUntil([] { return !MessageBoxManager::Instance()->IsActiveMessageBox(); }, 10));
    // Idle clips are named after the enumerator with "Idle" appended.
    EXPECT_EQ(mine->animator->CurrentClipName(), std::string(codec::EnumName(chosen)) + "Idle");
    EXPECT_EQ(Stored("SELECT heroUnitID FROM representative_heroes WHERE userNo = ?1", aNo), static_cast<int64_t>(chosen));

    // ---- PlayerB: a member research, the leave, the refused join
    LaunchAs("b", "PlayerB");
    TapWorldMapGuildButton();
    ASSERT_TRUE(WorldMapGuild::IsShow());
    TapTab(2);
    GuildMenuResearch* research = Area()->guildMenuResearch.get();
    ASSERT_TRUE(PlayUntil([&] { return research->userList.size() == 8; }, 2));
    EXPECT_EQ(research->currentTabIndex, 1) << "a member lands on the member research";
    Touch(research->userList[0]->button);
    ASSERT_TRUE(PlayUntil([&] { return user()->userGuildData.ResearchingNow(); }, 10));
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM guild_research_runs WHERE userNo = ?1 AND done = 0", bNo), 1);

    // OpenManagement changes from the research tab to the info tab by itself.
    manage = OpenManagement(1);
    ASSERT_NE(manage, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return manage->MemberRows().size() == 2; }, 2));
    // The own row is found by user number, so the order of the two members does not matter.
    GuildMemberItem* own = nullptr;
    for (GuildMemberItem* row : manage->MemberRows())
        if (row->userInfo.userNo == bNo) own = row;
    ASSERT_NE(own, nullptr);
    // The label means "leave", which confirms that this is the player's own way out before it is
    // pressed.
    EXPECT_EQ(own->buttonLabel->text(), "탈퇴");
    Touch(own->buttonFrame);
    SimpleConfirm* confirm = Shown<SimpleConfirm>(eMessageBoxType::SimpleConfirm);
    ASSERT_NE(confirm, nullptr);
    Touch(confirm->buttonOK);
    // The player's record is awaited first, then the closing of the windows; only after both is
    // the hub expected to be gone.
    ASSERT_TRUE(PlayUntil([] { return !user()->userGuildData.IsJoinedGuild(); }, 10));
    ASSERT_TRUE(PlayUntil([] { return !MessageBoxManager::Instance()->IsActiveMessageBox(); }, 3));
    EXPECT_FALSE(WorldMapGuild::IsShow()) << "back on the world map";
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM guild_members WHERE userNo = ?1", bNo), 0);

    list = OpenGuildList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return !list->guildList.empty(); }, 5));
    Touch(list->guildList[0]->button);
    // Read without waiting, so the refusal has to be up as soon as the touch is done. It says that
    // founding and joining are possible again after 10 hours.
    EXPECT_EQ(CenterToast(), "10시간 이후에 길드 개설 및 가입이 가능합니다.");
}

}  // namespace
