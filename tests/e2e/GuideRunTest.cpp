// The headless run on a new account follows the beginner guide as a new player does: it pages through the
// dialogue, taps what the guide arrow points at and claims each mission in the ladder's order, and the
// climb this brings (levelled and equipped heroes) goes beyond stage 10 within an hour of game time. The
// next launch goes on from the next mission.
#include "e2e/LaunchFixture.h"
#include "quests/GuideManager.h"
#include "quests/MissionManager.h"

namespace {

class GuideRun : public LaunchFixture {
protected:
    // Missions done from the start of the ladder without a gap; none after them is done.
    int DonePrefix() {
        const auto& list = user()->missionData.missionList;
        int done = 0;
        while (done < static_cast<int>(list.size()) && list[static_cast<size_t>(done)].IsDone()) ++done;
        for (size_t i = static_cast<size_t>(done); i < list.size(); ++i) EXPECT_FALSE(list[i].IsDone()) << i;
        return done;
    }
};

TEST_F(GuideRun, ANewAccountClimbsTheMissionsInOrderAndTheNextLaunchGoesOn) {
    followGuide = true;
    wallLimitSeconds = 1200;  // an hour of game time, under the sanitizers on a busy machine
    LaunchToGame();
    EXPECT_EQ(run->MissionLine(), "mission QuestOpen");
    ASSERT_TRUE(run->Play(3600)) << run->failure();

    const int done = DonePrefix();
    // The quest missions, the hero level-up and the equipment at least: the run levels and equips.
    EXPECT_GE(done, 4) << run->MissionLine();
    EXPECT_GT(user()->GetClearedRealMaxStageLevel(eStageMode::Forest), 10) << run->LadderLine();
    EXPECT_TRUE(user()->questData.questList[0].isOpen);
    EXPECT_TRUE(user()->questData.questList[0].isAuto);
    const MissionInfo* current = MissionManager::GetCurrentMission();
    ASSERT_NE(current, nullptr);
    const eMissionID next = current->missionID;
    EXPECT_NE(run->MissionLine().find(std::string(codec::EnumName(next))), std::string::npos) << run->MissionLine();

    ASSERT_TRUE(run->Quit()) << run->failure();
    LaunchToGame();
    EXPECT_EQ(DonePrefix(), done);
    ASSERT_NE(MissionManager::GetCurrentMission(), nullptr);
    EXPECT_EQ(MissionManager::GetCurrentMission()->missionID, next) << "it goes on from where it was";
}

TEST_F(GuideRun, AQuietStartOnlyPagesThroughTheWelcome) {
    LaunchToGame();
    ASSERT_TRUE(run->Play(20)) << run->failure();
    EXPECT_FALSE(GuideManager::IsShow());
    EXPECT_EQ(MissionManager::GetCurrentMissionID(), eMissionID::QuestOpen);
    EXPECT_FALSE(user()->questData.questList[0].isOpen);
    EXPECT_GT(run->guide().taps(), 0);
}

}  // namespace
