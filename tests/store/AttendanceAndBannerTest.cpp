// The attendance popup and side notice, and the sale banner, on the started game of the HUD tests (main
// server 5, the clock at 2024-03-10 12:00:00, the device offline so that a server call fails at once).
#include "core/GameOption.h"
#include "core/Locale.h"
#include "engine/Settings.h"
#include "quests/ProgressWindowsFixture.h"
#include "server/SystemPopupManager.h"
#include "store/AttendanceReward.h"
#include "store/AttendanceUI.h"
#include "store/Banner.h"

namespace {

class StorePopupsTest : public ProgressWindowsTest {
protected:
    void SetUp() override {
        AttendanceReward::RegisterTemplate();
        Banner::RegisterTemplate();
        ProgressWindowsTest::SetUp();
        notice = AttendanceUI::Build(root);
        popup = AttendanceReward::Instance();
        popup->inited = false;
        popup->ret.reset();
    }
    void Reply(int count, bool due = true) {
        CheckAttendanceResult r;
        r.canGetReward = due;
        r.checkAttendanceDate = "2024-03-10 00:00:00";
        r.attendanceCount = count;
        popup->OnResult(eServerAPIType::CheckAttendance, eServerResult::OK, r);
    }
    bool PopupShown() const { return stack->IsShowInAllMessageBox(eMessageBoxType::AttendanceReward); }
    int Mails() const { return static_cast<int>(user->GetMailList().size()); }
    AttendanceUI* notice = nullptr;
    AttendanceReward* popup = nullptr;
};

TEST_F(StorePopupsTest, PopupTitleAndAmountByStreakAndServerGroup) {
    struct Case {
        int mainServer, count;
        const char* title;
        const char* amount;
    };
    const Case cases[] = {
        {21, 1, "출석 1회 보상", "10"},  {21, 7, "연속 출석 7회 보상", "70"}, {5, 1, "출석 1회 보상", "30"},
        {5, 7, "연속 출석 7회 보상", "180"}, {5, 11, "연속 출석 11회 보상", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        DataManager::settedMainServer = c.mainServer;
        popup->ret = CheckAttendanceResult{true, "2024-03-10 00:00:00", c.count};
        popup->Show();
        EXPECT_EQ(popup->rewardLabel->text(), c.title);
        EXPECT_EQ(popup->amount->text(), c.amount);
    }
}

// Nothing is mailed before the server has taken the collection: a refused one grants nothing and the
// button works again; the server's OK mails the jewels with the guild's gold bonus, once.
TEST_F(StorePopupsTest, TheRewardIsMailedOnlyOnTheServersOk) {
    user->userGuildData.guildInfo.guildLevel = 8;
    Reply(3);
    ASSERT_TRUE(PopupShown()) << "the first reply of the run opens the popup";
    const int mails = Mails();

    popup->buttonFrame->OnClick();  // offline: the request fails at once
    EXPECT_EQ(Mails(), mails);
    EXPECT_FALSE(popup->get);
    EXPECT_TRUE(popup->buttonFrame->isEnabled());
    EXPECT_TRUE(PopupShown());

    popup->get = true;  // the press of a request under way
    popup->OnResult(eServerAPIType::SetGetAttendanceReward, eServerResult::OK, std::string("OK"));
    ASSERT_EQ(Mails(), mails + 1);
    const MailList list = user->GetMailList();
    const MailInfo* mail = nullptr;
    for (const MailInfo& m : list)
        if (m.title == "연속 출석 3회 보상") mail = &m;
    ASSERT_TRUE(mail);
    ASSERT_EQ(mail->assetList.size(), 2u);
    EXPECT_EQ(mail->assetList[0].assetType, eAssetType::Jewel);
    EXPECT_EQ(mail->assetList[0].amount, 70);
    EXPECT_EQ(mail->assetList[1].assetType, eAssetType::Gold);
    EXPECT_EQ(mail->assetList[1].amount, 45000);
    Seconds(0.5);
    EXPECT_FALSE(PopupShown());

    popup->get = true;
    popup->buttonFrame->OnClick();  // a press while one is under way sends nothing
    EXPECT_EQ(Mails(), mails + 1);
}

// A reward that becomes due later in the run shows the side notice, not the popup; its touch opens it.
TEST_F(StorePopupsTest, ALaterDueRewardShowsTheSideNotice) {
    Reply(1, false);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(AttendanceUI::IsShow());
    Reply(2);
    EXPECT_FALSE(PopupShown());
    ASSERT_TRUE(AttendanceUI::IsShow());
    EXPECT_EQ(notice->title->text(), "출석 보상을 받으세요.");
    notice->OnClick_Item();
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(AttendanceUI::IsShow());
}

TEST_F(StorePopupsTest, TheSideNoticeWaitsForTheBeginnerMissions) {
    Reply(1, false);
    testsupport::SetCurrentMission(eMissionID::QuestOpen);
    ASSERT_FALSE(MissionManager::CompletedAllMission());
    Reply(2);
    EXPECT_FALSE(AttendanceUI::IsShow());
}

TEST_F(StorePopupsTest, BannerPictureByLanguage) {
    struct Case {
        int language;  // the option's value: 1 Korean, 2 English, 3 Japanese, 5 German, 7 Portuguese, 10 French
        const char* sprite;
    };
    for (const Case& c : {Case{1, "bannerkr"}, Case{3, "bannerjp"}, Case{5, "bannerde"}, Case{7, "bannerbr"},
                          Case{10, "banneren"}, Case{2, "banneren"}}) {
        GameOption::SetOptionValue(eOptionType::GameLanguage, c.language);
        EXPECT_EQ(Banner::GetSpriteName(), c.sprite) << c.language;
    }
}

// The banner opens only while a sale runs; "오늘 그만 보기" keeps it closed for the day's key only.
TEST_F(StorePopupsTest, BannerOpensDuringASaleUntilClosedForTheDay) {
    EXPECT_EQ(Banner::GetKey(), "Banner2024-03-10 00:00:00");
    SystemPopupManager* popups = SystemPopupManager::Instance();
    EXPECT_FALSE(Banner::ShowIfSale()) << "no sale";
    CheckConnectClass beat;
    beat.doSaleEvent = true;
    beat.finishSaleEventDate = "2024-03-12 12:00:00";
    popups->lastRecvData = beat;
    ASSERT_TRUE(Banner::ShowIfSale());
    Seconds(0.2);
    Banner* banner = Open<Banner>(eMessageBoxType::Banner);
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->checkLabel->text(), "오늘 그만 보기");
    EXPECT_TRUE(banner->remainTime->gameObject()->activeSelf());
    banner->OnClick_CheckShow();
    EXPECT_EQ(engine::Settings::GetInt("Banner2024-03-10 00:00:00"), 1);
    Seconds(0.5);
    EXPECT_FALSE(stack->IsShowInAllMessageBox(eMessageBoxType::Banner));
    EXPECT_FALSE(Banner::ShowIfSale()) << "closed for today";
    TimeManager::SetServerTime("2024-03-11 09:00:00");
    EXPECT_TRUE(Banner::ShowIfSale()) << "the next day has its own key";
}

}  // namespace
