// The headless run plays the ladder: some game minutes after the loaded game the formation has climbed
// above stage 1, won and lost stages it counted, earned gold, and its timed save stored the progress; a
// new launch of the same device starts four stages below the best since rebirth.
#include <nlohmann/json.hpp>

#include "codec/Json.h"
#include "e2e/LaunchFixture.h"
#include "server/SaveDataClass.h"

class StageLadderRun : public LaunchFixture {
protected:
    // The best stage since rebirth in the record the server holds.
    int StoredBest(int userNo) {
        const auto stored = server.store().LoadSave(userNo);
        if (!stored) return 0;
        SaveDataClass record;
        std::string error;
        if (!codec::FromJsonText(*stored, record, &error) || !record._userSaveData) return 0;
        return nlohmann::json::parse(*record._userSaveData).value("maxStageLevel", 0);
    }
};

TEST_F(StageLadderRun, ClimbsSavesTheProgressAndTheNextLaunchStartsFourBelowTheBest) {
    wallLimitSeconds = 120;
    LaunchToGame();
    GameManager* game = GameManager::Instance();
    EXPECT_EQ(game->currentStage, 1);
    EXPECT_EQ(game->currentStageMode, eStageMode::Forest);
    const int userNo = user()->GetUserNo();
    const int64_t gold = data()->GetAssetAmount(eAssetType::Gold);

    ASSERT_TRUE(run->Play(240)) << run->failure();
    EXPECT_GT(game->currentStage, 1);
    EXPECT_GT(run->wins(), 0);
    EXPECT_GT(data()->GetAssetAmount(eAssetType::Gold), gold);
    EXPECT_NE(run->LadderLine().find("Forest stage"), std::string::npos) << run->LadderLine();
    for (int i = 0; i < 40 && !user()->IsFinishedSave(); ++i) ASSERT_TRUE(run->Play(0.5)) << run->failure();
    ASSERT_TRUE(user()->IsFinishedSave());
    const int stored = StoredBest(userNo);
    EXPECT_GT(stored, 1) << "the timed save stores the progress";

    // No quit: the process ends. The new launch loads the stored best and starts four below it.
    LaunchToGame();
    game = GameManager::Instance();
    const int best = user()->GetClearedMaxStageLevel(eStageMode::Forest);
    EXPECT_GE(best, stored);
    EXPECT_EQ(game->currentStage, std::max(best - 4, 1));
    EXPECT_EQ(run->wins() + run->losses(), 0);  // counted afresh
    ASSERT_TRUE(run->Play(30)) << run->failure();
    EXPECT_GT(run->wins() + run->losses(), 0);
}
