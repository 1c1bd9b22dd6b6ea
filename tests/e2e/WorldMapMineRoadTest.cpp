// The forest mine and the logger on the whole road against the local game server: with a stored best forest
// stage of 500 the world map's mine entry opens the mine, a hired probationary miner pays 8 gold a period,
// the back key returns to the map, and a touch on the logger opens its upgrade window; every control is
// touched as a finger would.
#include <string>

#include "core/Format.h"
#include "core/Locale.h"
#include "core/MainMenu.h"
#include "e2e/LaunchFixture.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "worldmap/MinerItem.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapMine.h"
#include "worldmap/WorldMapNPC.h"
#include "worldmap/WorldMapNPCUpgrade.h"
#include "worldmap/WorldMapObjectItem.h"
#include "worldmap/WorldMapObjectManaer.h"

namespace {

class WorldMapMineRoad : public LaunchFixture {};

TEST_F(WorldMapMineRoad, TheMineOpensAtStage500AMinerPaysEachPeriodAndTheLoggerOpensItsUpgrade) {
    wallLimitSeconds = 120;
    LaunchToGame();
    user()->SetClearedRealMaxStageLevel(eStageMode::Forest, 500);
    ASSERT_TRUE(run->Quit()) << run->failure();
    LaunchToGame();
    ASSERT_EQ(user()->GetClearedRealMaxStageLevel(eStageMode::Forest), 500);
    HoldTheLadder();
    // The start-up made the map's objects and NPCs.
    WorldMapObjectManaer* objects = WorldMapObjectManaer::Instance();
    ASSERT_EQ(objects->worldMapObjectItem.size(), 4u);
    WorldMap* map = WorldMap::Instance();
    ASSERT_EQ(map->npcList.size(), 6u);
    ASSERT_EQ(map->enemyList.size(), 13u);

    TouchMainMenu(eMainManu::WorldMap);
    TouchExpectingIt(map->worldMapContainer->FindChild("EnterMine1"));
    ASSERT_TRUE(run->Play(0.2)) << run->failure();
    ASSERT_TRUE(WorldMapMine::IsShow());
    WorldMapMine* mine = map->worldMapMine.get();
    ASSERT_EQ(mine->minerItemList.size(), 3u);

    // Hiring the probationary miner: 100 jewels, then 8 gold once the 300 s and one step have passed.
    if (data()->GetAssetAmount(eAssetType::Jewel) < 100) data()->UpdateAsset(eAssetType::Jewel, 100);
    const int64_t jewels = data()->GetAssetAmount(eAssetType::Jewel);
    TouchExpectingIt(mine->minerItemList[0]->button->gameObject());
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Jewel), jewels - 100);
    EXPECT_TRUE(user()->worldMapMinerData.minerList[0].purchased);
    const int64_t gold = data()->GetAssetAmount(eAssetType::Gold);
    ASSERT_TRUE(run->Play(299.8)) << run->failure();
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Gold), gold);
    ASSERT_TRUE(run->Play(0.4)) << run->failure();
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Gold), gold + 8);
    ASSERT_TRUE(run->Play(300)) << run->failure();
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::Gold), gold + 16);

    // The back key returns to the map.
    engine::Input::InjectBackKey();
    ASSERT_TRUE(run->Play(0.1)) << run->failure();
    EXPECT_FALSE(WorldMapMine::IsShow());
    ASSERT_TRUE(WorldMap::IsShow());

    // A touch on the logger: its upgrade window, level 2 for 200 honor points, 110 s to 108 s.
    WorldMapNPC* logger = nullptr;
    for (const auto& npc : map->npcList)
        if (npc && npc->GetNPCID() == eNPCID::Logger) logger = npc.get();
    ASSERT_NE(logger, nullptr);
    const engine::Vector3 at = map->unitCamera->WorldToScreenPoint(logger->transform().position());
    engine::Input::InjectPointerDown({at.x, at.y});
    ASSERT_TRUE(run->Play(0.05)) << run->failure();
    engine::Input::InjectPointerUp({at.x, at.y});
    ASSERT_TRUE(run->Play(0.05)) << run->failure();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::WorldMapNPCUpgrade));
    auto* window = stack->GetCurrentMessageBoxObject()->GetComponent<WorldMapNPCUpgrade>();
    ASSERT_NE(window, nullptr);
    // In the player's language: 1 min 50 s now, 1 min 48 s at the next level.
    EXPECT_EQ(window->title->text(), Format::Str(Locale::Text("{0}레벨로 업그레이드"), 2));
    EXPECT_EQ(window->amount->text(), "200");
    const std::string min = Locale::Text("분"), sec = Locale::Text("초");
    EXPECT_EQ(window->progressInfo[1]->text(), "1" + min + " 50" + sec + "->1" + min + " 48" + sec);
    data()->UpdateAsset(eAssetType::HonorPoint, 200 - data()->GetAssetAmount(eAssetType::HonorPoint));
    ASSERT_TRUE(run->Play(0.1)) << run->failure();  // the window takes touches a frame after it shows
    TouchExpectingIt(window->button->gameObject());
    EXPECT_EQ(user()->worldMapNPCData.GetNPC(eNPCID::Logger)->level, 2);
    EXPECT_EQ(data()->GetAssetAmount(eAssetType::HonorPoint), 0);
    const WorldMapObjectItem* lumber = objects->GetObjectItem(eWorldMapObjectType::LumberBox, objects->worldMapObjectItem[0]->GetMapIndex());
    ASSERT_NE(lumber, nullptr);
    EXPECT_FLOAT_EQ(lumber->GetProductTime(), 108);
}

}  // namespace
