// The ad bubble against the local game server: the hour from the server's date, the reservation, the
// reward drawn from the reservation's time and mailed once the watched ad is logged.
#include <set>

#include "core/Locale.h"
#include "core/UtilTime.h"
#include "engine/Settings.h"
#include "server/ServerFixture.h"
#include "server/TimeManager.h"
#include "store/ADMobManager.h"
#include "store/RandomADManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

class RandomADTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        MakePlayer(0);
        const int no = LoadAccount();
        ASSERT_GT(no, 0);
        MakePlayer(no);
        GameManager::inited = true;
        TimeManager::SetServerTime(devserver::DevServer::NowText());
        bubble = RandomADManager::Build(nullptr);
        bubble->Init();
        ASSERT_TRUE(RunUntil([&] { return bubble->inited; }));
    }
    void TearDown() override {
        ADMobManager::bubbleReward = nullptr;
        ServerFixture::TearDown();
    }
    // Mails of that title, as the player's language has it.
    static int Mails(const char* title) {
        int n = 0;
        for (const MailInfo& m : DataManager::Instance()->userData->GetMailList()) n += m.title == Locale::Text(title);
        return n;
    }
    RandomADManager* bubble = nullptr;
};

TEST_F(RandomADTest, ANewAccountsFirstOfferIsReadyAMinuteAfterStart) {
    EXPECT_FALSE(bubble->CanShowAD());
    EXPECT_EQ(bubble->Elapsed(), 3540);
    EXPECT_NEAR(bubble->progress->fillAmount(), 60.0f / 3600.0f, 1e-6f);
    EXPECT_EQ(bubble->leftTime->text(), Util::GetRemainTimeInfoTextType3(60) + "\r\n" + Locale::Text("남음"));
    bubble->OnClick_ShowAD();  // too early: nothing but the click
    EXPECT_TRUE(bubble->button->isEnabled());

    bubble->lastRequestDate = Util::GetAddSecTime(Util::Now(), -3600);
    bubble->UpdateProgress();
    EXPECT_TRUE(bubble->CanShowAD());
    EXPECT_EQ(bubble->progress->fillAmount(), 0.0f);
    EXPECT_EQ(bubble->leftTime->text(), "");
}

// A reserved offer restarts the server's hour; the watched ad's log mails the reward drawn for it, once.
TEST_F(RandomADTest, AWatchedOfferIsLoggedAndMailedOnce) {
    bubble->lastRequestDate = Util::GetAddSecTime(Util::Now(), -4000);
    bubble->OnClick_ShowAD();
    EXPECT_FALSE(bubble->button->isEnabled());
    ASSERT_TRUE(RunUntil([&] { return bubble->drawn; }));
    EXPECT_FALSE(bubble->CanShowAD()) << "the hour starts again at the reservation";
    const AssetInfoClass drawn = bubble->asset;
    EXPECT_EQ(drawn.assetType, bubble->DrawReward(bubble->lastRequestDate).assetType);

    RandomADManager::OnWatchedAD();  // as the ads service hands over an earned and closed ad
    ASSERT_TRUE(RunUntil([&] { return Mails("광고 보상") == 1; }));
    const MailInfo* mail = nullptr;
    const MailList list = DataManager::Instance()->userData->GetMailList();
    for (const MailInfo& m : list)
        if (m.title == Locale::Text("광고 보상")) mail = &m;
    ASSERT_TRUE(mail);
    ASSERT_EQ(mail->assetList.size(), 1u);
    EXPECT_EQ(mail->assetList[0].assetType, drawn.assetType);
    EXPECT_EQ(mail->assetList[0].amount, drawn.amount);
    EXPECT_EQ(mail->assetList[0].itemID, drawn.itemID);

    bubble->DoReward();  // no second log without a second watched ad
    RunUntil([] { return false; }, 0.3);
    EXPECT_EQ(Mails("광고 보상"), 1);
    // Its own Init made the bubble the receiver of its ads.
    EXPECT_EQ(ADMobManager::bubbleReward, &RandomADManager::OnWatchedAD);
}

TEST_F(RandomADTest, TheDrawFollowsTheReservationsTimeAndReachesEveryEntry) {
    std::set<int> seen;
    for (int s = 0; s < 400 && seen.size() < 8; ++s) {
        const std::string date = Util::GetAddSecTime("2024-03-10 12:00:00", s);
        const AssetInfoClass a = bubble->DrawReward(date);
        const AssetInfoClass again = bubble->DrawReward(date);
        ASSERT_EQ(a.assetType, again.assetType);
        ASSERT_EQ(a.itemID, again.itemID);
        for (size_t i = 0; i < bubble->assetList.size(); ++i)
            if (bubble->assetList[i].assetType == a.assetType && bubble->assetList[i].itemID == a.itemID)
                seen.insert(static_cast<int>(i));
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(bubble->assetList[0].amount, 50);
    DataManager::settedMainServer = 29;
    bubble->Init();
    EXPECT_EQ(bubble->assetList[0].amount, 10) << "main server 29";
    EXPECT_EQ(bubble->assetList[4].itemID, eItemID::DragonHeart);
    EXPECT_EQ(bubble->assetList[7].itemQuility, eItemQuality::A);
}

}  // namespace
