// The offline result on the whole road: a launch measures the time away from the last stored save (not
// from the previous launch's start), shows what the absence paid on the progress line, mails it once and
// the saved record keeps it; a further launch pays nothing again.
#include <string>

#include "codec/Json.h"
#include "combat/AutoBattleResult.h"
#include "core/Locale.h"
#include "player/StorageManager.h"
#include "e2e/LaunchFixture.h"
#include "server/SaveDataClass.h"
#include "social/MailData.h"

class OfflineResult : public LaunchFixture {
protected:
    void SetUp() override {
        wallLimitSeconds = 300;  // eleven game minutes under a sanitizer on a busy machine
        LaunchFixture::SetUp();
    }
    void TearDown() override {
        devserver::DevServer::SetClockOffset(0);
        LaunchFixture::TearDown();
    }
    // The mails of the currencies an absence paid (resources that found no room come in a mail of their own).
    static int Paid(const MailData& mails) {
        int n = 0;
        for (const MailInfo& m : mails.mailList)
            n += m.title == "자동 전투 보상" && !m.assetList.empty() &&
                 m.assetList.front().assetType == eAssetType::Gold;
        return n;
    }
    // World-map resource pieces mailed and stored.
    static int64_t Resources(const MailData& mails) {
        int64_t n = 0;
        for (const MailInfo& m : mails.mailList)
            for (const AssetInfoClass& a : m.assetList) n += a.assetType == eAssetType::Item ? a.amount : 0;
        for (const auto& item : StorageManager::Instance()->GetItemDataList()) n += item->count;
        return n;
    }
    MailData StoredMails() {
        MailData mails;
        const auto stored = server.store().LoadSave(userNo);
        if (!stored) return mails;
        SaveDataClass record;
        if (codec::FromJsonText(*stored, record, nullptr) && record._mailData) mails.SetData(*record._mailData);
        return mails;
    }
    bool ShowedResult() const { return log.find("offline result: ") != std::string::npos; }
    void Relaunch() {
        log.clear();
        LaunchToGame();
    }
    int64_t userNo = 0;
};

TEST_F(OfflineResult, TimeAwayCountsFromTheLastSaveAndPaysOnce) {
    LaunchToGame();
    userNo = user()->GetUserNo();
    // A session of eleven minutes (the game's clock runs on with the play; the server's is moved
    // on by as much): it saves on its timer and when it quits.
    ASSERT_TRUE(run->Play(5)) << run->failure();
    HoldTheLadder();
    ASSERT_TRUE(run->Play(11 * 60)) << run->failure();
    ASSERT_TRUE(run->Quit()) << run->failure();
    devserver::DevServer::SetClockOffset(11 * 60 + 10);

    // Straight back: the session itself is no time away.
    Relaunch();
    ASSERT_TRUE(run->Play(2)) << run->failure();
    EXPECT_FALSE(ShowedResult()) << log;
    EXPECT_EQ(Paid(user()->mailData), 0);
    ASSERT_TRUE(run->Quit()) << run->failure();

    // A week away counts as six days: 17,280 stages of 30 s at stage 1 pay 100 + 17,280 x 23 gold.
    devserver::DevServer::SetClockOffset(11 * 60 + 7 * 86400);
    Relaunch();
    EXPECT_TRUE(ShowedResult()) << log;
    EXPECT_NE(log.find("offline result: away 8640 min, gold 397540"), std::string::npos) << log;
    ASSERT_EQ(Paid(user()->mailData), 1);
    const MailInfo* mail = nullptr;
    for (const MailInfo& m : user()->mailData.mailList)
        if (m.title == "자동 전투 보상" && m.assetList.at(0).assetType == eAssetType::Gold) mail = &m;
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->assetList.at(0).assetType, eAssetType::Gold);
    EXPECT_EQ(mail->assetList.at(0).amount, 397540);
    EXPECT_EQ(mail->assetList.back().assetType, eAssetType::Silver);
    EXPECT_EQ(mail->assetList.back().amount, 5 * 397540);
    // Six days find 443 mine, 523 lumber and 640 flower items: what the storage cannot hold is mailed.
    ASSERT_TRUE(run->Play(1)) << run->failure();
    EXPECT_GE(Resources(user()->mailData), 443 + 523 + 640);
    ASSERT_TRUE(run->Quit()) << run->failure();
    EXPECT_EQ(Paid(StoredMails()), 1);

    // Back again at once: nothing is paid a second time.
    Relaunch();
    ASSERT_TRUE(run->Play(2)) << run->failure();
    EXPECT_FALSE(ShowedResult()) << log;
    EXPECT_EQ(Paid(user()->mailData), 1);
    ASSERT_TRUE(run->Quit()) << run->failure();
    EXPECT_EQ(Paid(StoredMails()), 1);
}
