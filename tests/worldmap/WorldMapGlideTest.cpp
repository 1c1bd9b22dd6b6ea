// The forest map's glides: to the own army (eased, or at once at 20 frames a second), stopped by a drag,
// and to a screen, with the map figures following the scroll; and the fitted panel that bounds a drag.
#include <gtest/gtest.h>

#include "core/GameOption.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "player/PlayerFixture.h"
#include "worldmap/MapArmy.h"
#include "worldmap/WorldMap.h"

namespace {

class WorldMapGlideTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        WorldMap::currentMapMode = eWorldMapMode::Forest;
        map = WorldMap::Instance();
        WorldMap::SetShow(true);
        map->myArmy->transform().SetLocalPosition({300, 1000, 0});  // the army a thousand units up the map
        engine::Engine::Step();  // a frame of 1/60 s behind us, as under a button press
    }
    void TearDown() override {
        GameOption::SetOptionValue(eOptionType::GameFPS, 2);
        PlayerTest::TearDown();
    }
    float ForestY() const { return map->mapObjects[0]->transform().localPosition().y; }

    WorldMap* map = nullptr;
};

TEST_F(WorldMapGlideTest, TheMapEasesToTheOwnArmyAndStopsOnIt) {
    WorldMap::MoveToMyArmy();
    // One easing step of 1/60 s with a half-second smoothing leaves 0.997939 of the way: 1000 → 2.06.
    EXPECT_NEAR(ForestY(), -2.06f, 0.01f);
    ASSERT_TRUE(map->ieMoveToMyArmy);
    for (int i = 0; i < 600 && map->ieMoveToMyArmy; ++i) engine::Engine::Step();
    EXPECT_FALSE(map->ieMoveToMyArmy);
    EXPECT_FLOAT_EQ(ForestY(), -1000.0f);

    // Past the top screen it stops at the top.
    map->myArmy->transform().SetLocalPosition({300, 4000, 0});
    WorldMap::MoveToMyArmy();
    for (int i = 0; i < 600 && map->ieMoveToMyArmy; ++i) engine::Engine::Step();
    EXPECT_FLOAT_EQ(ForestY(), -2998.0f);
}

TEST_F(WorldMapGlideTest, AtTwentyFramesASecondTheMapJumpsToTheArmy) {
    GameOption::SetOptionValue(eOptionType::GameFPS, 0);
    WorldMap::MoveToMyArmy();
    EXPECT_FALSE(map->ieMoveToMyArmy);
    EXPECT_FLOAT_EQ(ForestY(), -1000.0f);
}

TEST_F(WorldMapGlideTest, ADragStopsTheGlideAtOnce) {
    WorldMap::MoveToMyArmy();
    engine::Engine::Step();
    engine::Input::InjectPointerDown({100, 100});
    engine::Engine::Step();
    ASSERT_TRUE(map->startDrag);
    engine::Input::InjectPointerMove({100, 90});
    engine::Engine::Step();
    EXPECT_FALSE(map->ieMoveToMyArmy);
    engine::Input::InjectPointerUp({100, 90});
    for (int i = 0; i < 120; ++i) engine::Engine::Step();
    EXPECT_GT(ForestY(), -100.0f) << "the map did not go on to the army";
}

// The spring goes on easing the map for a while after the pointer is lifted: the walk grid's scroll is where
// the forest map itself stands on every one of those frames.
TEST_F(WorldMapGlideTest, TheGridsScrollIsTheMapsOwnWhileItEasesOnAfterADrag) {
    const float rest = map->mapObjects[0]->transform().position().y;
    engine::Input::InjectPointerDown({100, 600});
    engine::Engine::Step();
    engine::Input::InjectPointerMove({100, 500});  // 100 pixels: the target 180 units down
    engine::Engine::Step();
    engine::Input::InjectPointerUp({100, 500});
    engine::Engine::Step();
    ASSERT_FALSE(map->startDrag);
    const float released = ForestY();
    for (int i = 0; i < 30; ++i) {
        engine::Engine::Step();
        EXPECT_FLOAT_EQ(WorldMap::GetMapOffsetY(), map->mapObjects[0]->transform().position().y - rest) << i;
    }
    EXPECT_LT(ForestY(), released - 50.0f) << "the map did not ease on after the release";
    EXPECT_LT(WorldMap::GetMapOffsetY(), -50.0f);
}

TEST_F(WorldMapGlideTest, AScreenGlideCarriesTheMapFiguresAlong) {
    map->UpdateMapPos(2);
    for (int i = 0; i < 600 && map->ieUpdateMapPos; ++i) engine::Engine::Step();
    EXPECT_FALSE(map->ieUpdateMapPos);
    EXPECT_FLOAT_EQ(ForestY(), -1204.0f);  // 602 a screen
    // The monsters' container in the unit camera's units: 2 units span the 1280-pixel screen, 1204 × 2 / 1280.
    EXPECT_FLOAT_EQ(map->enemyContainer->transform().localPosition().y, -1.88125f);
}

TEST_F(WorldMapGlideTest, ADragBeginsOnlyWithinTheForestPanelLessFiftyUnitsAtEitherEnd) {
    // The panel's 1280 units less 100 about its centre at 640: from 50 to 1230.
    struct Case {
        float y;
        bool drag;
    };
    for (const Case& c : {Case{60, true}, Case{1220, true}, Case{40, false}, Case{1240, false}}) {
        engine::Input::InjectPointerDown({100, c.y});
        engine::Engine::Step();
        EXPECT_EQ(map->startDrag, c.drag) << c.y;
        engine::Input::InjectPointerUp({100, c.y});
        engine::Engine::Step();
        engine::Engine::Step();
    }
}

}  // namespace
