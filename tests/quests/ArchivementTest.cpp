// The achievements: thresholds and rewards by level and main server, the counting of reached values, the
// saved part with its boss-stage cap, and the ladder's alarm.
#include "player/PlayerFixture.h"
#include "quests/ArchivementData.h"
#include "ui/AlramManager.h"

using ArchivementTest = PlayerTest;

namespace {

using A = eArchivementID;

bool AlarmRaised() { return AlramManager::showNew[static_cast<int>(eAlramType::Archivement)]; }
// The flag is static and outlives the achievement objects, so a test lowers it before the step
// that is expected to raise it, or to leave it down.
void ClearAlarm() { AlramManager::showNew[static_cast<int>(eAlramType::Archivement)] = false; }

}  // namespace

// A row gives a server, an achievement and a level, followed by the threshold, reward type and
// amount expected for them. The same achievement can differ by server: ClearStage asks for 20
// stages for 10 jewels on server 7, but 10 stages for 30 on server 1. Others grow with the level:
// RebirthPoint asks for 100 per level and pays 25 gold per level.
TEST_F(ArchivementTest, ThresholdsAndRewardsByLevelAndMainServer) {
    const struct {
        int server;
        A id;
        int level;
        int threshold;
        eAssetType reward;
        int amount;
    } cases[] = {
        {7, A::ClearStage, 1, 20, eAssetType::Jewel, 10},
        {1, A::ClearStage, 1, 10, eAssetType::Jewel, 30},
        {20, A::ClearStage, 1, 10, eAssetType::Jewel, 5},
        {7, A::RebirthPoint, 1, 100, eAssetType::Gold, 25},
        {7, A::RebirthPoint, 2, 200, eAssetType::Gold, 50},
        {7, A::ReinforceSQuality, 3, 3, eAssetType::Gold, 5600},
        {7, A::ReinforceSQuality, 4, 4, eAssetType::Gold, 5900},
        {7, A::ReinforceCQuality, 1, 1, eAssetType::Gold, 1000},
        {1, A::ClearBossStage, 700, 1, eAssetType::Jewel, 70000},
        {1, A::ClearBossStage, 10, 1, eAssetType::Jewel, 1400},
        {20, A::ClearBossStage, 10, 1, eAssetType::Jewel, 900},
        {7, A::ClearBossStage, 10, 1, eAssetType::Jewel, 100},
        {1, A::IceKingdomClearBossStage, 60, 1, eAssetType::HonorPoint, 100},
        {7, A::IceKingdomClearBossStage, 5, 1, eAssetType::HonorPoint, 15},
        {1, A::HellClearBossStage, 9, 1, eAssetType::Item, 7},
        {7, A::HellClearBossStage, 30, 1, eAssetType::Item, 5},
        {7, A::IslandOccupation, 3, 1, eAssetType::Jewel, 400},
        {1, A::ClearDungeon, 2, 10, eAssetType::Jewel, 50},
        {7, A::ClearDungeon, 2, 10, eAssetType::Gold, 2000},
        {7, A::SeasonPvPWin, 1, 0, eAssetType::Jewel, 0},
    };
    for (const auto& c : cases) {
        // The server is a global setting, so it has to be in place before the entry works out its
        // values.
        DataManager::settedMainServer = c.server;
        ArchivementInfo info(c.id);
        info.level = c.level;
        // The level was written straight into the field; UpdateInfo then works out threshold,
        // reward, title and icon for it. Without the call the entry would still describe its
        // former level.
        info.UpdateInfo(false);
        EXPECT_EQ(info.GetMaxCount(), c.threshold) << static_cast<int>(c.id) << " level " << c.level;
        EXPECT_EQ(info.GetRewardAsset(), c.reward) << static_cast<int>(c.id);
        EXPECT_EQ(info.GetRewardAmount(), c.amount) << static_cast<int>(c.id) << " level " << c.level;
    }
    DataManager::settedMainServer = 1;
    ArchivementInfo boss(A::ClearBossStage);
    boss.level = 3;
    boss.UpdateInfo(false);
    // Boss levels stand for steps of 500 stages, so level 3 is titled with stage 1,500.
    EXPECT_EQ(boss.GetTitle(), "1,500 스테이지 클리어(풍요의 숲)");
    ArchivementInfo island(A::IslandOccupation);
    island.level = 9;
    island.UpdateInfo(false);
    // The icon stops at number 07 for level 9, while the title goes on showing the real level.
    EXPECT_EQ(island.GetIcon(), "island_07");
    EXPECT_EQ(island.GetTitle(), "자원섬 점령(9 레벨)");
}

// A claim subtracts the threshold rather than clearing the count: 250 - 100 leaves 150. The level
// then rises to 2, which needs 200, so the remainder is no longer enough for another claim.
TEST_F(ArchivementTest, AClaimTakesTheThresholdOffAndRaisesTheLevelWhereItRises) {
    ArchivementInfo points(A::RebirthPoint);
    points.IncreaseCount(250);
    ASSERT_TRUE(points.CanReward());
    points.DoLevelUp();
    EXPECT_EQ(points.GetCurrentCount(), 150);
    EXPECT_EQ(points.level, 2);
    EXPECT_EQ(points.GetMaxCount(), 200);
    EXPECT_FALSE(points.CanReward());
    EXPECT_EQ(points.GetTotalLevel(), 3);

    // The surplus is kept here as well, 25 - 20 = 5, but the next claim asks for the same
    // threshold because the level stays at 1.
    ArchivementInfo stages(A::ClearStage);
    stages.IncreaseCount(25);
    stages.DoLevelUp();
    EXPECT_EQ(stages.GetCurrentCount(), 5);
    EXPECT_EQ(stages.level, 1) << "its level does not rise";
}

// The value reached leaves one claim for each level from the current one up to it, counted from where the
// counter was: value 3 after value 1 (at level 1) leaves claims for levels 1 to 3.
TEST_F(ArchivementTest, AReachedValueCountsFromTheClaimsAlreadyWaiting) {
    ArchivementData& a = user->archivementData;
    const struct {
        int64_t value;
        int64_t count;
    } steps[] = {{1, 1}, {1, 1}, {0, 1}, {3, 3}, {3, 3}, {4, 4}};
    // The count works out as value - level + 1, so at level 1 the values 1, 3 and 4 give 1, 3 and
    // 4. Reporting a value again adds nothing, and the lower value 0 takes nothing away.
    for (const auto& s : steps) {
        a.IncreaseCount(A::IncreaseLimitReinforceLevel, s.value);
        EXPECT_EQ(a.GetAccumulateCount(A::IncreaseLimitReinforceLevel), s.count) << s.value;
    }
    ArchivementInfo* limit = a.GetArchivement(A::IncreaseLimitReinforceLevel);
    // The claim takes 1 off the 4 waiting and moves to level 2. Reporting 4 again must not bring
    // the claimed level back: 4 - 2 + 1 = 3. Reporting 6 gives 6 - 2 + 1 = 5.
    limit->DoLevelUp();  // level 2, claims for levels 2 to 4 wait
    limit->UpdateInfo(false);
    a.IncreaseCount(A::IncreaseLimitReinforceLevel, 4);
    EXPECT_EQ(a.GetAccumulateCount(A::IncreaseLimitReinforceLevel), 3);
    a.IncreaseCount(A::IncreaseLimitReinforceLevel, 6);
    EXPECT_EQ(a.GetAccumulateCount(A::IncreaseLimitReinforceLevel), 5);
    // Asking for an unknown id is allowed and reads as level 0, so callers need not check first.
    EXPECT_EQ(a.GetLevel(static_cast<A>(25)), 0) << "an id without an entry";
}

TEST_F(ArchivementTest, TheSavedPartIsTheNormalListABarAndTheLadderWithStagesAndRewards) {
    ArchivementData saved(user);
    // Both lists are cut to two entries to keep the expected text short; ToJson writes whatever
    // entries the lists hold.
    saved.normalArchivementList.erase(saved.normalArchivementList.begin() + 2, saved.normalArchivementList.end());
    saved.normalArchivementList[0].level = 4;
    // The value is 2^53 + 1, the first whole number a double cannot hold. Written as text it keeps
    // its last digit, while the small count beside it stays a plain number.
    saved.normalArchivementList[0].accumulateCount = 9007199254740993;  // beyond a double: a digit text
    saved.stageClearArchivementList.erase(saved.stageClearArchivementList.begin() + 2,
                                          saved.stageClearArchivementList.end());
    // Only the second step is changed, so the text shows a step with its built-in reward next to
    // one that is claimed and has its own amount and reinforce level.
    saved.stageClearArchivementList[1].SetClaimed();
    saved.stageClearArchivementList[1].asset.assetType = eAssetType::Item;
    saved.stageClearArchivementList[1].asset.amount = 3;
    saved.stageClearArchivementList[1].asset.reinforce = 2;
    EXPECT_EQ(saved.ToJson(),
              R"([{"level":4,"accumulateCount":"9007199254740993"},{"level":1,"accumulateCount":0}]|)"
              R"([{"claimed":false,"stage":50,"asset":{"assetType":"Item","amount":1,"itemID":"Sword",)"
              R"("itemQuility":"A","reinforce":0,"randomSeed":0,"randomSeed2":0,"itemSpecialAbility":"None"}},)"
              R"({"claimed":true,"stage":100,"asset":{"assetType":"Item","amount":3,"itemID":"Bow",)"
              R"("itemQuility":"A","reinforce":2,"randomSeed":0,"randomSeed2":0,"itemSpecialAbility":"None"}}])");

    ArchivementData none(user);
    none.normalArchivementList.clear();
    none.stageClearArchivementList.clear();
    // Empty lists still give two arrays and the bar, so the text keeps its two parts.
    EXPECT_EQ(none.ToJson(), "[]|[]");
}

TEST_F(ArchivementTest, TheSavedPartCapsBossLevelsAndSkipsTheUnusedEntries) {
    // The boss cap works out as real maximum / 500 + 1 in whole numbers: 1100 / 500 is 2, so the
    // limit is 3. In the ice mode 400 gives a limit of 1.
    save->realMaxStageLevel = 1100;  // forest: boss levels up to 3
    save->iceRealMaxStageLevel = 400;
    ArchivementData saved(user);
    // These two entries are set alike but treated differently: RebirthCount comes back with level
    // 1 and count 0, whatever was in it, while NormalPvPWin keeps its level 3 and its 40 wins.
    saved.normalArchivementList[1].level = 4;  // RebirthCount
    saved.normalArchivementList[1].accumulateCount = 2;
    saved.normalArchivementList[5].level = 3;  // NormalPvPWin
    saved.normalArchivementList[5].accumulateCount = 40;
    // The three boss entries try the bounds: 5 comes back as 3 in the forest, -2 is lifted to 0 in
    // the ice mode, and 9 falls to 1 in the hell mode, whose real maximum is still 1.
    saved.normalArchivementList[10].level = 5;
    saved.normalArchivementList[12].level = -2;
    saved.normalArchivementList[13].level = 9;
    saved.stageClearArchivementList[2].SetClaimed();
    const std::string text = saved.ToJson();
    EXPECT_NE(text.find(R"({"claimed":true,"stage":300,)"), std::string::npos) << text;

    // Lowered before the load, so the alarm seen afterwards can only come from this load.
    ClearAlarm();
    ArchivementData loaded(user);
    ASSERT_TRUE(loaded.SetData(text));
    EXPECT_EQ(loaded.GetLevel(A::RebirthCount), 1);
    EXPECT_EQ(loaded.GetAccumulateCount(A::RebirthCount), 0);
    EXPECT_EQ(loaded.GetLevel(A::NormalPvPWin), 3);
    EXPECT_EQ(loaded.GetAccumulateCount(A::NormalPvPWin), 40);
    EXPECT_TRUE(AlarmRaised()) << "a pending claim raises the alarm on load";
    EXPECT_EQ(loaded.GetLevel(A::ClearBossStage), 3);
    EXPECT_EQ(loaded.GetLevel(A::IceKingdomClearBossStage), 0);
    EXPECT_EQ(loaded.GetLevel(A::HellClearBossStage), 1);
    // The ladder's claims have to return to the same step, otherwise a reward could be collected
    // twice or be lost.
    EXPECT_TRUE(loaded.stageClearArchivementList[2].IsClaimed());
    EXPECT_FALSE(loaded.stageClearArchivementList[1].IsClaimed());

    // The older form without the ladder.
    ArchivementData old(user);
    // The text before the bar is the normal list alone. It must still load, leaving the ladder's
    // steps unclaimed.
    const std::string normalOnly = text.substr(0, text.find('|'));
    ASSERT_TRUE(old.SetData(normalOnly));
    EXPECT_EQ(old.GetLevel(A::NormalPvPWin), 3);
    for (const StageClearArchivementInfo& step : old.stageClearArchivementList) EXPECT_FALSE(step.IsClaimed());

    ArchivementData bad(user);
    // The first half is valid and only the ladder part is broken, yet the whole text is refused.
    // NormalPvPWin stays at level 1 instead of the 3 in the first half, so a failed load leaves no
    // mixed state.
    EXPECT_FALSE(bad.SetData(normalOnly + "|{"));
    EXPECT_EQ(bad.GetLevel(A::NormalPvPWin), 1) << "nothing of an unreadable text is taken";
    EXPECT_TRUE(bad.SetData(""));
}

TEST_F(ArchivementTest, TheLadderRaisesTheAlarmEveryThreeHundredFramesForAReachedStep) {
    ArchivementData& a = user->archivementData;
    ASSERT_EQ(a.stageClearArchivementList.size(), 23u);
    save->realMaxStageLevel = 1100;
    int reached = 0;
    // The bool adds 0 or 1, which counts the claimable steps. The sixth step is titled 1,100, so a
    // best stage equal to the step's stage already reaches it.
    for (const StageClearArchivementInfo& step : a.stageClearArchivementList) reached += step.CanGetReward();
    EXPECT_EQ(reached, 6);
    EXPECT_EQ(a.stageClearArchivementList[5].GetRewardAsset().itemQuility, eItemQuality::S);
    EXPECT_EQ(a.stageClearArchivementList[5].GetTitle(), "1,100\r\n스테이지");

    ClearAlarm();
    // The check depends on the frame count, and 300 frames in a row contain a multiple of 300
    // wherever the count starts. Update runs after each single frame so that this frame is not
    // skipped.
    for (int i = 0; i < 300; ++i) {
        engine::Engine::RunFrames(1);
        a.Update();
    }
    EXPECT_TRUE(AlarmRaised());

    // These are just the six reached steps; the others lie above stage 1,100, so nothing remains
    // that could raise the alarm.
    for (int i = 0; i < 6; ++i) a.stageClearArchivementList[static_cast<size_t>(i)].SetClaimed();
    ClearAlarm();
    for (int i = 0; i < 300; ++i) {
        engine::Engine::RunFrames(1);
        a.Update();
    }
    EXPECT_FALSE(AlarmRaised()) << "every reached step is claimed";
}
