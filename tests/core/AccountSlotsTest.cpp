// The account lists and rows of the start screen, the default-account choice, and the server transfer of
// merged main servers.
#include "StartScreenFixture.h"
#include "core/ConfirmSelectServer.h"
#include "core/DragScrollView.h"
#include "core/Format.h"
#include "core/ServerAccountItem.h"
#include "core/ServerAccountList.h"
#include "core/ServerTransfer.h"
#include "core/ServerTransferManager.h"
#include "core/UtilKeys.h"
#include "core/UtilTime.h"
#include "ui/MessageBoxManager.h"
#include "ui/SimpleOK.h"
#include "widgets/Button.h"
#include "widgets/Sprite.h"

namespace {

// The fixed present of these tests. SetUp hands it to StartManager as the server time, and both
// the row times and the expected countdowns are offsets from it, so the results don't depend on
// the real clock.
constexpr const char* kNow = "2024-06-01 12:00:00";

// agoSeconds counts back from kNow: 3600 gives an account created one hour before it, and a larger
// value means an older account.
ServerAccountListInfoClass Row(int server, int slot, std::string nickname, int64_t agoSeconds) {
    return {server, slot, std::move(nickname), Util::GetAddTime(kNow, -agoSeconds)};
}

// Skips empty entries, so an index into the result counts filled rows. The pointers don't own the
// rows; fetch them again after the list is shown anew.
std::vector<ServerAccountItem*> Rows(ServerAccountList* list) {
    std::vector<ServerAccountItem*> rows;
    for (auto& r : list->accountList)
        if (r) rows.push_back(r.get());
    return rows;
}

}  // namespace

// Puts the start screen on main server 5 with an empty account reply, which each test then fills
// with its own rows.
class AccountSlots : public StartScreenFixture {
protected:
    void SetUp() override {
        StartScreenFixture::SetUp();
        Build(false);
        StartManager::initServerTime = kNow;
        // The setting is written before SetMainServer is called, so that main server 5 is in place
        // for the tests; its name is the one the labels show in brackets.
        engine::Settings::SetInt("MainServer", 5);
        DataManager::SetMainServer();
        accounts = ServerAccountManager::Instance();
        // Creates the empty reply object. Show and the label test assign through it, so it has to
        // exist first.
        accounts->accountList.emplace();
    }
    // Fills account list 0 from the reply rows and waits for its rows.
    ServerAccountList* Show(int server, std::vector<ServerAccountListInfoClass> rows) {
        accounts->accountList->list = std::move(rows);
        // The server argument picks the list to fill, while the reply may hold rows of several
        // servers; the list shows those of its own.
        ServerAccountList* list = start->selectServerAccountList[server].get();
        list->Init(server);
        // Gives the engine 0.15 s to run before a test reads the rows.
        engine::Engine::RunSeconds(0.15);
        return list;
    }

    ServerAccountManager* accounts = nullptr;
};

TEST_F(AccountSlots, ListsHoldTheServersAccountsOrOneNewAccountRow) {
    struct Case {
        int accounts;
        int frameHeight;
        bool draggable;
    };
    // The heights fit 30 plus 45 for each row: 75 for the single new-account row and 210 for four.
    // Seven rows would come to 345, but the frame is expected at 300 and dragging turns on
    // instead.
    for (const Case& c : {Case{0, 75, false}, Case{4, 210, false}, Case{7, 300, true}}) {
        SCOPED_TRACE(c.accounts);
        std::vector<ServerAccountListInfoClass> rows{Row(1, 0, "초보", 3600)};  // another server's account
        for (int i = 0; i < c.accounts; ++i) rows.push_back(Row(0, i, "용사" + std::to_string(i), 86400));
        ServerAccountList* list = Show(0, rows);
        const std::vector<ServerAccountItem*> items = Rows(list);
        // With no account on server 0 there is still one row, the new-account entry; the row of
        // server 1 must not be counted.
        ASSERT_EQ(items.size(), static_cast<size_t>(std::max(c.accounts, 1)));
        EXPECT_EQ(list->frame->height(), c.frameHeight);
        EXPECT_EQ(items[0]->dragScroll->enabled(), c.draggable);
        EXPECT_EQ(items[0]->label->text(), c.accounts == 0 ? Locale::Text("새 계정 생성") : "용사0");
    }
}

TEST_F(AccountSlots, BeginnerRowsCountDownTheirThirtyDays) {
    // 30 days less 29 days and 3 hours leaves 21 hours, so the first label counts in hours. The
    // second account is 60 seconds past the limit.
    ServerAccountList* list = Show(1, {Row(1, 0, "새싹", 29 * 86400 + 3 * 3600), Row(1, 1, "늦음", 30 * 86400 + 60)});
    const std::vector<ServerAccountItem*> items = Rows(list);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->label->text(), "새싹(21" + Locale::Text("시") + " " + Locale::Text("남음") + ")");
    // Past the 30 days: a seconds value of 0 or less.
    const std::string late = items[1]->label->text();
    const std::string unit = Locale::Text("초") + " " + Locale::Text("남음") + ")";
    // Without this check a shorter text would make the unsigned subtraction below wrap round, and
    // substr would throw.
    ASSERT_GE(late.size(), unit.size());
    EXPECT_EQ(late.substr(late.size() - unit.size()), unit);
    // size() counts bytes, which is also what substr expects, so the Korean prefix is skipped
    // whole. stoi then stops at the first character after the number.
    EXPECT_LE(std::stoi(late.substr(std::string("늦음(").size())), 0);
}

TEST_F(AccountSlots, ConfirmingARowMakesItTheDefaultAccount) {
    // Slot 2 belongs to the first row, so showing the list sets the default creation time to 100
    // seconds before kNow.
    engine::Settings::SetInt(Util::GetSlotKey(), 2);
    ServerAccountList* list = Show(0, {Row(0, 2, "기사", 100), Row(0, 4, "마법사", 200)});
    EXPECT_EQ(ServerAccountManager::createTimeForDefaultAccount, Util::GetAddTime(kNow, -100));
    start->serverListContainer->SetActive(true);

    // The click opens a question; the new slot and creation time are checked once
    // OnClick_SetServer has answered it.
    Rows(list)[1]->OnClick_Select();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::ConfirmSelectServer));
    auto* window = stack->GetCurrentMessageBoxObject()->GetComponent<ConfirmSelectServer>();
    EXPECT_EQ(window->selectInfo->text(),
              Locale::Text("서버") + ": " + Locale::Text("일반 서버") + "\r\n" + Locale::Text("계정") + ": 마법사");
    window->OnClick_SetServer();
    // What is stored is the account's slot, 4, not its row index, 1.
    EXPECT_EQ(engine::Settings::GetInt(Util::GetSlotKey()), 4);
    EXPECT_EQ(ServerAccountManager::createTimeForDefaultAccount, Util::GetAddTime(kNow, -200));
    EXPECT_FALSE(start->serverListContainer->activeSelf());
    EXPECT_TRUE(start->selectServerTouchToStartContainer->activeSelf());
    // The label carries the nickname of the confirmed row. Slot 4 read as a place in this list of
    // two would have fallen back to the first account.
    EXPECT_EQ(start->serverListSelectServerLabel->text(), "마법사(" + Locale::Text("로딘") + ")");

    // The new-account entry: slot 0 and no nickname, which the label reads as a new account.
    list = Show(0, {});
    Rows(list)[0]->OnClick_Select();
    stack->GetCurrentMessageBoxObject()->GetComponent<ConfirmSelectServer>()->OnClick_SetServer();
    EXPECT_EQ(engine::Settings::GetInt(Util::GetSlotKey()), 0);
    EXPECT_EQ(ServerAccountManager::createTimeForDefaultAccount, kNow);
    EXPECT_EQ(start->GetServerText(), Locale::Text("새 계정") + "(" + Locale::Text("로딘") + ")");
}

TEST_F(AccountSlots, AccountLabelTakesTheStoredSlotAsAPlaceInTheList) {
    // Slots 0, 3 and 5 stand at places 0, 1 and 2, so slot and place differ after the first entry
    // and the cases can tell them apart.
    const std::vector<ServerAccountListInfoClass> three{Row(0, 0, "가", 10), Row(0, 3, "나", 20), Row(0, 5, "다", 30)};
    struct Case {
        int storedSlot;
        std::vector<ServerAccountListInfoClass> rows;
        std::string label;
    };
    const std::string name = "(" + Locale::Text("로딘") + ")";
    const Case cases[] = {
        {5, three, "가" + name},  // no sixth entry: the first account
        {1, three, "나" + name},  // the second entry, though no account has slot 1
        {0, {Row(1, 0, "초보", 10)}, Locale::Text("새 계정")},  // no account on server 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedSlot);
        engine::Settings::SetInt(Util::GetSlotKey(), c.storedSlot);
        accounts->accountList->list = c.rows;
        start->ShowSelectServerResult();
        EXPECT_EQ(start->serverListSelectServerLabel->text(), c.label);
    }
    EXPECT_TRUE(start->selectServerContainer->activeSelf());
    EXPECT_EQ(start->serverListDesc->text(), "* 30일 동안 플레이 가능\r\n* 30일 이후 일반 서버로 계정 자동 이동");
}

TEST_F(AccountSlots, TransferBadgeCountsDownOnMergedServersOnly) {
    ServerTransferManager* transfer = ServerTransferManager::Instance();
    transfer->container = engine::GameObject::Create("Badge");
    transfer->label = engine::GameObject::Create("Count")->AddComponent<widgets::Label>();

    DataManager::settedMainServer = 20;
    transfer->Init();
    EXPECT_FALSE(transfer->container->activeSelf());

    DataManager::settedMainServer = 5;
    // Set before Init, so the remaining time starts at three hours, 10800 seconds.
    start->oldServerCloseDate = Util::GetAddTime(kNow, 3 * 3600);
    transfer->Init();
    EXPECT_TRUE(transfer->container->activeSelf());
    EXPECT_EQ(transfer->GetRemainSec(), 3 * 3600);
    engine::Engine::RunFrames(61);
    EXPECT_EQ(transfer->label->text(), Util::GetRemainTimeInfoShortText(3 * 3600));

    // Past the close time: the re-login popup, once.
    start->oldServerCloseDate = Util::GetAddTime(kNow, -1);
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(transfer->showNeedToReLogin);
    EXPECT_TRUE(SystemPopupManager::isShow);
    EXPECT_EQ(SystemPopupManager::Instance()->popup, eSystemPopupType::NeedToReLogin);
}

TEST_F(AccountSlots, TransferMovesTheAccountAndQuits) {
    GameManager::inited = true;  // the transfer is offered in the game
    ASSERT_TRUE(DataManager::SetServerURL(server.GameServerBase(5), true, false));
    // The account to be moved sits in slot 0 of server 5. The same user also gets slot 0 on server
    // 1, which forces the move to choose another slot.
    const std::optional<devserver::Account> account =
        server.store().FindOrCreateAccount(5, 0, 0, DataManager::GetUserID(), kNow);
    ASSERT_TRUE(account);
    ASSERT_TRUE(server.store().FindOrCreateAccount(1, 0, 0, DataManager::GetUserID(), kNow));  // slot 0 taken there
    // Needs the user number of the stored account, hence the check on account before it is
    // dereferenced.
    MakePlayer(static_cast<int>(account->userNo));
    DataManager::Instance()->userData->userSaveData.nickName = "이주민";
    MessageBoxManager* stack = MessageBoxManager::Instance();
    ServerTransferManager::Instance()->OnClick_ServerTransfer();
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::ServerTransfer));
    auto* window = stack->GetCurrentMessageBoxObject()->GetComponent<ServerTransfer>();
    EXPECT_EQ(window->movedServer, 1);
    EXPECT_EQ(window->ok->text(), Format::Str(Locale::Text("{0} 서버로 이전"), Locale::Text("키프트")));

    // A cancelled question gives the button back; a refused transfer too, with the error toast.
    window->OnClick_ServerTransfer();
    // The button stays disabled while the question is open or the request runs, which blocks a
    // second transfer.
    EXPECT_FALSE(window->button->isEnabled());
    stack->OnClick_Cancel();
    EXPECT_TRUE(window->button->isEnabled());
    server.SetFault(100, Fault(devserver::FaultKind::ErrorStatus, 500));
    window->OnClick_ServerTransfer();
    stack->OnClick_Confirm();
    EXPECT_TRUE(spinner->activeSelf());
    // The reply arrives while the engine runs; the button coming back marks the end of the failed
    // request.
    ASSERT_TRUE(RunUntil([&] { return window->button->isEnabled(); }));
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_EQ(Toast::Instance()->normalLabel->text(), Locale::Text("에러가 발생했습니다."));
    // A refused transfer leaves the stored main server at 5.
    EXPECT_EQ(engine::Settings::GetInt("MainServer"), 5);

    // The fault has to go before the retry, which is expected to succeed.
    server.ClearFaults();
    window->OnClick_ServerTransfer();
    stack->OnClick_Confirm();
    ASSERT_TRUE(RunUntil([&] { return stack->IsShowMessageBox(eMessageBoxType::SimpleOK); }));
    EXPECT_EQ(engine::Settings::GetInt("MainServer"), 1);
    EXPECT_EQ(engine::Settings::GetInt("LastMainServer"), 1);
    // The nickname is stored under a key made of the new server number and the user ID.
    EXPECT_EQ(engine::Settings::GetString("MainServer1" + DataManager::GetUserID() + "_Nickname"), "이주민");
    // The server moved the account, so the next launch on server 1 lists it, in the next free slot.
    const std::vector<devserver::Account> moved = server.store().AccountsOf(1, DataManager::GetUserID());
    // Two accounts: the one that already held slot 0 and the moved one, which keeps its user
    // number but goes from slot 0 to slot 1.
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[1].userNo, account->userNo);
    EXPECT_EQ(moved[1].slot, 1);
    EXPECT_TRUE(server.store().AccountsOf(5, DataManager::GetUserID()).empty());
    // Success alone doesn't quit; the quit request comes with the OK click.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    stack->GetCurrentMessageBoxObject()->GetComponent<SimpleOK>()->OnClick_OK();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}
