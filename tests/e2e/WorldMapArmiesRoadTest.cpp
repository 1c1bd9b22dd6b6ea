// The forest map's armies on the whole road against the local game server: the world-map tab shows the
// player's army at its stage and a won stage walks it on; a rival's army stands on the road, fills its
// gauge when the rival clears a stage, pays its gold, and the server holds the uploaded count; a paid change
// of the list whose reset fails keeps the jewels. Every control is touched as a finger would.
#include <functional>

#include "core/MainMenu.h"
#include "e2e/LaunchFixture.h"
#include "ui/MessageBoxManager.h"
#include "ui/NeedAssetQuestion.h"
#include "widgets/Button.h"
#include "widgets/Sprite.h"
#include "worldmap/MapArmy.h"
#include "worldmap/WorldMap.h"

namespace {

constexpr int kResetOtherStageUser = 35;  // the request types' numbers, as the server counts them
constexpr int kOtherStageUserUpdate = 36;

class WorldMapArmiesRoad : public LaunchFixture {
protected:
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t < seconds; t += 0.25) {
            if (done()) return true;
            if (!run->Play(0.25)) return false;
        }
        return done();
    }
    // The world-map tab, with no window left over from the start (the map's timers wait for none).
    void ShowTheMap() {
        MessageBoxManager::Instance()->CloseAll();
        TouchMainMenu(eMainManu::WorldMap);
    }
    void SaveAndWait() {
        data()->ForceSaveData(true, false, true);
        ASSERT_TRUE(PlayUntil([&] { return user()->IsFinishedSave(); }, 20));
    }
    int64_t StoredCount(int64_t userNo, int64_t otherNo) {
        auto row = server.store().Locked([&](devserver::DevSql& sql) {
            return sql.One("SELECT clearedStageCount FROM army_lists WHERE userNo = ?1 AND otherNo = ?2", {userNo, otherNo});
        });
        return row ? row->Int(0) : -1;
    }
    static MapArmy* Army(int userNo) {
        for (const auto& ref : WorldMap::Instance()->stageOtherUserList)
            if (MapArmy* army = ref.get(); army && army->GetUserNo() == userNo) return army;
        return nullptr;
    }
};

TEST_F(WorldMapArmiesRoad, TheTabShowsTheArmyAtTheCurrentStageAndAWonStageWalksItOn) {
    wallLimitSeconds = 60;
    LaunchToGame();
    ShowTheMap();
    ASSERT_TRUE(WorldMap::IsShow());
    WorldMap* map = WorldMap::Instance();
    EXPECT_EQ(WorldMap::currentMapMode, eWorldMapMode::Forest);
    MapArmy* army = map->myArmy.get();
    ASSERT_TRUE(army->inited);
    const int stage = user()->GetCurrentStageLevel(eStageMode::Forest);
    EXPECT_EQ(army->stage, stage);
    const std::vector<Node>* road = map->GetNodeList(0);
    ASSERT_NE(road, nullptr);
    const engine::Vector3 at = army->transform().localPosition();

    // The ladder wins stages: one stage is a step of 1/800 of the screen's road, so the army sets off
    // once a won stage reaches the next road node, and walks to it.
    auto moved = [&] {
        const engine::Vector3 d = army->transform().localPosition() - at;
        return d.x * d.x + d.y * d.y > 1.0f;
    };
    ASSERT_TRUE(PlayUntil(moved, 600)) << log;
    const int next = user()->GetCurrentStageLevel(eStageMode::Forest);
    EXPECT_GT(next, stage);
    EXPECT_EQ(army->stage, next);
    ASSERT_TRUE(PlayUntil([&] { return !army->walking; }, 30));
    const Node& goal = (*road)[static_cast<size_t>(MapArmy::GetRoadNodeIndex(next, 0, static_cast<int>(road->size())))];
    const engine::Vector3 d = army->transform().localPosition() - goal.GetLocalPos();
    EXPECT_LT(d.x * d.x + d.y * d.y, 6.0f * 6.0f) << "a cell short of the goal at most";
}

TEST_F(WorldMapArmiesRoad, TheRivalsArmyFillsWhenTheRivalClearsAStageAndPaysItsGold) {
    wallLimitSeconds = 120;
    device = "rival";
    LaunchToGame();
    SaveAndWait();
    const int rivalNo = user()->GetUserNo();
    ASSERT_LE(user()->GetClearedRealMaxStageLevel(eStageMode::Forest), 10);

    device = "client";
    LaunchToGame();
    const int userNo = user()->GetUserNo();
    ShowTheMap();
    ASSERT_TRUE(PlayUntil([&] { return Army(rivalNo) != nullptr; }, 5)) << "the first list holds the rival";
    MapArmy* rival = Army(rivalNo);
    EXPECT_TRUE(rival->inited) << "it stands on the road";
    EXPECT_FALSE(rival->IsShowGold());
    const int rivalStage = rival->stage;

    // The rival clears a stage: its next save reaches the server with the new stage.
    ASSERT_TRUE(server.store().Locked([&](devserver::DevSql& sql) {
        return sql.Run("UPDATE profiles SET currentStage = currentStage + 1 WHERE userNo = ?1", {int64_t{rivalNo}});
    }));
    const int64_t refreshes = server.Count(kOtherStageUserUpdate);
    ASSERT_TRUE(PlayUntil([&] { return server.Count(kOtherStageUserUpdate) > refreshes; }, 65)) << "the 60-s refresh";
    ASSERT_TRUE(PlayUntil([&] { return rival->IsShowGold(); }, 2));
    EXPECT_EQ(rival->stage, rivalStage + 1);
    EXPECT_FLOAT_EQ(rival->progress->fillAmount(), 1.0f);
    // The 20-s upload carries the full gauge.
    ASSERT_TRUE(PlayUntil([&] { return StoredCount(userNo, rivalNo) == 1; }, 25));

    // The gold icon pays 100 gold; the emptied count goes up 15 s later.
    MessageBoxManager::Instance()->CloseAll();
    const int64_t gold = data()->GetAssetAmount(eAssetType::Gold);
    ASSERT_TRUE(run->Play(0.1)) << run->failure();
    TouchExpectingIt(rival->gold->gameObject());
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Gold), gold + 100);
    EXPECT_FALSE(rival->IsShowGold());
    ASSERT_TRUE(run->Play(14)) << run->failure();
    EXPECT_EQ(StoredCount(userNo, rivalNo), 1) << "not before 15 s";
    ASSERT_TRUE(run->Play(1.5)) << run->failure();
    EXPECT_EQ(StoredCount(userNo, rivalNo), 0);
}

TEST_F(WorldMapArmiesRoad, APaidListChangeWhoseResetFailsKeepsThe200Jewels) {
    wallLimitSeconds = 60;
    LaunchToGame();
    ShowTheMap();
    WorldMap* map = WorldMap::Instance();
    ASSERT_TRUE(PlayUntil([&] { return map->chageOtherUserListButton->isEnabled(); }, 5)) << "the first list came";
    data()->UpdateAsset(eAssetType::Jewel, 500 - data()->GetAssetAmount(eAssetType::Jewel));
    server.SetFault(kResetOtherStageUser, {devserver::FaultKind::ErrorStatus, 0, 500});

    MessageBoxManager* stack = MessageBoxManager::Instance();
    TouchExpectingIt(map->chageOtherUserListButton->gameObject());
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::NeedAssetQuestion));
    auto* question = stack->GetPopupObject(eMessageBoxType::NeedAssetQuestion)->GetComponent<NeedAssetQuestion>();
    EXPECT_EQ(question->amount, 200);
    ASSERT_TRUE(run->Play(0.1)) << run->failure();  // the window takes touches a frame after it shows
    TouchExpectingIt(Control("UI Root/MessageBoxManager/NeedAssetQuestion/Body/ButtonOK"));
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), 300) << "paid on confirming";
    EXPECT_FALSE(map->chageOtherUserListButton->isEnabled());
    ASSERT_TRUE(PlayUntil([&] { return map->chageOtherUserListButton->isEnabled(); }, 5)) << "the reset's reply";
    EXPECT_EQ(server.Count(kResetOtherStageUser), 1);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), 500);
    server.ClearFaults();
}

}  // namespace
