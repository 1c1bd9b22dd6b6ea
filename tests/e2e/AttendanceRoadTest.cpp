// The attendance reward on the whole road, against the local game server (main server 99, group 5): the
// first stage's start finds the day's reward due and opens the popup; its button mails "출석 1회 보상"
// with 10 jewels once the server has taken the collection, the forced save stores the mail, and the next
// launch finds nothing due.
#include <string>

#include "core/Locale.h"
#include "e2e/LaunchFixture.h"
#include "server/SaveDataClass.h"
#include "social/MailData.h"
#include "phone/PlatformStore.h"
#include "phone/RewardedAds.h"
#include "store/AttendanceReward.h"
#include "store/EventGift.h"
#include "store/IAPManager.h"
#include "store/RandomADManager.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

bool IsReward(const MailInfo& m) {
    return m.title == Locale::Text("출석 1회 보상") && m.assetList.size() == 1 &&
           m.assetList[0].assetType == eAssetType::Jewel && m.assetList[0].amount == 10;
}
int Rewards(const MailList& mails) {
    int n = 0;
    for (const MailInfo& m : mails) n += IsReward(m);
    return n;
}
bool PopupShown() { return MessageBoxManager::Instance()->IsShowInAllMessageBox(eMessageBoxType::AttendanceReward); }

class AttendanceRoad : public LaunchFixture {
protected:
    void SetUp() override {
        wallLimitSeconds = 120;
        keepAttendancePopup = true;
        LaunchFixture::SetUp();
    }
};

TEST_F(AttendanceRoad, TheFirstPopupMailsTheDaysRewardAfterTheServersOk) {
    LaunchToGame();
    ASSERT_TRUE(PlayUntil(PopupShown, 20)) << "the first stage's start asks and the reward is due";
    AttendanceReward* popup = AttendanceReward::Instance();
    ASSERT_TRUE(popup->ret && popup->ret->canGetReward);
    EXPECT_EQ(popup->ret->attendanceCount, 1);
    EXPECT_EQ(popup->rewardLabel->text(), Locale::Text("출석 1회 보상"));
    EXPECT_EQ(popup->amount->text(), "10");
    const int userNo = user()->GetUserNo();

    TouchExpectingIt(popup->buttonFrame->gameObject());
    EXPECT_EQ(Rewards(user()->GetMailList()), 0) << "nothing before the server has answered";
    Touch(popup->buttonFrame->gameObject());  // a second touch, on the button switched off till the reply, sends nothing
    ASSERT_TRUE(PlayUntil([] { return Rewards(DataManager::Instance()->userData->GetMailList()) > 0; }, 10));
    EXPECT_EQ(Rewards(user()->GetMailList()), 1);
    EXPECT_FALSE(PopupShown());

    // The forced save stores the mail.
    ASSERT_TRUE(PlayUntil([&] {
        const auto stored = server.store().LoadSave(userNo);
        SaveDataClass record;
        MailData mails;
        return stored && codec::FromJsonText(*stored, record, nullptr) && record._mailData &&
               mails.SetData(*record._mailData) && Rewards(mails.mailList) == 1;
    }, 10));

    // The next launch: taken today, so no popup.
    LaunchToGame();
    ASSERT_TRUE(PlayUntil([] { return AttendanceReward::Instance()->inited; }, 20));
    EXPECT_FALSE(AttendanceReward::Instance()->ret->canGetReward);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Rewards(user()->GetMailList()), 1);
}

// The store's services come up with the game: the platform store and the ads service initialised, the ad
// bubble counting from the server's date, the event gift ready (a player who never took one).
TEST_F(AttendanceRoad, TheStoreServicesStartWithTheGame) {
    LaunchToGame();
    ASSERT_TRUE(PlayUntil([] { return RandomADManager::Instance()->inited && IAPManager::IsInitialized(); }, 10));
    EXPECT_TRUE(phone::RewardedAds::IsInitialized());
    EXPECT_EQ(phone::PlatformStore::Products().size(), 14u) << "the current edition's catalogue";
    EXPECT_FALSE(RandomADManager::Instance()->CanShowAD()) << "a new account's first offer comes a minute later";
    ASSERT_TRUE(PlayUntil([] { return !EventGift::Instance()->giftInfo.lastGetDate.empty(); }, 10));
    EventGift::Instance()->UpdateProgress();
    EXPECT_EQ(EventGift::Instance()->progress->fillAmount(), 0.0f);
}

}  // namespace
