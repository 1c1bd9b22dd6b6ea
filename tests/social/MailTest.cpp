// Local mail: the remaining-time texts, the arrival times, the order of the mail box's list, the mails
// collected in the box and dropped at the next save, and the expiry of mails loaded from a save.
#include "player/PlayerFixture.h"
#include "social/MailData.h"
#include "ui/AlramManager.h"

using MailTest = PlayerTest;

namespace {

MailInfo Mail(const std::string& title, const std::string& expiry) {
    MailInfo mail;
    mail.title = title;
    mail.remainTime = expiry;
    mail.date = "2024-03-01 00:00:00";
    return mail;
}

std::vector<std::string> Titles(const MailList& mails) {
    std::vector<std::string> titles;
    for (const MailInfo& m : mails) titles.push_back(m.title);
    return titles;
}

}  // namespace

TEST_F(MailTest, RemainingTimeTexts) {
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {
        {604800, "7d"},  {604740, "6d 23h"}, {86400, "1d"}, {86399, "23h 59m"}, {5400, "1h 30m"},
        {3600, "1h"},    {45, "45s"},        {59, "59s"},   {0, "0s"},         {-1, "-"},
    };
    for (const auto& c : cases) EXPECT_EQ(Mail("m", At(c.seconds)).GetRemainTime(), c.text) << c.seconds;
    EXPECT_EQ(Mail("m", "").GetRemainTime(), "0s") << "an unset expiry counts as expired";
}

TEST_F(MailTest, ArrivalSetsSevenDaysWhateverTheSenderSet) {
    MailInfo mail = Mail("server", At(2 * 86400));
    user->AddMail(mail, 7);
    ASSERT_EQ(user->mailData.mailList.size(), 1u);
    EXPECT_EQ(user->mailData.mailList[0].remainTime, "2024-03-17 12:00:00");
    EXPECT_EQ(user->mailData.mailList[0].date, "2024-03-10 12:00:00");
}

TEST_F(MailTest, TheBoxListsLatestExpiryFirstAndHandsOutTheStoredMails) {
    user->AddMail(Mail("seven days", ""), 7);
    user->AddMail(Mail("one day", ""), 1);
    SetNow(At(1));
    user->AddMail(Mail("a second later", ""), 7);
    MailList sorted = user->GetMailList();
    EXPECT_EQ(Titles(sorted), (std::vector<std::string>{"a second later", "seven days", "one day"}));

    // A change through the list is a change of the stored mail.
    sorted[0].assetList.push_back(AssetInfoClass{});
    EXPECT_EQ(user->mailData.mailList[2].assetList.size(), 1u);

    // Collected: gone from the box at once, still in the saved text until the save drops it.
    user->DeleteMail(sorted[1]);
    user->DeleteMail(sorted[1]);  // twice is harmless
    EXPECT_EQ(Titles(user->GetMailList()), (std::vector<std::string>{"a second later", "one day"}));
    EXPECT_NE(user->mailData.ToJson().find("seven days"), std::string::npos);
    user->mailData.ProcessTempRemoveMail();
    EXPECT_EQ(user->mailData.ToJson().find("seven days"), std::string::npos);
    EXPECT_EQ(user->mailData.mailList.size(), 2u);

    // An equal copy is not the stored mail.
    MailInfo copy = user->mailData.mailList[0];
    user->DeleteMail(copy);
    EXPECT_EQ(user->GetMailList().size(), 2u);
}

TEST_F(MailTest, LoadedExpiredMailsRaiseTheAlarmAndGoWhenTheBoxOpens) {
    MailData saved;
    saved.AddMail(Mail("expired", At(-1)));
    saved.AddMail(Mail("no expiry", ""));
    saved.AddMail(Mail("due now", kNow));
    saved.AddMail(Mail("tomorrow", At(86400)));
    AlramManager::showNew[static_cast<int>(eAlramType::Mail)] = false;

    MailData loaded;
    ASSERT_TRUE(loaded.SetData(saved.ToJson()));
    EXPECT_TRUE(AlramManager::showNew[static_cast<int>(eAlramType::Mail)]);
    EXPECT_EQ(loaded.mailList.size(), 4u);
    loaded.UpdateMailList();
    EXPECT_EQ(Titles(loaded.mailList), (std::vector<std::string>{"tomorrow"}));

    AlramManager::showNew[static_cast<int>(eAlramType::Mail)] = false;
    MailData empty;
    EXPECT_TRUE(empty.SetData("[]"));
    EXPECT_TRUE(empty.SetData(""));
    EXPECT_FALSE(AlramManager::showNew[static_cast<int>(eAlramType::Mail)]);
    EXPECT_FALSE(empty.SetData(R"([{"title":"x","remainTime":"soon"}])")) << "a time that is not a time";
    EXPECT_TRUE(empty.mailList.empty());
}
