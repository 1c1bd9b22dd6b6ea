// The daily quest: the quest of the weekday with its needs and rewards, the renewal at the server's
// midnight, the counting, the claims into mail and the saved state.
#include "player/PlayerFixture.h"
#include "player/UserCharacterInfo.h"
#include "quests/DailyQuestData.h"
#include "quests/DailyQuestUI.h"
#include "ui/AlramManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

using DailyQuestTest = PlayerTest;

namespace {

using D = eDailyQuestID;

// An expected reward as the table writes it; item and quality carry meaning only when type is
// Item.
struct Reward {
    eAssetType type;
    eItemID item;
    eItemQuality quality;
    int64_t amount;
};
// Item and quality are compared only for Item rewards, so the None and C that Currency() fills in
// are never held against the quest's own values. The expected Reward has to stand on the left, as
// no reversed overload is declared.
bool operator==(const Reward& a, const AssetInfoClass& b) {
    return a.type == b.assetType && a.amount == b.amount &&
           (a.type != eAssetType::Item || (a.item == b.itemID && a.quality == b.itemQuility));
}
Reward Currency(eAssetType type, int64_t amount) { return {type, eItemID::None, eItemQuality::C, amount}; }
Reward ItemReward(eItemID id, eItemQuality q, int64_t amount) { return {eAssetType::Item, id, q, amount}; }

}  // namespace

// Runs a fresh quest through Init for each table row, after setting the three inputs it depends
// on: clock, main server and highest stage. The Saturday rows pin the stage boundary on server 5:
// stage 499 needs 1, 1, 1 wins and pays 100, 200, 300 points, while stage 500 needs 4, 8, 12 and
// pays 50, 70, 100. The Sunday rows show that needs can change with the stage while rewards stay
// the same.
TEST_F(DailyQuestTest, TheQuestOfTheDayFollowsTheWeekdayTheStageAndTheServerGroup) {
    using I = eItemID;
    using Q = eItemQuality;
    using A = eAssetType;
    const struct {
        const char* now;
        int server, stage;
        D quest;
        std::array<int, 3> needs;
        std::array<Reward, 3> rewards;
    } cases[] = {
        {"2024-03-10 12:00:00", 5, 1, D::UpgradeArtifact, {1, 1, 1},
         {ItemReward(I::BlessingJewel, Q::A, 3), ItemReward(I::BlessingJewel, Q::A, 5), ItemReward(I::BlessingJewel, Q::A, 8)}},
        {"2024-03-10 12:00:00", 5, 500, D::UpgradeArtifact, {1, 2, 3},
         {ItemReward(I::BlessingJewel, Q::A, 3), ItemReward(I::BlessingJewel, Q::A, 5), ItemReward(I::BlessingJewel, Q::A, 8)}},
        {"2024-03-11 12:00:00", 20, 1, D::UpgradeHeroLevel, {10, 20, 30},
         {Currency(A::Jewel, 100), Currency(A::Jewel, 300), Currency(A::Jewel, 500)}},
        {"2024-03-11 12:00:00", 21, 500, D::UpgradeHeroLevel, {50, 200, 500},
         {Currency(A::Jewel, 20), Currency(A::Jewel, 30), Currency(A::Jewel, 50)}},
        {"2024-03-12 12:00:00", 5, 499, D::Reborn, {1, 2, 3},
         {Currency(A::Gold, 10000), Currency(A::Gold, 30000), Currency(A::Gold, 50000)}},
        {"2024-03-14 12:00:00", 5, 600, D::CreatePotion, {2, 3, 4},
         {Currency(A::ResetTicket, 2), Currency(A::ResetTicket, 2), Currency(A::ResetTicket, 2)}},
        {"2024-03-15 12:00:00", 5, 1, D::UnlockQuests, {1, 2, 3},
         {ItemReward(I::PromotionStone, Q::C, 20), ItemReward(I::PromotionStone, Q::B, 10), ItemReward(I::PromotionStone, Q::A, 10)}},
        {"2024-03-15 12:00:00", 5, 500, D::UnlockQuests, {4, 9, 11},
         {ItemReward(I::PromotionStone, Q::C, 20), ItemReward(I::PromotionStone, Q::B, 10), ItemReward(I::PromotionStone, Q::A, 10)}},
        {"2024-03-16 12:00:00", 5, 499, D::WinPvPBattle, {1, 1, 1},
         {Currency(A::HonorPoint, 100), Currency(A::HonorPoint, 200), Currency(A::HonorPoint, 300)}},
        {"2024-03-16 12:00:00", 5, 500, D::WinPvPBattle, {4, 8, 12},
         {Currency(A::HonorPoint, 50), Currency(A::HonorPoint, 70), Currency(A::HonorPoint, 100)}},
    };
    // Clock, server and stage must be in place before Init, which picks the quest from them. The
    // quest is built anew in each pass, so no step or progress carries over between rows.
    for (const auto& c : cases) {
        SetNow(c.now);
        DataManager::settedMainServer = c.server;
        save->realMaxStageLevel = c.stage;
        DailyQuestInfo quest(user);
        quest.Init();
        EXPECT_EQ(quest.GetDailyQuestID(), c.quest) << c.now;
        EXPECT_EQ(quest.needAmountForComplete, c.needs) << c.now << " stage " << c.stage;
        // Stops the test here on a wrong size, since the loop below indexes three entries.
        ASSERT_EQ(quest.assetInfo.size(), 3u);
        for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(c.rewards[i] == quest.assetInfo[i]) << c.now << " step " << i;
    }
    // Wednesday stands outside the table because only its quest and title are checked, not its
    // needs or rewards.
    SetNow("2024-03-13 12:00:00");
    DailyQuestInfo dungeon(user);
    dungeon.Init();
    EXPECT_EQ(dungeon.GetDailyQuestID(), D::ClearDungeon);
    EXPECT_EQ(dungeon.GetTitle(), "던전 클리어");
}

TEST_F(DailyQuestTest, ItRenewsFromTheServersMidnightOnAndTellsTheTimeLeft) {
    SetNow("2024-03-10 22:30:00");
    DailyQuestData& daily = user->dailyQuestData;
    ASSERT_TRUE(daily.SetData(""));
    EXPECT_EQ(daily.dailyQuestInfo.questDate, "2024-03-10 00:00:00");
    // An hour and a half is left until midnight, and the text shows whole hours only.
    EXPECT_EQ(daily.dailyQuestInfo.GetRemainTime(), "1시");
    // Makes the step claimable, which gives the checks around midnight a state that an early
    // renewal would visibly wipe.
    daily.IncreaseCount(D::UpgradeArtifact, 1);
    ASSERT_TRUE(daily.dailyQuestInfo.CanGetReward());

    // Update is driven once per frame for sixty frames, and at least one renewal check has to fall
    // within them. The run from 23:59:30 also relies on these frames not carrying the server clock
    // past midnight; only SetNow moves the day here.
    auto checkForAMinute = [&] {
        for (int i = 0; i < 60; ++i) {
            engine::Engine::RunFrames(1);
            daily.Update();
        }
    };
    SetNow("2024-03-10 23:59:30");
    EXPECT_EQ(daily.dailyQuestInfo.GetRemainTime(), "30초");
    checkForAMinute();
    EXPECT_EQ(daily.dailyQuestInfo.GetDailyQuestID(), D::UpgradeArtifact);
    EXPECT_TRUE(daily.dailyQuestInfo.CanGetReward()) << "not renewed before midnight";

    SetNow("2024-03-11 00:00:00");
    checkForAMinute();
    const DailyQuestInfo& renewed = daily.dailyQuestInfo;
    EXPECT_EQ(renewed.GetDailyQuestID(), D::UpgradeHeroLevel);
    EXPECT_EQ(renewed.questDate, "2024-03-11 00:00:00");
    EXPECT_EQ(renewed.questStep, 0);
    EXPECT_EQ(renewed.questProgress, 0);
    EXPECT_FALSE(renewed.completed);
    // Back to the first step's need of the new quest, 10 hero levels, and no longer the single
    // artifact upgrade of Sunday.
    EXPECT_EQ(renewed.GetMaxProcressCount(), 10);
}

// In one run, so that each step follows a change of the quest's date or of the clock, or of both.
TEST_F(DailyQuestTest, RenewalIsDueOnceAWholeDayHasPassedSinceTheQuestsDate) {
    struct Case {
        const char* questDate;
        const char* now;
        bool due;
    } cases[] = {
        {"2024-03-10 00:00:00", "2024-03-10 23:59:59", false},
        {"2024-03-10 00:00:00", "2024-03-11 00:00:00", true},
        {"2024-03-11 00:00:00", "2024-03-11 00:00:00", false},  // the date moved on, the clock did not
        {"2024-03-09 00:00:00", "2024-03-11 00:00:00", true},
        {"2024-03-12 00:00:00", "2024-03-11 00:00:00", false},  // a date ahead of the clock
        {"2024-03-12 00:00:00", "2024-03-13 00:00:01", true},
        {"", "2024-03-13 00:00:01", true},
    };
    // One quest object serves all rows, so anything IsNeedToInit keeps between calls would show up
    // as a wrong answer in a later row. Init is never called here, which leaves questDate as each
    // row wrote it.
    DailyQuestInfo& quest = user->dailyQuestData.dailyQuestInfo;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.questDate) + " at " + c.now);
        quest.questDate = c.questDate;
        SetNow(c.now);
        EXPECT_EQ(quest.IsNeedToInit(), c.due);
    }
}

// Progress arrives through DoSilverLevelUp itself; the test never reports a hero level by hand.
TEST_F(DailyQuestTest, SilverLevelsCountUpToTheStepsNeedAndOtherActionsDoNot) {
    SetNow("2024-03-11 12:00:00");  // a Monday: hero levels with silver
    ASSERT_TRUE(user->dailyQuestData.SetData(""));
    UserCharacterInfo* hero = user->GetHeadHero();
    ASSERT_TRUE(hero);
    data->UpdateAsset(eAssetType::Silver, 1000000000);
    // This flag is static, so it is cleared first; only then does finding it true below prove that
    // reaching the need raised it.
    AlramManager::showNew[static_cast<int>(eAlramType::Archivement)] = false;

    user->dailyQuestData.IncreaseCount(D::Reborn, 1);
    EXPECT_EQ(user->dailyQuestData.dailyQuestInfo.questProgress, 0) << "not today's quest";
    ASSERT_TRUE(hero->DoSilverLevelUp(4));
    EXPECT_EQ(user->dailyQuestData.dailyQuestInfo.questProgress, 4);
    // 4 + 8 would be 12, but the first step needs 10 and the surplus is dropped.
    ASSERT_TRUE(hero->DoSilverLevelUp(8));
    EXPECT_EQ(user->dailyQuestData.dailyQuestInfo.questProgress, 10) << "held at the step's need";
    EXPECT_TRUE(AlramManager::showNew[static_cast<int>(eAlramType::Archivement)]);
    // The level-up still succeeds; only the quest stops counting until its reward is claimed.
    ASSERT_TRUE(hero->DoSilverLevelUp(1));
    EXPECT_EQ(user->dailyQuestData.dailyQuestInfo.questProgress, 10) << "a waiting step counts nothing";
}

TEST_F(DailyQuestTest, ClaimsMailTheStepsRewardsAndTheThirdCompletesTheQuest) {
    // The clock is not set here, so the test rests on the fixture starting at noon on 2024-03-10.
    // That gives the 12 hours left in the title and, seven days on, the expiry of each mail.
    ASSERT_TRUE(user->dailyQuestData.SetData(""));  // Sunday: artifact upgrades, one each step
    DailyQuestUI* panel = DailyQuestUI::Make(engine::GameObject::Create("Window"));
    panel->Show();
    // A reference to the live quest, so the checks after each claim read its current state.
    const DailyQuestInfo& quest = user->dailyQuestData.dailyQuestInfo;
    EXPECT_EQ(panel->info->text(), "난이도: [u][b]쉬움[/b][/u] | 중간 | 어려움 | 완료");
    EXPECT_EQ(panel->title->text(), "오늘의 퀘스트 [남은 시간: 12시]");
    EXPECT_FALSE(panel->getButton->isEnabled());

    const int64_t amounts[] = {3, 5, 8};
    for (int step = 0; step < 3; ++step) {
        // From the second pass on, this also shows that a claim clears the progress: were it kept,
        // the click would send a second mail and the size would exceed step.
        panel->OnClick_Get();  // nothing to claim yet
        EXPECT_EQ(user->mailData.mailList.size(), static_cast<size_t>(step));
        user->dailyQuestData.IncreaseCount(D::UpgradeArtifact, 1);
        // The count goes straight to the data, so the panel is refreshed before its button and
        // label are read.
        panel->UpdateInfo();
        EXPECT_TRUE(panel->getButton->isEnabled());
        EXPECT_EQ(panel->progressLabel->text(), "1/1");
        panel->OnClick_Get();
        ASSERT_EQ(user->mailData.mailList.size(), static_cast<size_t>(step + 1));
        const MailInfo& mail = user->mailData.mailList.back();
        EXPECT_EQ(mail.title, "일일 퀘스트 보상");
        ASSERT_EQ(mail.assetList.size(), 1u);
        EXPECT_EQ(mail.assetList[0].itemID, eItemID::BlessingJewel);
        EXPECT_EQ(mail.assetList[0].amount, amounts[step]);
        EXPECT_EQ(mail.remainTime, "2024-03-17 12:00:00");
        if (step == 0) {
            EXPECT_EQ(quest.GetInfo(), "난이도: [s]쉬움[/s] | [u][b]중간[/b][/u] | 어려움 | 완료");
        }
    }
    EXPECT_TRUE(quest.IsCompleted());
    EXPECT_EQ(quest.GetInfo(), "난이도: [s]쉬움[/s] | [s]중간[/s] | [s]어려움[/s] | [u][b]완료[/b][/u]");
    EXPECT_TRUE(panel->disableObject->activeSelf());
    EXPECT_FALSE(panel->getButton->isEnabled());
    user->dailyQuestData.IncreaseCount(D::UpgradeArtifact, 1);
    // The step stays at 2, the last valid index, after the third claim; completion is held in its
    // own flag and not as a step 3.
    EXPECT_EQ(quest.questStep, 2);
    EXPECT_EQ(quest.questProgress, 1) << "a completed quest counts nothing";
}

TEST_F(DailyQuestTest, TheSavedStateLoadsOverTodaysSetUp) {
    DailyQuestData& daily = user->dailyQuestData;
    // The saved date is the fixture's current day, so the loaded step and progress belong to
    // today's quest. Step 7 is pulled back to 2, which selects the third reward, 8 jewels, and
    // ToJson writes the corrected step.
    ASSERT_TRUE(daily.SetData(R"({"questDate":"2024-03-10 00:00:00","questStep":7,"questProgress":1,)"
                              R"("getRewardStep":0,"completed":false})"));
    EXPECT_EQ(daily.dailyQuestInfo.questStep, 2) << "a step outside 0..2 is held within it";
    EXPECT_EQ(daily.dailyQuestInfo.GetAssetItem()->amount, 8);
    EXPECT_EQ(daily.ToJson(),
              R"({"questDate":"2024-03-10 00:00:00","questStep":2,"questProgress":1,"getRewardStep":0,"completed":false})");

    DailyQuestData other(user);
    // An unreadable date makes SetData return false, and the quest keeps the date of the current
    // day.
    EXPECT_FALSE(other.SetData(R"({"questDate":"yesterday"})"));
    EXPECT_EQ(other.dailyQuestInfo.questDate, "2024-03-10 00:00:00") << "today's set-up stays";

    // A save of an earlier day: its state first, renewed at the next check.
    DailyQuestData earlier(user);
    // This save leaves out questProgress and getRewardStep and is still accepted.
    ASSERT_TRUE(earlier.SetData(R"({"questDate":"2024-03-09 00:00:00","questStep":1,"completed":true})"));
    EXPECT_TRUE(earlier.dailyQuestInfo.IsCompleted());
    // No clock change is needed: the loaded date is already a full day behind, so the renewal is
    // due as soon as Update checks for it.
    for (int i = 0; i < 60; ++i) {
        engine::Engine::RunFrames(1);
        earlier.Update();
    }
    EXPECT_FALSE(earlier.dailyQuestInfo.IsCompleted());
    EXPECT_EQ(earlier.dailyQuestInfo.questStep, 0);
}
