// The offline auto-battle result: the simulated absence with and without boosts, the rebirth points, the
// silver, the one mail, the world-map resources (mailed when the storage has no room), the window's texts.
#include <string>

#include "BoostFixture.h"
#include "combat/AutoBattleResult.h"
#include "core/ExtensionMethods.h"
#include "core/UtilTime.h"
#include "player/StorageManager.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

class AutoBattleResultTest : public BoostSceneTest {
protected:
    void SetUp() override {
        BoostSceneTest::SetUp();
        StorageManager::Instance()->Init();
    }
    // The save as loaded: the last save that many seconds before now, boost ends relative to that save.
    void Away(int64_t seconds) { user->beforeLastSaveTime = Util::GetAddTime(kNow, -seconds); }
    std::string AfterSave(int64_t seconds) const { return Util::GetAddTime(user->beforeLastSaveTime, seconds); }
    static AutoBattleReward Result() { return AutoBattleResult::Calculate(kNow); }
    void StageJump(int level) { PlaceArtifact(eArtifactAbilityType::StageJump, level); }
    AutoBattleResult* ShowWindow(int minutes) {
        MessageBoxManager::Instance()->Show(nullptr, eMessageBoxType::AutoBattleResult, minutes);
        auto* w = MessageBoxManager::Instance()->GetCurrentMessageBoxObject()->GetComponent<AutoBattleResult>();
        for (int i = 0; i < 12; ++i) engine::Engine::Step();  // the resources come 0.1 s later
        return w;
    }
    int Mails() const {
        int n = 0;
        for (const MailInfo& m : user->mailData.mailList) n += m.title == AutoBattleResult::MAIL_TITLE;
        return n;
    }
};

TEST_F(AutoBattleResultTest, AbsencesWithoutBoosts) {
    struct Case {
        int64_t away;
        int best;
        int64_t secs, gold, rebirthPoint, silver;
    };
    const Case cases[] = {
        {480, 1, 480, 468, 0, 2340},                 // 8 minutes: 16 stages of 30 s at 23 gold
        {600, 1, 600, 560, 0, 2800},                 // 10 minutes
        {1199, 1000, 1199, 100 + 40 * 23, 0, 5100},  // 39.97 steps run as 40; no rebirth points yet
        {1200, 1000, 1200, 1020, 322, 5100},         // a tenth of the points of stage 500 (3227)
        {518400, 1, 518400, 397540, 0, 1987700},     // six days: 17,280 stages
        {7 * 86400, 1000, 518400, 397540, 3227, 1987700},  // longer counts as six days; points at most P
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        Away(c.away);
        user->SetClearedRealMaxStageLevel(eStageMode::Forest, c.best);
        const AutoBattleReward r = Result();
        EXPECT_EQ(r.totalSecs, c.secs);
        EXPECT_EQ(r.gold, c.gold);
        EXPECT_EQ(r.rebirthPoint, c.rebirthPoint);
        EXPECT_EQ(r.silver, c.silver);
        EXPECT_EQ(r.speed2xSecs + r.speed3xSecs + r.goldBuffSecs, 0);
    }
    user->beforeLastSaveTime.clear();  // never saved: nothing away
    EXPECT_EQ(Result().gold, 100);
}

TEST_F(AutoBattleResultTest, AutomatedQuestsAddTheirSilver) {
    Away(600);
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 1);
    QuestInfo& first = user->questData.questList[0];  // 4 a cycle of 1 s
    first.DoOpen();
    EXPECT_EQ(Result().silver, 2800) << "open but not automated";
    first.isAuto = true;
    EXPECT_EQ(Result().silver, 2800 + 4 * 200) << "one paid cycle per three cycle times";
}

TEST_F(AutoBattleResultTest, TheStageJumpClimbsBelowTheBestAndStartsAgain) {
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 5);
    StageJump(2);
    Away(600);
    EXPECT_EQ(Result().gold, 100 + 10 * 23 + 10 * 39);  // stages 1, 3, 1, 3 ...
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 1);
    EXPECT_EQ(Result().gold, 560);  // with a best of 1 the stage stays 1
}

TEST_F(AutoBattleResultTest, BoostsCountForTheirOverlapWithTheAbsence) {
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 1);
    Away(7200);
    user->before3XSpeedTime = AfterSave(3600);  // the first hour at triple speed
    AutoBattleReward r = Result();
    EXPECT_EQ(r.speed3xSecs, 3600);
    EXPECT_EQ(r.gold, 100 + (360 + 120) * 23);

    // Triple speed uses up double-speed time too.
    user->before2XSpeedTime = AfterSave(3600);
    EXPECT_EQ(Result().gold, 100 + (360 + 120) * 23);
    user->before2XSpeedTime = AfterSave(5400);  // 30 min of double speed left after the triple hour
    EXPECT_EQ(Result().gold, 100 + (360 + 90 + 60) * 23);
    user->before3XSpeedTime.clear();
    user->before2XSpeedTime.clear();

    // A boost that had ended before the player left pays nothing.
    user->before3XSpeedTime = AfterSave(-3600);
    user->beforeGoldTime = AfterSave(-60);
    r = Result();
    EXPECT_EQ(r.speed3xSecs, 0);
    EXPECT_EQ(r.goldBuffSecs, 0);
    EXPECT_EQ(r.gold, 100 + 240 * 23);

    // The gold boost doubles the stages it covers; one that outlasts the absence covers all of it.
    Away(1200);
    user->before3XSpeedTime.clear();
    user->beforeGoldTime = AfterSave(600);
    EXPECT_EQ(Result().gold, 100 + 20 * 46 + 20 * 23);
    user->beforeGoldTime = AfterSave(86400);
    EXPECT_EQ(Result().goldBuffSecs, 1200);
    EXPECT_EQ(Result().gold, 100 + 40 * 46);
}

TEST_F(AutoBattleResultTest, TheWindowMailsOnceAndStoresTheResources) {
    user->SetClearedRealMaxStageLevel(eStageMode::Forest, 1000);
    Away(1200);
    user->before2XSpeedTime = AfterSave(600);
    AutoBattleResult* w = ShowWindow(20);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(GameManager::Instance()->pause);
    EXPECT_EQ(w->orgTotalSecs, 1200);
    EXPECT_EQ(w->end->text(), "6일");
    EXPECT_EQ(w->start->text(), "10분");
    EXPECT_FLOAT_EQ(w->progress[0]->fillAmount(), 1200.0f / 518400.0f);
    EXPECT_FLOAT_EQ(w->progress[1]->fillAmount(), 600.0f / 518400.0f);
    // 30 stages of 20 s, then 20 of 30 s: 100 + 50 x 23; silver five times that.
    EXPECT_EQ(w->rewardInfo->text(), "총 시간: 20분\r\n골드: 1,250\r\n환생 포인트: 322\r\n 실버: " +
                                         ExtensionMethods::ToAbbFormat(int64_t{6250}));

    ASSERT_EQ(Mails(), 1);
    const MailInfo& mail = user->mailData.mailList.back();
    ASSERT_EQ(mail.assetList.size(), 3u);
    EXPECT_EQ(mail.assetList[0].assetType, eAssetType::Gold);
    EXPECT_EQ(mail.assetList[0].amount, 1250);
    EXPECT_EQ(mail.assetList[1].assetType, eAssetType::RebirthPoint);
    EXPECT_EQ(mail.assetList[1].amount, 322);
    EXPECT_EQ(mail.assetList[2].assetType, eAssetType::Silver);
    EXPECT_EQ(mail.assetList[2].amount, 6250);

    // 1200 s: one mine, one lumber and one flower item went to the storage and show in the list.
    int64_t pieces = 0;
    for (const auto& item : StorageManager::Instance()->GetItemDataList()) pieces += item->count;
    EXPECT_EQ(pieces, 3);
    int64_t shown = 0;
    for (const auto& item : w->resourceList) shown += item->count;
    EXPECT_EQ(shown, 3);

    w->OnClick_Get();
    EXPECT_FALSE(GameManager::Instance()->pause);
    EXPECT_FALSE(MessageBoxManager::Instance()->IsActiveMessageBox());
    EXPECT_EQ(Mails(), 1);  // the button only closes
}

TEST_F(AutoBattleResultTest, ResourcesThatFindNoRoomAreMailed) {
    StorageManager* storage = StorageManager::Instance();
    while (!storage->IsFullInventory()) ASSERT_TRUE(storage->AddNewItem(Make(eItemID::Sword, eItemQuality::C)));
    Away(2340);  // two of each mine and lumber, two flowers
    ShowWindow(39);
    ASSERT_EQ(Mails(), 2);
    int64_t mailed = 0;
    for (const AssetInfoClass& a : user->mailData.mailList.back().assetList) {
        EXPECT_EQ(a.assetType, eAssetType::Item);
        mailed += a.amount;
    }
    EXPECT_EQ(mailed, 2 + 2 + 2);
}
