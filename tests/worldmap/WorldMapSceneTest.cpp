// The world-map screen's controller: scroll bounds by map, the drag and its clamp, the map-move threshold,
// the scroll lock, the next/previous buttons by server group, the region thresholds and the main menu's tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainMenu.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "player/PlayerFixture.h"
#include "ui/GameUI.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/SpringPosition.h"
#include "worldmap/WorldMap.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Sprite.h"
#include "worldmap/WorldMapScroll.h"
#include "worldmap/WorldMapUI.h"

namespace {

// Drives the map controller with injected pointer input and direct calls. The fixture only shows
// the forest map; tests that need the menu, the windows or the picker build the UI themselves.
class WorldMapSceneTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        WorldMap::currentMapMode = eWorldMapMode::Forest;
        // The handler list is static, so it is emptied before the map is used and again
        // afterwards.
        WorldMap::mapMoveEvent.clear();
        map = WorldMap::Instance();
        WorldMap::SetShow(true);
    }
    void TearDown() override {
        // A handler may capture a test's local by reference, as the move counter below does. That
        // local is gone once the test body ends, so the handler must not survive it.
        WorldMap::mapMoveEvent.clear();
        WorldMap::currentMapMode = eWorldMapMode::Forest;
        PlayerTest::TearDown();
    }
    std::string WorldToast() const { return Toast::Instance()->worldLabel->text(); }

    WorldMap* map = nullptr;
};

TEST_F(WorldMapSceneTest, EachMapScrollsFromItsBottomToItsTopScreen) {
    struct Case {
        eWorldMapMode mode;
        int screens;
        float minY;
    };
    // The island counts 0 screens yet still scrolls 864.2 units, so the lower bound cannot be
    // worked out from the screen count.
    const std::vector<Case> cases = {{eWorldMapMode::Forest, 6, -2998.0f},
                                     {eWorldMapMode::Island, 0, -864.2f},
                                     {eWorldMapMode::IceKingdom, 3, -1198.0f},
                                     {eWorldMapMode::Hellfire, 3, -1198.0f}};
    for (const Case& c : cases) {
        map->SetWorldMapMode(c.mode);
        EXPECT_EQ(WorldMap::GetMapCount(c.mode), c.screens);
        EXPECT_FLOAT_EQ(map->minYPos, c.minY);
        // Only the chosen map is on.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(map->mapObjects[i]->activeSelf(), i == static_cast<int>(c.mode)) << static_cast<int>(c.mode);
    }
    // 7 is outside the four modes and must give 0 screens.
    EXPECT_EQ(WorldMap::GetMapCount(static_cast<eWorldMapMode>(7)), 0);
}

TEST_F(WorldMapSceneTest, ADragMovesTheMapByItsTravelAndStopsAtEitherEnd) {
    struct Case {
        float start, travel, expected;
    };
    // The first row works out as -1000 - 100 × 1.8 = -1180. The third would reach -10 + 180 = 170
    // and is held at 0; the fourth would reach -3080 and is held at -2998.
    const std::vector<Case> cases = {
        {-1000, -100, -1180},  // 1.8 map units per unit of travel
        {-1000, 100, -820},
        {-10, 100, 0},         // past the bottom screen
        {-2900, -100, -2998},  // past the top screen
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(WorldMap::GetDragMapY(c.start, 1, c.travel, -2998, 0), c.expected);
    // The scale multiplies the travel, not the start: -100 × 1.8 × 0.5 = -90 on top of -1000.
    EXPECT_FLOAT_EQ(WorldMap::GetDragMapY(-1000, 0.5f, -100, -2998, 0), -1090);  // the root's scale
}

TEST_F(WorldMapSceneTest, OnlyATravelOfMoreThanRoot500PixelsIsAMapMove) {
    struct Case {
        engine::Vector3 travel;
        bool move;
    };
    // The squared length is compared with 500, so direction and sign do not matter: 22.4² = 501.76
    // passes, while 15² + 15² = 450 does not.
    const std::vector<Case> cases = {{{22, 0, 0}, false},  // 484
                                     {{0, -22.4f, 0}, true},
                                     {{15, 15, 0}, false},  // 450
                                     {{16, -16, 0}, true},  // 512
                                     {{0, 0, 0}, false}};
    for (const Case& c : cases) EXPECT_EQ(WorldMap::IsMapMoveDrag(c.travel), c.move) << c.travel.x << "," << c.travel.y;
}

TEST_F(WorldMapSceneTest, APressInsideTheBoundaryDragsTheShownMapAndRaisesTheMoveEventInTheForestOnly) {
    int moves = 0;
    WorldMap::mapMoveEvent.emplace_back([&moves] { ++moves; });
    // The checks read the spring's target, not the map's position, because the map only eases
    // toward the target over later frames.
    widgets::SpringPosition* spring = map->springs[0].get();

    engine::Input::InjectPointerDown({100, 100});
    engine::Engine::Step();
    ASSERT_TRUE(map->startDrag);
    engine::Input::InjectPointerMove({100, 110});  // 100 square pixels: the map moves, no map-move yet
    engine::Engine::Step();
    EXPECT_FLOAT_EQ(spring->target.y, 0);  // dragged down past the bottom screen
    EXPECT_EQ(moves, 0);
    // Travel counts from the press at 100, not from the last position at 110: -50 × 1.8 = -90,
    // where a step from 110 would have given -108. Its square, 2500, is also past 500, hence the
    // first event.
    engine::Input::InjectPointerMove({100, 50});
    engine::Engine::Step();
    EXPECT_FLOAT_EQ(spring->target.y, -90);
    EXPECT_EQ(moves, 1);
    engine::Input::InjectPointerMove({100, -5000});
    engine::Engine::Step();
    EXPECT_FLOAT_EQ(spring->target.y, -2998);
    EXPECT_EQ(moves, 2);  // on every such frame
    engine::Input::InjectPointerUp({100, -5000});
    engine::Engine::Step();
    EXPECT_FALSE(map->startDrag);

    // The ice kingdom drags its own map and tells no one.
    map->SetWorldMapMode(eWorldMapMode::IceKingdom);
    engine::Input::InjectPointerDown({100, 100});
    engine::Engine::Step();
    engine::Input::InjectPointerMove({100, 0});
    engine::Engine::Step();
    // Springs are indexed by map mode like the map objects. The travel of 100 pixels gives -180
    // and is far past the move threshold, so the unchanged count below comes from the map mode.
    EXPECT_FLOAT_EQ(map->springs[2]->target.y, -180);
    EXPECT_EQ(moves, 2);
    // The drag must end here, or startDrag would still be true when the press outside the boundary
    // is checked.
    engine::Input::InjectPointerUp({100, 0});
    engine::Engine::Step();

    // Outside the boundary a press starts nothing.
    map->boundary = engine::Bounds({0, 0, 0}, {10, 10, 0});
    engine::Input::InjectPointerDown({100, 100});
    engine::Engine::Step();
    EXPECT_FALSE(map->startDrag);
}

TEST_F(WorldMapSceneTest, ForASecondAfterTheLockPressesStartNoDrag) {
    map->SetLockWorldMapScroll();
    engine::Input::InjectPointerDown({100, 100});
    engine::Engine::Step();
    EXPECT_FALSE(map->startDrag);
    // Releasing before the wait makes the later press a new one; a pointer held through the lock
    // would not test that.
    engine::Input::InjectPointerUp({100, 100});
    // The cap of 200 frames keeps a lock that never lifts from hanging the test; the ASSERT below
    // then reports it.
    for (int i = 0; i < 200 && map->lockScrollMap; ++i) engine::Engine::Step();
    ASSERT_FALSE(map->lockScrollMap);
    engine::Input::InjectPointerDown({100, 100});
    engine::Engine::Step();
    EXPECT_TRUE(map->startDrag);
}

TEST_F(WorldMapSceneTest, NextAndPreviousButtonsFollowTheMapAndTheServerGroup) {
    struct Case {
        int mainServer;
        eWorldMapMode mode;
        bool prev, next;
        const char* title;
    };
    const std::vector<Case> cases = {
        {5, eWorldMapMode::Forest, false, true, "풍요의 숲"},
        {5, eWorldMapMode::Island, true, true, "자원섬"},
        {5, eWorldMapMode::IceKingdom, true, true, "얼음 왕국"},
        {20, eWorldMapMode::IceKingdom, true, true, "얼음 왕국"},  // group 4
        {21, eWorldMapMode::IceKingdom, true, false, "얼음 왕국"},  // group 5: no way on to hellfire
        {5, eWorldMapMode::Hellfire, true, false, "나락"},
    };
    for (const Case& c : cases) {
        // The server is set before the mode, since the buttons are checked straight after
        // SetWorldMapMode and must already reflect the new group.
        DataManager::settedMainServer = c.mainServer;
        map->SetWorldMapMode(c.mode);
        EXPECT_EQ(map->prevButton->isEnabled(), c.prev) << c.mainServer << " " << c.title;
        EXPECT_EQ(map->nextButton->isEnabled(), c.next) << c.mainServer << " " << c.title;
        EXPECT_EQ(map->title->text(), c.title);
    }
}

TEST_F(WorldMapSceneTest, TheNextMapWaitsForTheForestStageThatOpensIt) {
    // One stage short of 3000: the island still opens, and only the step beyond it is refused.
    save->realMaxStageLevel = 2999;
    map->OnClick_NextMap();
    EXPECT_EQ(WorldMap::currentMapMode, eWorldMapMode::Island);
    map->OnClick_NextMap();
    EXPECT_EQ(WorldMap::currentMapMode, eWorldMapMode::Island);
    EXPECT_EQ(WorldToast(), "3000 스테이지를 클리어해야 합니다.");

    save->realMaxStageLevel = 3000;
    // A swipe to the right goes the same way as the next button and a swipe to the left the same
    // way as the previous one, so the test mixes them freely.
    map->OnSwipe(eSwipeDirection::Right);
    EXPECT_EQ(WorldMap::currentMapMode, eWorldMapMode::IceKingdom);
    save->realMaxStageLevel = 6999;
    map->OnClick_NextMap();
    EXPECT_EQ(WorldMap::currentMapMode, eWorldMapMode::IceKingdom);
    EXPECT_EQ(WorldToast(), "7000 스테이지를 클리어해야 합니다.");

    save->realMaxStageLevel = 7000;
    DataManager::settedMainServer = 21;  // group 5: a swipe toward hellfire does nothing
    map->OnSwipe(eSwipeDirection::Right);
    EXPECT_EQ(WorldMap::currentMapMode, eWorldMapMode::IceKingdom);
    DataManager::settedMainServer = 5;
    map->OnSwipe(eSwipeDirection::Right);
    EXPECT_EQ(WorldMap::currentMapMode, eWorldMapMode::Hellfire);

    map->OnSwipe(eSwipeDirection::Up);
    EXPECT_EQ(WorldMap::currentMapMode, eWorldMapMode::Hellfire);
    // One press and two left swipes walk back from hellfire through the ice kingdom and the island
    // to the forest; one more press there changes nothing.
    map->OnClick_PrevMap();
    map->OnSwipe(eSwipeDirection::Left);
    map->OnSwipe(eSwipeDirection::Left);
    EXPECT_EQ(WorldMap::currentMapMode, eWorldMapMode::Forest);
    map->OnClick_PrevMap();
    EXPECT_EQ(WorldMap::currentMapMode, eWorldMapMode::Forest);
}

TEST_F(WorldMapSceneTest, TheGuildAreaIsNotEnteredFromTheIslandAndReturnsToTheMap) {
    user->userGuildData.guildInfo.guildNo = 3;  // the guild war tab sends a player in no guild back
    map->SetWorldMapMode(eWorldMapMode::Island);
    WorldMap::EnterGuild(3);
    // The map still being shown is the sign of the refusal, because a successful entry hides it.
    EXPECT_TRUE(WorldMap::IsShow());
    map->SetWorldMapMode(eWorldMapMode::Forest);
    WorldMap::EnterGuild(3);
    EXPECT_FALSE(WorldMap::IsShow());  // the guild area replaces the map view
    EXPECT_TRUE(map->worldMapGuildContainer->activeSelf());
    map->OnClick_ReturnWorldMap();
    EXPECT_TRUE(WorldMap::IsShow());
    EXPECT_FALSE(map->worldMapGuildContainer->activeSelf());
}

TEST_F(WorldMapSceneTest, TheMainMenuTabShowsTheForestMapAtItsBottomScreen) {
    // The map is hidden and scrolled to -1500 first, so the tab has to both show it and bring it
    // back to 0.
    WorldMap::SetShow(false);
    map->mapObjects[0]->transform().SetLocalPosition({0, -1500, 0});
    WorldMapUI::Create(GameUI::Build());
    MainMenu::Instance()->Init();
    MainMenu::Instance()->OnClick_WorldMap();
    EXPECT_TRUE(WorldMap::IsShow());
    EXPECT_EQ(WorldMap::currentMapMode, eWorldMapMode::Forest);
    EXPECT_TRUE(map->mapObjects[0]->activeSelf());
    EXPECT_EQ(map->title->text(), "풍요의 숲");
    EXPECT_FLOAT_EQ(map->mapObjects[0]->transform().localPosition().y, 0);
}

TEST_F(WorldMapSceneTest, TheRegionPickerRefusesTheIceKingdomBelowForestStage3000AndLeadsToTheIsland) {
    GameUI::RegisterTemplates();
    WorldMapScroll::RegisterTemplate();
    GameUI::Build();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    save->realMaxStageLevel = 2999;
    map->OnClick_WorldMapScroll();
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::WorldMapScroll));
    WorldMapScroll* picker = stack->GetCurrentMessageBoxObject()->GetComponent<WorldMapScroll>();
    ASSERT_NE(picker, nullptr);
    // Names and flags use different orders: mapName has the island at 0 and the forest at 1, while
    // flag has the forest at 0 and the island at 1.
    EXPECT_EQ(picker->mapName[0]->text(), "자원섬");
    EXPECT_EQ(picker->mapName[1]->text(), "풍요의 숲");
    EXPECT_EQ(picker->flag[0]->spriteName(), "region_flag_blue");  // flags follow the map modes: forest 0
    EXPECT_EQ(picker->flag[1]->spriteName(), "region_flag_gray");

    picker->OnClick_IceLand();
    EXPECT_EQ(WorldToast(), "3000 스테이지를 클리어해야 합니다.");
    // A refused pick leaves the window open and the map as it was, so the same picker can be used
    // for the next press.
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::WorldMapScroll));
    EXPECT_EQ(WorldMap::currentMapMode, eWorldMapMode::Forest);
    picker->OnClick_Island();
    EXPECT_EQ(WorldMap::currentMapMode, eWorldMapMode::Island);
    EXPECT_TRUE(map->mapObjects[1]->activeSelf());
    // The map switches within the press, but the window may take some frames to close, so the test
    // steps up to 60 of them.
    for (int i = 0; i < 60 && stack->IsActiveMessageBox(); ++i) engine::Engine::Step();
    EXPECT_FALSE(stack->IsActiveMessageBox());

    // Hellfire from the picker in every server group, once forest stage 7000 is cleared.
    save->realMaxStageLevel = 7000;
    // With this server the next button and the swipe do not lead to hellfire, which makes the
    // picker the way being tested.
    DataManager::settedMainServer = 21;
    map->OnClick_WorldMapScroll();
    // The window was closed and opened again, so the component is fetched anew instead of reusing
    // the earlier pointer.
    picker = stack->GetCurrentMessageBoxObject()->GetComponent<WorldMapScroll>();
    EXPECT_EQ(picker->flag[1]->spriteName(), "region_flag_blue");  // the island
    picker->OnClick_Volcano();
    EXPECT_EQ(WorldMap::currentMapMode, eWorldMapMode::Hellfire);
    // No frames run after the last pick, so the window may not have finished closing; the static
    // depth is reset here because this fixture's TearDown does not do it.
    MessageBoxManager::depth = 0;
}

}  // namespace
