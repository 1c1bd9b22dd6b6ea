// The chat panel: row headers and rank texts, rows kept once per message number with the last-number
// keys, the language buttons per game language, the block list, and the mends (late or foreign replies,
// a changed guild, a failed send).
#include <algorithm>

#include "core/GameOption.h"
#include "core/Locale.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "quests/ProgressWindowsFixture.h"
#include "social/BlockListManager.h"
#include "social/chat/ChatBlockList.h"
#include "social/chat/ChatItem.h"
#include "social/chat/ChatManager.h"
#include "social/chat/ChatText.h"
#include "social/chat/CommunityTopMenuItem.h"
#include "social/chat/GuildChatManager.h"
#include "social/chat/LanguageItem.h"
#include "social/chat/NormalChatManager.h"
#include "social/chat/SelectLanguage.h"
#include "ui/TipMassageManager.h"
#include "widgets/TextInput.h"

namespace {

// Chat replies are built by hand and passed straight to the managers' OnResult, so the delivery
// tests need no server. The managers keep the lines in caches, the open panel turns them into
// rows, and the tests then read the rows, the caches and the keys in engine::Settings. A reply
// counts only if its language or guild was asked for, so a test opens the panel, or otherwise
// makes the request, before it delivers. The open flag, the game language and the settings are
// shared state, which the fixture sets again around each test.
ChatInfo Line(int chatNo, int userNo, const std::string& nickname, const std::string& message, int mainServer = 5,
              int ranking = 0) {
    ChatInfo c;
    c.mainServer = mainServer;
    c.chatNo = chatNo;
    c.userNo = userNo;
    c.userNickname = nickname;
    c.message = message;
    c.ranking = ranking;
    return c;
}

// Normal and guild replies both travel as a ChatListClass held by value in the std::any. Guild
// replies leave lang empty, since their cache is not split by language.
std::any Reply(const std::string& lang, std::vector<ChatInfo> lines) {
    ChatListClass reply;
    reply.lang = lang;
    reply.chatList = std::move(lines);
    return reply;
}

class ChatTest : public ProgressWindowsTest {
protected:
    // The base SetUp has to run first, because the window stack and the user changed below come
    // from it.
    void SetUp() override {
        ProgressWindowsTest::SetUp();
        // The chat's windows, as the game scene registers them before the window stack is made.
        ChatManager::RegisterTemplates();
        for (const char* kind : {"ChatBlockList", "SelectLanguage"}) {
            // The stack may already hold a child of this name. It is destroyed at once, not at the
            // end of the frame, so that a look-up by name cannot find it beside the real window
            // made next.
            if (engine::GameObject* empty = stack->gameObject()->FindChild(kind)) engine::DestroyImmediate(empty);
            engine::GameObject* window = engine::Templates::Instantiate(
                std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + kind, stack->gameObject());
            window->SetName(kind);
            // The windows start inactive, so a later check of activeSelf() shows that the click
            // under test opened them.
            window->SetActive(false);
        }
        // Lines from user 7 now count as the player's own, and the 7 also ends the settings key
        // SelectedChatType57.
        user->userSaveData.no = 7;
        // These are static members that outlive a test, so an open panel in one test would
        // otherwise still count as open in the next.
        ChatManager::isShow = false;
        ChatManager::newIcon = {};
    }
    void TearDown() override {
        ChatManager::isShow = false;
        // Option 1 is Korean. Tests that change the language rely on this to put it back, as
        // others expect Korean texts and the KR channel.
        GameOption::SetOptionValue(eOptionType::GameLanguage, 1);
        ProgressWindowsTest::TearDown();
    }
    // The panel made and set up as the start-up does, its language buttons made.
    ChatManager* Panel() {
        ChatManager* chat = ChatManager::Instance();
        chat->Init();
        Seconds(0.2);
        return chat;
    }
    // A button with no channel yet gives an empty string, which is why the expected lists end in
    // "". Buttons already destroyed are skipped.
    static std::vector<std::string> Codes(const ChatManager* chat) {
        std::vector<std::string> codes;
        for (const auto& ref : chat->langList)
            if (const LanguageItem* b = ref.get()) codes.push_back(b->GetLanguage());
        return codes;
    }
    // The numbers keep the order of the rows, so comparing the whole vector catches a doubled,
    // missing or misplaced row. References to destroyed rows are left out.
    static std::vector<int> Shown(const ChatManager* chat) {
        std::vector<int> numbers;
        for (const auto& ref : chat->chatItemList)
            if (const ChatItem* r = ref.get()) numbers.push_back(r->GetChatNo());
        return numbers;
    }
    // The call goes directly to OnResult and returns when the reply is handled, so the rows can be
    // read on the next line without running frames.
    static void Deliver(const std::string& lang, std::vector<ChatInfo> lines) {
        NormalChatManager::Instance()->OnResult(eServerAPIType::RequestChatList, eServerResult::OK,
                                                Reply(lang, std::move(lines)));
    }
};

TEST_F(ChatTest, HeadersByOwnerRankAndServer) {
    // The player is user 7 on main server 5; main server 1 is named "키프트".
    struct Case {
        ChatInfo chat;
        std::string header;
    } cases[] = {
        {Line(1, 7, "Me", "x", 5, 3), "[7b828b](3위) Me"},
        {Line(1, 7, "Me", "x", 5, 0), "[7b828b]Me"},
        {Line(1, 7, "Me", "x", 1, 0), "[7b828b]Me"},  // own lines never name a server
        {Line(1, 8, "Kim", "x", 5, 12), "[7b828b](12위) Kim"},
        {Line(1, 8, "Kim", "x", 1, 12), "[7b828b][키프트 - 12위] Kim"},
        {Line(1, 8, "Kim", "x", 1, 0), "[7b828b][키프트] Kim"},
        {Line(1, 8, "Kim", "x", 5, 0), "[7b828b]Kim"},
        {Line(1, 8, "[ff0000]Red[-][u]", "x", 5, 0), "[7b828b]Red"},  // no markup of theirs
        {Line(1, 8, "[[ff0000]ff0000]Two", "x", 5, 0), "[7b828b]Two"},
    };
    // A server name appears only when the writer is someone else and plays on another server than
    // 5. User 8 on server 1 with rank 12 gives "[키프트 - 12위] Kim", on server 5 "(12위) Kim", and
    // rank 0 drops the rank. In "[[ff0000]ff0000]Two" removing the inner tag leaves a new tag,
    // "[ff0000]Two", so one pass of stripping is not enough.
    for (const Case& c : cases) EXPECT_EQ(ChatText::Header(c.chat, 7, 5), c.header) << c.chat.userNickname;

    EXPECT_EQ(ChatText::RowText(Line(1, 8, "PlayerA", "hello"), 7, 5), "[7b828b]PlayerA[-]\r\n[000000]hello[-]");
    // The message loses its own tags before it is wrapped. Otherwise its "[-]" would close the
    // row's colour early.
    EXPECT_EQ(ChatText::RowText(Line(1, 8, "A", "[00ff00]hi[-]"), 7, 5), "[7b828b]A[-]\r\n[000000]hi[-]");
    EXPECT_EQ(ChatText::CopyText(Line(1, 8, "Kim", "hello")), "[Kim] hello");
    // A lone "\n" gains a "\r", while an existing "\r\n" stays as it is and does not become
    // "\r\r\n".
    EXPECT_EQ(ChatManager::TextToPlain("one\ntwo\r\nthree"), "one\r\ntwo\r\nthree");
}

TEST_F(ChatTest, RankSuffixesWhereTheUnitReadsTh) {
    EXPECT_EQ(ChatText::RankText(1), "1위");
    // The English unit is written into the shared locale table, so the suffix cases do not depend
    // on which texts are loaded.
    Locale::dictLocale[Locale::GetHashCode("위")][static_cast<size_t>(eSupportLanguage::English)] = "th";
    GameOption::SetOptionValue(eOptionType::GameLanguage, 2);  // English
    const std::pair<int, const char*> cases[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"},
                                                 {21, "21th"}, {22, "22th"}};
    for (const auto& [rank, text] : cases) EXPECT_EQ(ChatText::RankText(rank), text);
    // The table is static, so the entry must go before another test reads it. The checks above are
    // EXPECTs, which do not leave the test, so a failed rank still reaches this line.
    Locale::dictLocale.erase(Locale::GetHashCode("위"));
}

TEST_F(ChatTest, LanguageButtonsFollowTheGameLanguageAndLocation) {
    struct Case {
        int option;
        std::string location;
        std::vector<std::string> codes;
    } cases[] = {
        {1, "", {"KR", "EN", ""}},
        {1, "us", {"KR", "EN", "US", ""}},
        {1, "kr", {"KR", "EN", ""}},  // already a button
        {3, "", {"JP", "EN", ""}},
        {5, "fr", {"EN", "DE", ""}},   // German's own channel, not the location
        {10, "xx", {"EN", ""}},        // French: no channel of its own; an unknown code adds nothing
        {4, "tw", {"CN", "EN", "TW", ""}},
    };
    // Each case begins with empty in-memory settings, so no channel stored by the case before can
    // add a button. Language and location are set before Panel(), which makes the buttons from
    // them: option 4 with "tw" gives CN, EN, the location's TW and the empty extra button.
    for (const Case& c : cases) {
        testsupport::ResetPlatform();
        engine::Settings::OpenInMemory();
        GameOption::Init();
        GameOption::SetOptionValue(eOptionType::GameLanguage, c.option);
        user->userSaveData.location = c.location;
        ChatManager* chat = Panel();
        EXPECT_EQ(Codes(chat), c.codes) << c.option << " " << c.location;
    }
    // (The last case.) The English channel shows the "us" flag; a Chinese channel the flag of a player in Taiwan.
    const ChatManager* chat = ChatManager::Current();
    ASSERT_TRUE(chat);
    // Flag and channel are separate values: this button shows "tw" but still talks in CN.
    EXPECT_EQ(chat->langList[0]->FlagName(), "tw");
    EXPECT_EQ(chat->langList[0]->GetLanguage(), "CN");
    EXPECT_EQ(chat->langList[1]->FlagName(), "us");
    EXPECT_FALSE(chat->langList.back()->defaultButton);
}

TEST_F(ChatTest, RowsOncePerNumberAndTheLastNumberKeys) {
    ChatManager* chat = Panel();
    // With -1 no channel is named. The panel comes up on the normal channel here, so the lines
    // below count towards the quick message key.
    ChatManager::SetShow(true, -1);
    ASSERT_TRUE(ChatManager::IsShow());
    EXPECT_EQ(ChatManager::GetActiveLanguage(true), "KR");
    Deliver("KR", {Line(3, 8, "Kim", "a"), Line(4, 9, "Lee", "b")});
    EXPECT_EQ(Shown(chat), (std::vector<int>{3, 4}));
    EXPECT_EQ(engine::Settings::GetInt("5LastQuickMessageNo"), 4);
    Deliver("KR", {Line(6, 7, "Me", "c")});  // the whole cache again, with one new line
    EXPECT_EQ(Shown(chat), (std::vector<int>{3, 4, 6}));
    EXPECT_EQ(engine::Settings::GetInt("5LastQuickMessageNo"), 6);
    EXPECT_EQ(NormalChatManager::Instance()->dictRequestChatList["KR"].lastChatNo, 6);
    // The third row is from user 7, the player, and so is made as the player's own kind of row.
    EXPECT_EQ(chat->chatItemList[2]->gameObject()->name(), "MyChatItem");
    // The default of -1 comes back, which shows that the normal lines never wrote the guild key.
    EXPECT_EQ(engine::Settings::GetInt("5LastGuildMessageNo", -1), -1);

    // A lower number than the stored one leaves the key alone.
    engine::Settings::SetInt("5LastQuickMessageNo", 50);
    chat->AddChatList(eChatType::Normal, {Line(10, 8, "Kim", "d")});
    EXPECT_EQ(engine::Settings::GetInt("5LastQuickMessageNo"), 50);

    // Guild lines keep their own key.
    user->userGuildData.guildInfo.guildNo = 3;
    ChatManager::SetShow(true, 1);
    EXPECT_EQ(chat->GetCurrentSelectedChatType(), eChatType::Guild);
    // The number is set by hand to the player's present guild. A reply asked for under another
    // guild number would be thrown away.
    GuildChatManager::Instance()->requestedGuildNo = 3;
    GuildChatManager::Instance()->OnResult(eServerAPIType::RequestGuildChatList, eServerResult::OK,
                                           Reply("", {Line(70, 8, "Kim", "g")}));
    // Changing the channel cleared the normal rows, so 70 stands alone.
    EXPECT_EQ(Shown(chat), (std::vector<int>{70}));
    EXPECT_EQ(engine::Settings::GetInt("5LastGuildMessageNo"), 70);
}

TEST_F(ChatTest, TheFirstShowRestoresTheStoredChannelAndAGuildlessPlayerSeesNormal) {
    engine::Settings::SetInt("SelectedChatType57", 1);
    ChatManager* chat = Panel();
    ChatManager::SetShow(true, 1);
    EXPECT_EQ(chat->GetCurrentSelectedChatType(), eChatType::Normal) << "no guild";
    user->userGuildData.guildInfo.guildNo = 3;
    // The player is in a guild by now, so staying on Normal is due to the whisper tab itself and
    // not to the missing guild.
    chat->communityChatItem[2]->OnClick_Selected();
    EXPECT_EQ(chat->GetCurrentSelectedChatType(), eChatType::Normal) << "the whisper tab is never chosen";
    ChatManager::SetShow(true, 1);
    EXPECT_EQ(chat->GetCurrentSelectedChatType(), eChatType::Guild);
    EXPECT_EQ(engine::Settings::GetInt("SelectedChatType57"), 1);
}

TEST_F(ChatTest, RepliesLandOnlyInTheirOwnChannel) {
    ChatManager* chat = Panel();
    ChatManager::SetShow(true, 0);
    // A language never asked for has no cache: the reply is dropped.
    Deliver("JP", {Line(5, 8, "Kim", "x")});
    // A null pointer means the language has no cache at all, which differs from a cache with no
    // lines.
    EXPECT_EQ(NormalChatManager::Instance()->GetChatList("JP"), nullptr);
    EXPECT_TRUE(Shown(chat).empty());

    // English asked for, then the player moved to Korean: the late English reply stays in its cache.
    chat->ChangeLangeuage("EN");
    chat->ChangeLangeuage("KR");
    Deliver("EN", {Line(5, 8, "Kim", "x")});
    EXPECT_TRUE(Shown(chat).empty());
    ASSERT_NE(NormalChatManager::Instance()->GetChatList("EN"), nullptr);
    EXPECT_EQ(NormalChatManager::Instance()->GetChatList("EN")->size(), 1u);

    // A guild reply while the normal channel is shown makes no rows.
    user->userGuildData.guildInfo.guildNo = 3;
    // The request is made for guild 3 first, so the reply is accepted. Its line reaches the cache
    // and moves lastChatNo to 9, yet the panel stays without rows.
    GuildChatManager::Instance()->UpdateChatList();
    GuildChatManager::Instance()->OnResult(eServerAPIType::RequestGuildChatList, eServerResult::OK,
                                           Reply("", {Line(9, 8, "Kim", "g")}));
    EXPECT_TRUE(Shown(chat).empty());
    EXPECT_EQ(GuildChatManager::Instance()->lastChatNo, 9);
}

TEST_F(ChatTest, AnotherGuildEmptiesTheGuildCache) {
    Panel();
    GuildChatManager* guild = GuildChatManager::Instance();
    user->userGuildData.guildInfo.guildNo = 3;
    guild->UpdateChatList();
    guild->OnResult(eServerAPIType::RequestGuildChatList, eServerResult::OK, Reply("", {Line(40, 8, "Kim", "g")}));
    ASSERT_EQ(guild->GetChatList().size(), 1u);
    ASSERT_EQ(guild->lastChatNo, 40);

    user->userGuildData.guildInfo.guildNo = 4;  // left and joined another
    guild->OnResult(eServerAPIType::RequestGuildChatList, eServerResult::OK, Reply("", {Line(41, 8, "Kim", "late")}));
    EXPECT_TRUE(guild->GetChatList().empty()) << "the old guild's lines and a reply asked for it are gone";
    EXPECT_EQ(guild->lastChatNo, 0);
    EXPECT_EQ(guild->cachedGuildNo, 4);
}

TEST_F(ChatTest, SendingKeepsTheTextUntilTheServerTookIt) {
    ChatManager* chat = Panel();
    ChatManager::SetShow(true, 0);
    chat->OnClick_Send();  // empty: nothing is sent
    EXPECT_TRUE(chat->sendingText.empty());
    chat->chatText->SetValue("hello");
    chat->OnClick_Send();
    Frames(2);  // no network: the send fails
    EXPECT_EQ(chat->chatText->value(), "hello");

    // The first send has failed, so the text is sent a second time. The successful reply follows
    // with no frame in between, as running frames would let the network failure arrive first.
    chat->OnClick_Send();
    SendChatMessageResultInfoClass taken;
    // The server's number for the sent message also becomes the last number, so the key moves to
    // 77 without a chat list arriving.
    taken.no = 77;
    chat->OnResult(eServerAPIType::SendChatMessage, eServerResult::OK, taken);
    EXPECT_EQ(chat->chatText->value(), "");
    EXPECT_EQ(engine::Settings::GetInt("5LastQuickMessageNo"), 77);
}

TEST_F(ChatTest, BlockingDropsRowsAndCachedLinesAndIsStoredPerAccount) {
    ChatManager* chat = Panel();
    ChatManager::SetShow(true, 0);
    Deliver("KR", {Line(1, 8, "Kim", "a"), Line(2, 9, "Lee", "b"), Line(3, 8, "Kim", "c")});
    ASSERT_EQ(Shown(chat).size(), 3u);

    BlockListManager* blocks = BlockListManager::Instance();
    blocks->AddBlockList(8, "Kim", 4);
    // Entries are matched by user number. The second call changes nothing, so the nickname "Kim"
    // and portrait 4 of the first call are still there below.
    blocks->AddBlockList(8, "Kim again", 5);  // listed once
    EXPECT_TRUE(Shown(chat).empty()) << "the list is reset";
    Deliver("KR", {});
    EXPECT_EQ(Shown(chat), (std::vector<int>{2}));
    EXPECT_EQ(NormalChatManager::Instance()->GetChatList("KR")->size(), 1u);

    blocks->AddBlockList(9, "Lee", 0);
    ASSERT_EQ(blocks->GetBlockList().size(), 2u);
    EXPECT_EQ(blocks->GetBlockList()[0].nickname, "Kim");
    EXPECT_EQ(blocks->GetBlockList()[0].portrait, 4);
    EXPECT_EQ(blocks->GetBlockList()[1].userNo, 9);

    // Stored under the account's key and read back in order.
    const std::string stored = engine::Settings::GetString(BlockListManager::GetKey());
    EXPECT_NE(stored.find("\"nickname\":\"Kim\""), std::string::npos);
    // Init reads the list from the settings again, so the checks after it test the stored text.
    blocks->Init();
    ASSERT_EQ(blocks->GetBlockList().size(), 2u);
    EXPECT_EQ(blocks->GetBlockList()[1].nickname, "Lee");

    blocks->RemoveBlockList(8);
    blocks->RemoveBlockList(12345);  // not listed: the list stays
    EXPECT_FALSE(blocks->IsInBlockList(8));
    EXPECT_TRUE(blocks->IsInBlockList(9));
    // Removing user 8 rewrote the stored list too, so a later Init would not bring the block back.
    EXPECT_NE(engine::Settings::GetString(BlockListManager::GetKey()), stored);

    // The account on another main server has its own list.
    engine::Settings::SetInt("MainServer", 77);
    // Init is not called after the change of server, so the look-up itself has to follow the
    // account now in use.
    EXPECT_FALSE(blocks->IsInBlockList(9));
}

TEST_F(ChatTest, TheBlockListWindowListsOldestFirstAndUnblocks) {
    ChatManager* chat = Panel();
    BlockListManager* blocks = BlockListManager::Instance();
    blocks->AddBlockList(8, "Kim", 4);
    blocks->AddBlockList(9, "Lee", 2);
    chat->OnClick_ChatBlockList();
    Seconds(0.4);  // the rows come 0.1 s after the opening and show 0.2 s later
    engine::GameObject* go = stack->GetPopupObject(eMessageBoxType::ChatBlockList);
    ASSERT_TRUE(go && go->activeSelf());
    auto* window = go->GetComponent<ChatBlockList>();
    ASSERT_TRUE(window);
    EXPECT_EQ(Text(window->title), "차단 리스트 관리");
    std::vector<ChatBlockListItem*> rows = window->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(rows[0]->nickname), "Kim");
    EXPECT_EQ(Text(rows[1]->nickname), "Lee");
    EXPECT_EQ(Text(rows[0]->buttonUnblockText), "해제");
    EXPECT_EQ(Text(rows[0]->date), "2024-03-10 12:00:00");
    // One click removes both the entry and its row, and the open window is down to one row without
    // being opened again.
    rows[0]->OnClick_Unblock();
    EXPECT_FALSE(blocks->IsInBlockList(8));
    EXPECT_EQ(window->Rows().size(), 1u);
}

TEST_F(ChatTest, TheCountryWindowLeavesOutShownAndStoredCodesAndSetsTheExtraChannel) {
    // The location has to be set before Panel() makes the buttons, or FR would have no button and
    // would stay in the window's list.
    user->userSaveData.location = "fr";
    ChatManager* chat = Panel();  // KR, EN, FR and the empty extra button
    engine::Settings::SetString("5OtherLang2", "DE");
    LanguageItem* extra = chat->langList.back().get();
    ASSERT_FALSE(extra->defaultButton);
    extra->OnClick_Plus();
    Seconds(0.2);
    engine::GameObject* go = stack->GetPopupObject(eMessageBoxType::SelectLanguage);
    ASSERT_TRUE(go && go->activeSelf());
    auto* window = go->GetComponent<SelectLanguage>();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->button->isEnabled()) << "nothing picked yet";
    std::vector<std::string> codes;
    for (const auto& ref : window->flagList) codes.push_back(ref->GetLang());
    // 227 codes; KR twice, EN is no code, FR is the location, DE twice is stored.
    EXPECT_EQ(codes.size(), 222u);
    EXPECT_EQ(codes.front(), "JP");
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "JP"), 2);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "KR"), 0);

    window->flagList[0]->OnClick_Select();
    int picked = 0;
    for (const auto& ref : window->flagList) picked += ref->IsSelected() ? 1 : 0;
    // Picking goes by code, not by list entry, so clicking the first JP marks the second one as
    // well.
    EXPECT_EQ(picked, 2) << "a code listed twice is picked twice";
    // The click on a flag already stores this key. The confirming click below stores OtherLang1,
    // puts JP on the extra button and makes it the active channel.
    EXPECT_EQ(engine::Settings::GetString("5OtherLang1"), "JP");
    window->OnClick_SettingLanguage();
    EXPECT_EQ(engine::Settings::GetString("OtherLang1"), "JP");
    EXPECT_EQ(extra->GetLanguage(), "JP");
    EXPECT_TRUE(extra->IsActive());
    EXPECT_EQ(ChatManager::GetActiveLanguage(true), "JP");
    EXPECT_EQ(engine::Settings::GetString("5CommunityLanguage"), "JP");
}

TEST_F(ChatTest, TheTipTickerShowsAChatLineWithoutItsMarkup) {
    TipMassageManager* ticker = TipMassageManager::Instance();
    ticker->Init();
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, TipMassageManager::TIP_STAGE);
    ticker->ShowChatMessage(eChatType::Normal, "[ff0000]Kim[-]", "[b]hi[/b]");
    // Tags are stripped from the nickname and the message separately, and the two are then joined
    // with ": ".
    EXPECT_EQ(ticker->message->text(), "Kim: hi");
}

TEST_F(ChatTest, NoSyncWindowOverTheOpenChat) {
    Panel();
    // Checked before the chat opens, so the refusal that follows can only come from the open
    // panel.
    EXPECT_TRUE(TimeManager::Instance()->CanOpenSyncToServerWindow());
    ChatManager::SetShow(true, -1);
    EXPECT_FALSE(TimeManager::Instance()->CanOpenSyncToServerWindow());
    ChatManager::SetShow(false, -1);
    EXPECT_TRUE(TimeManager::Instance()->CanOpenSyncToServerWindow());
}

}  // namespace
