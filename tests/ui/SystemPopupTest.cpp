/*
 * Drives the server popup, its banner and the sync window through the game's UI, then reads back
 * texts, visible buttons, the pause state, quit requests and opened links. A typical test opens a
 * popup, lets frames or seconds pass and touches a control at its place on the screen, so that hit
 * testing takes part too. Connection checks are held offline, so a retry shows as a rise in a
 * running count. Visibility, links and quit requests are global state, which is why cases close
 * and reset what they caused. The sync window comes last, ending either normally or by a timeout
 * that hands over to the retry popup.
 */
#include "GameUiFixture.h"

#include "core/Global.h"
#include "net/Reachability.h"
#include "phone/Links.h"
#include "server/SystemPopupManager.h"
#include "server/TimeManager.h"
#include "ui/SyncToServer.h"
#include "ui/SystemMessage.h"
#include "ui/SystemPopup.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"

using P = eSystemPopupType;

namespace {

class SystemPopupTest : public GameUiFixture {
protected:
    // isShow is static, so it is lowered here and again in TearDown; a popup left open by one test
    // would otherwise still count as shown in the next.
    void SetUp() override {
        GameUiFixture::SetUp();
        popups = SystemPopupManager::Instance();
        SystemPopupManager::isShow = false;
        // Offline, a connection check answers at once and sends nothing; a sent one counts once the start
        // check has finished.
        net::Reachability::SetReachable(false);
        popups->finishCheck = true;
        phone::Links::Reset();
    }
    // Reachability is also global, and is restored so that tests outside this class don't run
    // offline.
    void TearDown() override {
        net::Reachability::SetReachable(true);
        SystemPopupManager::isShow = false;
        GameUiFixture::TearDown();
    }
    // Goes through ShowPopup, which opens the full window for every kind used here. Show, by
    // contrast, puts kinds such as Notice and PrepareServerMaintance into the banner first. The
    // component is fetched after the call, from the popup object that the manager then holds.
    SystemPopup* Open(P type, const std::string& title = "", const std::string& content = "",
                      const std::string& button = "", const std::string& start = "", const std::string& finish = "") {
        popups->ShowPopup(type, title, content, button, start, finish);
        return popups->systemPopup->GetComponent<SystemPopup>();
    }
    static std::string Text(const engine::Ref<widgets::Label>& label) { return label->text(); }
    // Touches the middle of the object's widget through the UI camera; answers what the touch reached.
    engine::GameObject* TouchMiddle(engine::GameObject* go) const {
        // The object passed in must carry a widget itself; one on a child isn't looked for.
        const auto* widget = go->GetComponent<widgets::Widget>();
        const auto corners = widget->worldCorners();
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre wherever the
        // pivot sits: (10, 20) and (110, 60) give (60, 40).
        const engine::Vector3 screen = ui->uiCamera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        return widgets::UICamera::Tap({screen.x, screen.y});
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go->activeSelf(); }

    SystemPopupManager* popups = nullptr;
};

}  // namespace

// Every kind receives the same server texts and times, so the table shows which kinds use them:
// Custom takes title, content and button, Notice only the content, and MustUpdate none of the
// three.
TEST_F(SystemPopupTest, EachKindFillsItsTextsAndButtons) {
    Global::SUPPORT_EMAIL = "help@example.org";
    struct Case {
        P type;
        const char* title;
        const char* contentStart;  // the content begins with this
        int group;                 // 0 none, 1 one button, 2 two buttons
        const char* left;          // the one button, or the left of two
        const char* right;
    } cases[] = {
        {P::Custom, "서버 제목", "서버 내용", 1, "닫기", ""},
        {P::Notice, "공지사항", "서버 내용", 1, "확인", ""},
        {P::MustUpdate, "필수 업데이트 안내", "새 업데이트 버전으로 접속해야 합니다.", 1, "다운로드", ""},
        {P::ShallUpdate, "업데이트 안내", "새 업데이트 버전이 있습니다.", 2, "확인", "다운로드"},
        {P::ErrorConnectToServer, "게임 에러", "게임에 에러가 발생하여", 1, "게임 종료", ""},
        {P::RetryConnectToServer, "서버 접속 에러", "인터넷 연결이 원활 하지 않거나", 2, "게임 종료", "접속 재시도"},
        {P::CriticalError, "게임 에러", "게임에 에러가 발생하여", 1, "게임 종료", ""},
        {P::NeedToReLogin, "재접속 필요", "게임에 재접속 해야 합니다.", 1, "게임 종료", ""},
        {P::Block, "계정 블럭", "고객님께서는 불법 프로그램 사용", 1, "게임 종료", ""},
        {P::NewDownload, "새 앱 출시 안내", "", 1, "다운로드", ""},
        {P::GameQuit, "게임 종료", "게임을 종료 할까요?", 2, "종료", "취소"},
        {P::ServerMaintance, "서버 점검", "쾌적한 서비스 제공을 위한 서버 점검을 진행합니다.", 1, "게임 종료", ""},
        {P::StandbyConnect, "접속 대기", "서버가 매우 혼잡합니다.", 1, "게임 종료", ""},
        {P::PrepareServerMaintance, "서버 점검", "쾌적한 서비스 제공을 위한 서버 점검을 진행합니다.", 1, "확인", ""},
        {P::Lock, "", "", 0, "", ""},
    };
    for (const Case& c : cases) {
        SystemPopup* w = Open(c.type, "서버 제목", "서버 내용", "닫기", "2024-05-01 11:00:00", "2024-05-01 13:00:00");
        SCOPED_TRACE(codec::EnumName(c.type));
        EXPECT_EQ(Text(w->title), c.title);
        // rfind with position 0 can match only at the start, so this is a prefix test. An empty
        // contentStart matches whatever the popup shows, as for NewDownload.
        EXPECT_EQ(Text(w->content).rfind(c.contentStart, 0), 0u) << Text(w->content);
        // Both groups are compared, not just the expected one, so a kind can't show two sets of
        // buttons, and Lock with group 0 must show neither.
        EXPECT_EQ(Shown(w->confirmButtonObject), c.group == 1);
        EXPECT_EQ(Shown(w->confirmAndDownloadObject), c.group == 2);
        if (c.group == 1) {
            EXPECT_EQ(Text(w->buttonLabel1), c.left);
        }
        if (c.group == 2) {
            EXPECT_EQ(Text(w->buttonLabel2), c.left);
            EXPECT_EQ(Text(w->buttonLabel3), c.right);
        }
        EXPECT_TRUE(GameManager::Instance()->IsPause());
        // Closing inside the loop lets the next kind start unpaused; otherwise its pause check
        // could pass on the pause of the one before.
        popups->Close();
        EXPECT_FALSE(GameManager::Instance()->IsPause()) << "closing lifts every pause it set";
    }
    // The table compares only the start of the content; the address and user ID that follow it are
    // looked for here.
    SystemPopup* blocked = Open(P::Block);
    EXPECT_NE(Text(blocked->content).find("help@example.org"), std::string::npos);
    EXPECT_NE(Text(blocked->content).find("ID: " + DataManager::GetUserID()), std::string::npos);
    popups->Close();
    // Only the finish time is given, which is enough for the remaining time to appear.
    SystemPopup* maintenance = Open(P::ServerMaintance, "", "", "", "", "2024-05-01 12:00:00");
    EXPECT_NE(Text(maintenance->content).find("남은 시간: "), std::string::npos);
    popups->Close();
    Global::SUPPORT_EMAIL.clear();
}

// The two kinds differ in what they do with a text the table can't supply: Custom falls back to
// the text as sent, while NoticeServerError shows nothing.
TEST_F(SystemPopupTest, AServerTextIsLocalisedWhenTheTableKnowsItAndShownAsItCameOtherwise) {
    SystemPopup* w = Open(P::Custom, "확인", "표에 없는 글", "취소");
    EXPECT_EQ(Text(w->title), "확인");
    EXPECT_EQ(Text(w->content), "표에 없는 글");
    popups->Close();
    GameOption::SetOptionValue(eOptionType::GameLanguage, 2);  // English: the generated table has no English
    w = Open(P::NoticeServerError, "표에 없는 글", "표에 없는 글");
    EXPECT_EQ(Text(w->content), "") << "shown only through the table";
}

// The figure is the remaining time rounded up. One frame in, it is still 20; after about 19.5 s it
// is 1 and no check has been made; a second later the 20 s are over and exactly one check has been
// added.
TEST_F(SystemPopupTest, TheRetryButtonCountsDownFromTwentyAndRetriesByItself) {
    SystemPopup* w = Open(P::RetryConnectToServer);
    // The count keeps running across popups and retries, so results are compared with this
    // starting value and not with zero.
    const int checks = popups->GetCheckConnectCount();
    Frames(1);
    EXPECT_EQ(Text(w->buttonLabel3), "접속 재시도(20)");
    Seconds(10);
    EXPECT_EQ(Text(w->buttonLabel3), "접속 재시도(10)");
    Seconds(9.5);
    EXPECT_EQ(Text(w->buttonLabel3), "접속 재시도(1)");
    EXPECT_EQ(popups->GetCheckConnectCount(), checks);
    Seconds(1);
    EXPECT_EQ(popups->GetCheckConnectCount(), checks + 1);
    EXPECT_EQ(Text(w->buttonLabel3).rfind("접속 재시도(", 0), 0u) << "counting again";

    // Five seconds into the new round the button would read about 15, so finding 20 after the
    // touch can only come from a restart.
    Seconds(5);
    TouchMiddle(w->gameObject()->Find("ConfirmAndDownload/Button3"));
    EXPECT_EQ(popups->GetCheckConnectCount(), checks + 2);
    Frames(1);
    EXPECT_EQ(Text(w->buttonLabel3), "접속 재시도(20)") << "a retry by hand restarts the count";
}

// This kind has no retry button, yet the 20 s countdown runs behind it: 41 s hold two full rounds,
// hence two checks.
TEST_F(SystemPopupTest, TheConnectionErrorOffersOnlyQuittingButStillRetries) {
    Open(P::ErrorConnectToServer);
    const int checks = popups->GetCheckConnectCount();
    Seconds(41);
    EXPECT_EQ(popups->GetCheckConnectCount(), checks + 2);
}

TEST_F(SystemPopupTest, EachButtonLayoutsButtonsQuitCloseRetryOrOpenAPageByTouch) {
    Global::APP_STORE_URL = "https://store.example.org/app";
    Global::NEW_APP_URL = "https://store.example.org/new";
    enum class Does { Close, Quit, Retry, Open };
    struct Case {
        P type;
        const char* control;  // below the popup
        const char* caption;  // the caption begins with this
        Does does;
        // A null page, unlike an empty one, marks a control whose touch must do nothing at all,
        // not even close the popup.
        const char* page;  // what Open opens
    } cases[] = {
        {P::Notice, "ConfirmButton/Button1", "확인", Does::Close, ""},
        {P::ErrorConnectToServer, "ConfirmButton/Button1", "게임 종료", Does::Quit, ""},
        {P::NoticeServerError, "ConfirmButton/Button1", "확인", Does::Quit, ""},
        {P::MustUpdate, "ConfirmButton/Button1", "다운로드", Does::Open, "https://store.example.org/app"},
        {P::NewDownload, "ConfirmButton/Button1", "다운로드", Does::Open, "https://store.example.org/new"},
        {P::RetryConnectToServer, "ConfirmAndDownload/Button2", "게임 종료", Does::Quit, ""},
        {P::RetryConnectToServer, "ConfirmAndDownload/Button3", "접속 재시도", Does::Retry, ""},
        {P::GameQuit, "ConfirmAndDownload/Button2", "종료", Does::Quit, ""},
        {P::GameQuit, "ConfirmAndDownload/Button3", "취소", Does::Close, ""},
        {P::ShallUpdate, "ConfirmAndDownload/Button2", "확인", Does::Close, ""},
        {P::ShallUpdate, "ConfirmAndDownload/Button3", "다운로드", Does::Open, "https://store.example.org/app"},
        {P::MustUpdate, "Content", "", Does::Open, "/Patch/?lang=Korean&Mode=Notice&OS=Android"},
        {P::Notice, "Content", "", Does::Close, nullptr},  // the link of the update texts only: nothing happens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(codec::EnumName(c.type)) + " " + c.control);
        Open(c.type);
        Frames(1);  // the popup's layer takes the touch one frame on, as a window's does
        engine::GameObject* control = popups->systemPopup->Find(c.control);
        ASSERT_TRUE(control);
        // Controls without a label skip the caption check, and an empty caption accepts any text.
        if (const auto* label = control->GetComponentInChildren<widgets::Label>()) {
            EXPECT_EQ(label->text().rfind(c.caption, 0), 0u) << label->text();
        }
        const int checks = popups->GetCheckConnectCount();
        // The touch must land on the control itself; otherwise another object that happened to
        // have the same effect would let the case pass.
        ASSERT_EQ(TouchMiddle(control), control);
        EXPECT_EQ(engine::Application::IsQuitRequested(), c.does == Does::Quit);
        // Only a Close row with a non-null page ends the popup. Notice with Button1 has the page
        // "" and expects it closed; Notice with Content has null and expects it still open. Quit,
        // Retry and Open leave it up.
        EXPECT_EQ(SystemPopupManager::isShow, c.does != Does::Close || !c.page);
        EXPECT_EQ(popups->GetCheckConnectCount(), checks + (c.does == Does::Retry ? 1 : 0));
        if (c.does == Does::Open) {
            ASSERT_EQ(phone::Links::Opened().size(), 1u);
            // Searching for a part of the address lets the patch notes row name only its path and
            // query, without the host in front.
            EXPECT_NE(phone::Links::Opened()[0].find(c.page), std::string::npos) << phone::Links::Opened()[0];
        } else {
            EXPECT_TRUE(phone::Links::Opened().empty());
        }
        // Quit requests and opened links would carry over into the next case, where exactly one
        // link or none is expected. The popup is closed only if the touch hasn't done so already.
        if (SystemPopupManager::isShow) popups->Close();
        engine::Application::Reset();
        phone::Links::Reset();
    }
    Global::APP_STORE_URL.clear();
    Global::NEW_APP_URL.clear();
}

TEST_F(SystemPopupTest, OnlyThePopupTakesTouchesWhileItIsOpen) {
    // A button of 720 by 1280 below the popup: if the popup let touches through, a tap on its
    // title would reach this object instead of nothing.
    engine::GameObject* behind = engine::GameObject::Create("Behind", root);
    behind->SetLayer(static_cast<int>(eLayerType::UI));
    behind->AddComponent<widgets::Sprite>()->SetDimensions(720, 1280);
    behind->AddComponent<widgets::TouchBox>();
    behind->AddComponent<widgets::Button>();
    Open(P::GameQuit);
    Frames(1);
    EXPECT_EQ(TouchMiddle(popups->systemPopup->Find("Title")), nullptr) << "not the main screen behind it";
    popups->Close();
    EXPECT_EQ(TouchMiddle(behind), behind) << "and the main screen again once it has closed";
}

TEST_F(SystemPopupTest, TheWaitingLineShowsZeroToNineDots) {
    SystemPopup* w = Open(P::StandbyConnect);
    // Counts the dots at the end of the text: "ab.." has size 4 and its last other character at 1,
    // so 4 - 1 - 1 = 2.
    auto dots = [&] {
        const std::string text = Text(w->content);
        return text.size() - text.find_last_not_of('.') - 1;
    };
    std::vector<size_t> seen;
    for (int i = 0; i < 60 * 5; ++i) {
        Frames(1);
        // Only changes are recorded, so the list doesn't depend on how many frames each state
        // lasts. Thirteen entries in 300 frames mean a new dot about every 0.4 s, with nine
        // followed by none.
        if (seen.empty() || seen.back() != dots()) seen.push_back(dots());
    }
    EXPECT_EQ(seen, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2}));
}

TEST_F(SystemPopupTest, AComingMaintenanceBannerOpensTheMaintenancePopupOnceItHasBegun) {
    SystemMessage* banner = SystemMessage::Instance();
    // Show, not ShowPopup: the announcement has to begin as a banner for its start time to turn it
    // into a popup later.
    popups->Show(P::PrepareServerMaintance, "", "", "", "2024-05-01 10:00:03", "2024-05-01 12:00:00");
    EXPECT_TRUE(banner->IsShow());
    EXPECT_EQ(banner->titleLabel->text().rfind("서버 점검(남은 시간: ", 0), 0u);
    TimeManager::SetServerTime("2024-05-01 10:00:05");  // the start time has passed
    // One frame more than a second at 60 frames per second, time for the banner to notice that the
    // start has passed.
    Frames(61);
    ASSERT_TRUE(SystemPopupManager::isShow);
    EXPECT_EQ(popups->popup, P::ServerMaintance);
    EXPECT_TRUE(banner->IsShow()) << "the maintenance banner keeps counting";
}

// Unlike a maintenance that begins by itself, a touch takes the banner away and moves its content
// into the popup. The title passed is empty, so the banner shows the fixed one of its kind.
TEST_F(SystemPopupTest, TouchingTheBannerOpensTheFullPopup) {
    SystemMessage* banner = SystemMessage::Instance();
    popups->Show(P::Notice, "", "점검 안내", "", "", "");
    EXPECT_EQ(banner->titleLabel->text(), "공지사항");
    ASSERT_EQ(TouchMiddle(banner->main.get()), banner->main.get());
    EXPECT_FALSE(banner->IsShow());
    ASSERT_TRUE(SystemPopupManager::isShow);
    EXPECT_EQ(Text(popups->systemPopup->GetComponent<SystemPopup>()->content), "점검 안내");
}

// ---- the sync window

TEST_F(SystemPopupTest, TheSyncWindowHoldsTheGameAndLetsGo07SecondsAfterTheTimeArrives) {
    SyncToServer* sync = SyncToServer::Instance();
    sync->Init();
    sync->Close();  // not shown: nothing happens
    // Longer than the 0.7 s closing delay, so a close wrongly started on the hidden window would
    // have run out by now.
    Seconds(1);
    EXPECT_FALSE(sync->IsShow());

    stack->Show(nullptr, eMessageBoxType::SyncToServer);
    EXPECT_TRUE(sync->IsShow());
    EXPECT_EQ(sync->gameObject(), Window(eMessageBoxType::SyncToServer));
    // The window holds the game in two ways, by clearing inited and by pausing, and both must be
    // undone when it goes.
    EXPECT_FALSE(GameManager::inited);
    EXPECT_TRUE(GameManager::Instance()->IsPause());
    std::vector<std::string> texts;
    // One second of frames holds three changes, about 0.3 s apart: one, two and three dots, then
    // one again.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        if (texts.empty() || texts.back() != sync->content->text()) texts.push_back(sync->content->text());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"서버와 동기화 중 입니다.", "서버와 동기화 중 입니다..",
                                               "서버와 동기화 중 입니다...", "서버와 동기화 중 입니다."}));

    // Close only starts the delay. The window is still there at 0.6 s and gone at 0.8 s, which
    // brackets the 0.7 s.
    sync->Close();
    Seconds(0.6);
    EXPECT_TRUE(sync->IsShow());
    Seconds(0.2);
    EXPECT_FALSE(sync->IsShow());
    EXPECT_TRUE(GameManager::inited);
    EXPECT_FALSE(GameManager::Instance()->IsPause());
    EXPECT_FALSE(stack->IsActiveMessageBox());
}

TEST_F(SystemPopupTest, TheSyncWindowGivesUpAfterItsTimeOutAndTheConnectionErrorTakesOver) {
    SyncToServer* sync = SyncToServer::Instance();
    stack->Show(nullptr, eMessageBoxType::SyncToServer);
    // Stops one second short of the limit; the next two seconds carry it one second past. Using
    // the constant keeps the test valid if the timeout changes.
    Seconds(SyncToServer::SYNC_TIMEOUT - 1);
    EXPECT_TRUE(sync->IsShow());
    EXPECT_FALSE(SystemPopupManager::isShow);
    Seconds(2);
    EXPECT_FALSE(sync->IsShow());
    EXPECT_FALSE(stack->IsActiveMessageBox());
    // Giving up releases the game just as a normal close does, though no time has arrived; from
    // here the retry popup is what holds it.
    EXPECT_TRUE(GameManager::inited);
    ASSERT_TRUE(SystemPopupManager::isShow);
    EXPECT_EQ(popups->popup, P::RetryConnectToServer);
    EXPECT_TRUE(popups->systemPopup->GetComponent<SystemPopup>()->autoReconnectEnable);
    popups->Close();
    // The sync window's own pause must be gone already, or closing the popup would leave the game
    // paused.
    EXPECT_FALSE(GameManager::Instance()->IsPause());
}
