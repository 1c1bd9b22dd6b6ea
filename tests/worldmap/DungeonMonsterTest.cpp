// The world-map dungeons' monsters on the forest map: one per dungeon with its quest mark and wait marker, a
// touch that opens the dungeon window only when it may, and the battle that the window's Confirm starts
// with a copy of the figure's dungeon and chosen players.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "net/Reachability.h"
#include "player/PlayerFixture.h"
#include "ui/GameUI.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "worldmap/WorldMap.h"
#include "worldmapmodes/RemainProgressItem.h"
#include "worldmapmodes/WorldMapUnit.h"

namespace {

// A behaviour whose late step makes one change, once: made after some figures and before others, it changes
// the scene in the middle of the figures' pass.
class LateChange : public engine::Behaviour {
public:
    std::function<void()> change;

protected:
    void LateUpdate() override {
        if (!change) return;
        const std::function<void()> now = std::move(change);
        change = nullptr;
        now();
    }
};

// An object that moves on every frame, as a battle's units do: the standing figures' transforms do not.
class EveryFrameMove : public engine::Behaviour {
protected:
    void Update() override { transform().SetLocalPosition(transform().localPosition() + engine::Vector3{1, 0, 0}); }
};

class DungeonMonsterTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        GameUI::RegisterTemplates();
        WorldMap::currentMapMode = eWorldMapMode::Forest;
        WorldMap::mapMoveEvent.clear();
        map = WorldMap::Instance();
        WorldMap::SetShow(true);
        map->InitStageUnit();
        map->boundary = engine::Bounds({0, 0, 0}, {100000, 100000, 0});  // every figure within the visible map
        stack = MessageBoxManager::Instance();
    }
    void TearDown() override {
        WorldMap::mapMoveEvent.clear();
        WorldMap::currentMapMode = eWorldMapMode::Forest;
        PlayerTest::TearDown();
    }
    WorldMapUnit* Figure(int level) const { return map->enemyList.at(static_cast<size_t>(level - 1)).get(); }

    WorldMap* map = nullptr;
    MessageBoxManager* stack = nullptr;
};

TEST_F(DungeonMonsterTest, EachDungeonStandsOnTheMapWithItsQuestMarkUntilItIsWon) {
    ASSERT_EQ(map->enemyList.size(), 13u);
    for (int level = 1; level <= 13; ++level) {
        const WorldMapUnit* unit = Figure(level);
        EXPECT_EQ(unit->gameObject()->name(), std::to_string(level));
        EXPECT_EQ(unit->GetDungeonInfo(), user->worldMapDungeonData.dungeonList[static_cast<size_t>(level - 1)].get());
        EXPECT_EQ(unit->transform().localScale(), (engine::Vector3{1.2f, 1.2f, 1}));
        EXPECT_TRUE(unit->questObject->activeSelf());
        EXPECT_FALSE(unit->remainProgressItem->content->activeSelf());
    }
    // Won two hours ago: no quest mark, the marker with the largest unit left.
    WorldMapUnit* first = Figure(1);
    first->dungeonInfo->lastClearedTime = At(-7200);
    first->UpdateQuest();
    first->remainProgressItem->UpdateInfo();
    EXPECT_FALSE(first->questObject->activeSelf());
    EXPECT_TRUE(first->remainProgressItem->content->activeSelf());
    EXPECT_EQ(first->remainProgressItem->remainTime->text(), "22시");
    // The day over: the marker hides and the mark is back within 60 frames.
    first->dungeonInfo->lastClearedTime = At(-86400);
    for (int i = 0; i < 60; ++i) engine::Engine::Step();
    EXPECT_TRUE(first->questObject->activeSelf());
    EXPECT_FALSE(first->remainProgressItem->content->activeSelf());
}

// The mark is looked at on every sixtieth frame and on no other, also after the figure was off over one.
TEST_F(DungeonMonsterTest, TheQuestMarkFollowsItsDungeonOnEverySixtiethFrameOnly) {
    WorldMapUnit* first = Figure(1);
    const auto stepToFrameBeforeSixtieth = [] {
        do engine::Engine::Step();
        while ((engine::Time::frameCount() + 1) % 60 != 0);
    };
    stepToFrameBeforeSixtieth();
    first->dungeonInfo->lastClearedTime = At(-7200);  // won two hours ago: no mark
    engine::Engine::Step();
    EXPECT_FALSE(first->questObject->activeSelf());
    first->dungeonInfo->lastClearedTime = At(-86400);
    for (int i = 0; i < 59; ++i) engine::Engine::Step();
    EXPECT_FALSE(first->questObject->activeSelf()) << "frame " << engine::Time::frameCount();
    engine::Engine::Step();
    EXPECT_TRUE(first->questObject->activeSelf());

    first->SetEnabled(false);
    first->dungeonInfo->lastClearedTime = At(-7200);
    for (int i = 0; i < 90; ++i) engine::Engine::Step();
    EXPECT_TRUE(first->questObject->activeSelf()) << "not looked at while off";
    first->SetEnabled(true);
    stepToFrameBeforeSixtieth();
    EXPECT_TRUE(first->questObject->activeSelf());
    engine::Engine::Step();
    EXPECT_FALSE(first->questObject->activeSelf());
}

// Placed by the map from their records: the threshold counts in interface units from the screen's centre
// (the 720-wide screen's 360; no UI camera here, so a record's position is its screen point).
TEST_F(DungeonMonsterTest, FiguresRightOfSevenFaceTheOtherWay) {
    const std::pair<float, bool> cases[] = {{100, false}, {366, false}, {368, true}, {600, true}};
    for (size_t i = 0; i < std::size(cases); ++i)
        user->worldMapDungeonData.dungeonList[i]->pos = {cases[i].first, 500, 0};
    map->InitStageUnit();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(map->enemyList[i]->unitSprite->flipX, cases[i].second) << "at screen x " << cases[i].first;
}

// A figure left standing still keeps its place; whatever moves after that moves it and its touch area again:
// the map's scroll, another hand on the figure, its model hidden by something else.
TEST_F(DungeonMonsterTest, AFigureStandingStillFollowsEveryLaterChange) {
    WorldMapUnit* unit = Figure(2);
    engine::GameObject* area = unit->touchArea.get();
    ASSERT_NE(area, nullptr);
    for (int i = 0; i < 3; ++i) engine::Engine::Step();
    const engine::Vector3 figure = unit->transform().position(), box = area->transform().position();

    engine::GameObject* forest = map->mapObjects[0].get();
    const engine::Vector3 rest = forest->transform().localPosition();
    forest->transform().SetLocalPosition({rest.x, rest.y - 300, 0});
    engine::Engine::Step();
    // 300 of the screen's 1,280 pixels, for a unit camera two units high: 0.46875 units.
    const engine::Vector3 scrolled = unit->transform().position();
    EXPECT_NEAR(scrolled.x, figure.x, 0.001f);
    EXPECT_NEAR(scrolled.y, figure.y - 0.46875f, 0.001f);
    EXPECT_NEAR(area->transform().position().y, box.y - 300, 0.01f);

    unit->transform().SetPosition({1, 2, 0});
    unit->model->SetActive(false);
    engine::Engine::Step();
    EXPECT_EQ(unit->transform().position(), scrolled);
    EXPECT_TRUE(unit->model->activeSelf());

    forest->transform().SetLocalPosition(rest);
    engine::Engine::Step();
    EXPECT_NEAR(unit->transform().position().y, figure.y, 0.001f);
}

// One change of what the standing figures read, and how to put it back.
struct FollowCase {
    const char* change;
    std::function<void()> apply, undo;
    int secondWidth;  // the second figure's touch box then, in the view's units
    bool inside;
};

class DungeonMonsterFollowTest : public DungeonMonsterTest {
protected:
    struct Placed {
        engine::Vector3 local, areaLocal;
        int width, height;
        bool shown, areaShown;
    };
    static Placed PlacedNow(const WorldMapUnit* unit) {
        const engine::GameObject* area = unit->touchArea.get();
        const auto* sprite = area->GetComponent<widgets::Sprite>();
        return Placed{unit->transform().localPosition(), area->transform().localPosition(), sprite->width(),
                      sprite->height(), unit->model->activeSelf(), area->activeSelf()};
    }
    static bool Differ(const Placed& a, const Placed& b) {
        return !(a.local == b.local) || !(a.areaLocal == b.areaLocal) || a.width != b.width || a.height != b.height ||
               a.shown != b.shown || a.areaShown != b.areaShown;
    }
    // Where a follow run now puts the figure and its box, in world points.
    static void ExpectFollowed(WorldMapUnit* unit, const std::string& when) {
        using engine::Vector3;
        const Vector3 at = unit->anchor.Follow();
        const Vector3 now = unit->transform().position();
        EXPECT_NEAR(now.x, at.x, 1e-5f) << when << ", figure " << unit->gameObject()->name();
        EXPECT_NEAR(now.y, at.y, 1e-5f) << when << ", figure " << unit->gameObject()->name();
        const Vector3 box = MapFigureAnchor::GetUnitPosToUIPos(now + unit->boxCollider->center);
        const Vector3 area = unit->touchArea->transform().position();
        EXPECT_NEAR(area.x, box.x, 1e-3f) << when << ", figure " << unit->gameObject()->name();
        EXPECT_NEAR(area.y, box.y, 1e-3f) << when << ", figure " << unit->gameObject()->name();
        EXPECT_EQ(unit->model->activeSelf(), MapFigureAnchor::IsInsideMap(now)) << when;
        EXPECT_EQ(unit->touchArea->activeSelf(), unit->model->activeSelf()) << when;
    }
    // Each change one at a time and put back: on the next frame every figure stands where a follow run afresh
    // puts it (its place, its visibility and its touch area's place and size), and the change did move something.
    void ExpectEachChangeFollowed(const std::vector<FollowCase>& cases, int standingWidth) {
        WorldMapUnit* second = Figure(2);
        for (int i = 0; i < 3; ++i) engine::Engine::Step();
        for (const FollowCase& c : cases) {
            engine::Engine::Step();  // a frame standing first, so the change comes to figures that found themselves placed
            const Placed standing = PlacedNow(second);
            c.apply();
            const bool setByHand = Differ(PlacedNow(second), standing);  // the follow is to put it back
            engine::Engine::Step();
            EXPECT_TRUE(setByHand || Differ(PlacedNow(second), standing)) << c.change << ": nothing moved";
            EXPECT_EQ(PlacedNow(second).width, c.secondWidth) << c.change;
            EXPECT_EQ(PlacedNow(second).height, c.secondWidth) << c.change;
            EXPECT_EQ(second->model->activeSelf(), c.inside) << c.change;
            for (WorldMapUnit* unit : {Figure(1), second, Figure(7), Figure(13)}) ExpectFollowed(unit, c.change);
            c.undo();
            engine::Engine::Step();
            EXPECT_EQ(PlacedNow(second).width, standingWidth) << c.change << ", put back";
            for (WorldMapUnit* unit : {Figure(1), second, Figure(13)}) ExpectFollowed(unit, std::string(c.change) + ", put back");
        }
    }
};

// Every input the standing figures share or hold on their own. The touch box is 0.08 unit-camera units square:
// 51 of the 1,280-pixel screen's pixels for a view two units high (no UI camera: the view's units are pixels).
TEST_F(DungeonMonsterFollowTest, EveryFigureFollowsEachChangeOfWhatItReads) {
    using engine::Vector3;
    engine::Camera* camera = map->unitCamera.get();
    engine::GameObject* figures = map->enemyContainer.get();
    engine::GameObject* areas = map->worldMapObjectContainer.get();
    ASSERT_TRUE(camera && figures && areas);
    engine::GameObject* spare = engine::GameObject::Create("SpareCamera");
    engine::Camera* other = spare->AddComponent<engine::Camera>();
    other->SetOrthographicSize(2);
    other->SetEnabled(false);
    const int screenWidth = engine::Screen::width(), screenHeight = engine::Screen::height();
    WorldMapUnit* second = Figure(2);
    const Vector3 cameraAt = camera->transform().localPosition();
    engine::GameObject* replaced = nullptr;
    engine::GameObject* otherArea = engine::GameObject::Create("OtherArea", areas);
    otherArea->AddComponent<widgets::Sprite>();
    ExpectEachChangeFollowed(
        {
            {"the unit camera moves", [&] { camera->transform().SetLocalPosition(cameraAt + Vector3{0.5f, 0.25f, 0}); },
             [&] { camera->transform().SetLocalPosition(cameraAt); }, 51, true},
            {"the unit camera's view is half as high", [&] { camera->SetOrthographicSize(0.5f); },
             [&] { camera->SetOrthographicSize(1); }, 102, true},
            {"the unit camera's viewport is half as high", [&] { camera->SetRect({0, 0, 1, 0.5f}); },
             [&] { camera->SetRect({0, 0, 1, 1}); }, 26, true},
            {"another camera takes the unit camera's place", [&] { map->unitCamera = other; },
             [&] { map->unitCamera = camera; }, 26, true},
            {"the screen is half as high", [] { engine::Screen::SetResolution(720, 640); },
             [&] { engine::Screen::SetResolution(screenWidth, screenHeight); }, 26, true},
            {"the visible box leaves the figures out", [&] { map->boundary = engine::Bounds({-50000, 0, 0}, {10, 10, 0}); },
             [&] { map->boundary = engine::Bounds({0, 0, 0}, {100000, 100000, 0}); }, 51, false},
            {"the figures' container moves", [&] { figures->transform().SetLocalPosition({0.3f, -0.2f, 0}); },
             [&] { figures->transform().SetLocalPosition({0, 0, 0}); }, 51, true},
            {"the touch areas' container moves", [&] { areas->transform().SetLocalPosition({40, 25, 0}); },
             [&] { areas->transform().SetLocalPosition({0, 0, 0}); }, 51, true},
            {"another hand moves a touch box",
             [&] { second->touchArea->transform().SetLocalPosition(second->touchArea->transform().localPosition() + Vector3{9, 4, 0}); },
             [] {}, 51, true},
            {"another hand sizes a touch box", [&] { second->touchArea->GetComponent<widgets::Sprite>()->SetDimensions(7, 9); },
             [] {}, 51, true},
            {"a touch box's sprite is replaced",
             [&] {
                 engine::GameObject* area = second->touchArea.get();
                 engine::DestroyImmediate(area->GetComponent<widgets::Sprite>());
                 area->AddComponent<widgets::Sprite>();
             },
             [] {}, 51, true},
            {"another hand hides a figure's model", [&] { second->model->SetActive(false); }, [] {}, 51, true},
            {"another hand hides a touch box", [&] { second->touchArea->SetActive(false); }, [] {}, 51, true},
            // Transforms move on most frames of a battle: the same changes while an unrelated object moves.
            {"another hand hides a figure's model as another object moves",
             [&] {
                 second->model->SetActive(false);
                 spare->transform().SetLocalPosition(spare->transform().localPosition() + Vector3{1, 0, 0});
             },
             [] {}, 51, true},
            {"another hand sizes a touch box as another object moves",
             [&] {
                 second->touchArea->GetComponent<widgets::Sprite>()->SetDimensions(7, 9);
                 spare->transform().SetLocalPosition(spare->transform().localPosition() + Vector3{1, 0, 0});
             },
             [] {}, 51, true},
            {"the figure's touch area is replaced",
             [&] {
                 replaced = second->touchArea.get();
                 second->touchArea = otherArea;
             },
             [&] { second->touchArea = replaced; }, 51, true},
            {"the figure's collider grows", [&] { second->boxCollider = engine::Bounds({0, 0, 0}, {0.16f, 0.16f, 0}); },
             [&] { second->boxCollider = engine::Bounds({0, 0, 0}, {0.08f, 0.08f, 0}); }, 102, true},
            {"the figure is anchored anew a quarter unit to the right",
             [&] { second->anchor.Renew(second->transform().position() + Vector3{0.25f, 0, 0}); },
             [&] { second->anchor.Renew(second->transform().position() - Vector3{0.25f, 0, 0}); }, 51, true},
        },
        51);
    engine::Destroy(spare);
    engine::Destroy(otherArea);
}

// While other objects move on every frame, a figure stands without looking again at the transforms it read;
// each of those moving, or one above it, is still followed on the next frame.
TEST_F(DungeonMonsterFollowTest, EveryFigureFollowsEachMoveInItsChainWhileOtherObjectsMoveEveryFrame) {
    using engine::Vector3;
    engine::Camera* camera = map->unitCamera.get();
    engine::GameObject* figures = map->enemyContainer.get();
    engine::GameObject* areas = map->worldMapObjectContainer.get();
    engine::GameObject* forest = map->mapObjects[0].get();
    ASSERT_TRUE(camera && figures && areas && forest && forest->parent());
    engine::GameObject* panel = forest->parent();
    engine::GameObject* mover = engine::GameObject::Create("EveryFrameMove");
    mover->AddComponent<EveryFrameMove>();
    // The unit camera one level down, so that a move above it reaches it through its parent.
    engine::GameObject* cameraHolder = camera->gameObject();
    engine::GameObject* cameraParent = engine::GameObject::Create("UnitCameraParent", cameraHolder->parent());
    cameraHolder->SetParent(cameraParent, true);
    WorldMapUnit* second = Figure(2);
    const Vector3 cameraAt = camera->transform().localPosition(), rest = forest->transform().localPosition();
    const Vector3 panelAt = panel->transform().localPosition();
    ExpectEachChangeFollowed(
        {
            {"the figures' container moves", [&] { figures->transform().SetLocalPosition({0.3f, -0.2f, 0}); },
             [&] { figures->transform().SetLocalPosition({0, 0, 0}); }, 51, true},
            {"the touch areas' container moves", [&] { areas->transform().SetLocalPosition({40, 25, 0}); },
             [&] { areas->transform().SetLocalPosition({0, 0, 0}); }, 51, true},
            {"the unit camera moves", [&] { camera->transform().SetLocalPosition(cameraAt + Vector3{0.5f, 0.25f, 0}); },
             [&] { camera->transform().SetLocalPosition(cameraAt); }, 51, true},
            {"the unit camera's parent moves", [&] { cameraParent->transform().SetLocalPosition({-0.5f, 0.25f, 0}); },
             [&] { cameraParent->transform().SetLocalPosition({0, 0, 0}); }, 51, true},
            {"the forest scrolls", [&] { forest->transform().SetLocalPosition(rest + Vector3{0, -300, 0}); },
             [&] { forest->transform().SetLocalPosition(rest); }, 51, true},
            {"the forest's panel moves", [&] { panel->transform().SetLocalPosition(panelAt + Vector3{0, 200, 0}); },
             [&] { panel->transform().SetLocalPosition(panelAt); }, 51, true},
            {"another hand moves a figure", [&] { second->transform().SetPosition(second->transform().position() + Vector3{1, 2, 0}); },
             [] {}, 51, true},
            {"another hand moves a touch box",
             [&] { second->touchArea->transform().SetLocalPosition(second->touchArea->transform().localPosition() + Vector3{9, 4, 0}); },
             [] {}, 51, true},
        },
        51);
    cameraHolder->SetParent(cameraParent->parent(), true);
    engine::Destroy(cameraParent);
    engine::Destroy(mover);
}

// The same changes made by a behaviour between two figures while their late pass runs: the figure after it
// follows in that frame, the one before it in the next, each from the scene as it finds it.
TEST_F(DungeonMonsterFollowTest, AFigureAfterAChangeInTheSamePassFollowsItThere) {
    using engine::Vector3;
    engine::Camera* camera = map->unitCamera.get();
    engine::GameObject* forest = map->mapObjects[0].get();
    ASSERT_TRUE(camera && forest);
    auto* changer = engine::GameObject::Create("LateChange")->AddComponent<LateChange>();
    WorldMapUnit* late = WorldMapUnit::Create(map->enemyContainer.get());
    late->transform().SetPosition(Figure(2)->transform().position());
    late->Init(user->worldMapDungeonData.dungeonList[1]);
    engine::GameObject* spare = engine::GameObject::Create("SpareCamera");
    engine::Camera* other = spare->AddComponent<engine::Camera>();
    other->SetOrthographicSize(2);
    other->SetEnabled(false);
    engine::GameObject* otherForest = engine::GameObject::Create("OtherForest", forest->parent());
    otherForest->transform().SetLocalPosition(forest->transform().localPosition() + Vector3{0, -300, 0});
    const int screenWidth = engine::Screen::width(), screenHeight = engine::Screen::height();
    const Vector3 cameraAt = camera->transform().localPosition(), rest = forest->transform().localPosition();
    engine::GameObject* cameraHolder = camera->gameObject();
    const int culling = camera->cullingMask;
    const std::vector<FollowCase> cases = {
        {"the unit camera moves", [&] { camera->transform().SetLocalPosition(cameraAt + Vector3{0.5f, 0.25f, 0}); },
         [&] { camera->transform().SetLocalPosition(cameraAt); }, 0, true},
        {"the unit camera's view is half as high", [&] { camera->SetOrthographicSize(0.5f); }, [&] { camera->SetOrthographicSize(1); }, 0, true},
        {"the screen is half as high", [] { engine::Screen::SetResolution(720, 640); },
         [&] { engine::Screen::SetResolution(screenWidth, screenHeight); }, 0, true},
        {"the forest scrolls", [&] { forest->transform().SetLocalPosition(rest + Vector3{0, -300, 0}); },
         [&] { forest->transform().SetLocalPosition(rest); }, 0, true},
        {"the visible box leaves the figures out", [&] { map->boundary = engine::Bounds({-50000, 0, 0}, {10, 10, 0}); },
         [&] { map->boundary = engine::Bounds({0, 0, 0}, {100000, 100000, 0}); }, 0, false},
        {"another camera takes the unit camera's place", [&] { map->unitCamera = other; }, [&] { map->unitCamera = camera; }, 0, true},
        {"another forest takes the forest's place", [&] { map->mapObjects[0] = otherForest; }, [&] { map->mapObjects[0] = forest; }, 0, true},
        {"the unit camera goes",
         [&] { engine::DestroyImmediate(camera); },
         [&] {
             camera = cameraHolder->AddComponent<engine::Camera>();
             camera->SetOrthographicSize(1);
             camera->cullingMask = culling;
             camera->eventMask = 0;
             map->unitCamera = camera;
         },
         0, true},
    };
    WorldMapUnit* early = Figure(2);
    for (int i = 0; i < 3; ++i) engine::Engine::Step();
    const Placed standing = PlacedNow(late), earlyStanding = PlacedNow(early);
    for (const FollowCase& c : cases) {
        changer->change = c.apply;
        engine::Engine::Step();
        const Placed followed = PlacedNow(late);
        EXPECT_TRUE(Differ(followed, standing)) << c.change << ": the later figure stood still";
        EXPECT_EQ(late->model->activeSelf(), c.inside) << c.change;
        EXPECT_FALSE(Differ(PlacedNow(early), earlyStanding)) << c.change << ": the earlier figure moved before the change";
        ExpectFollowed(late, c.change);
        engine::Engine::Step();
        EXPECT_FALSE(Differ(PlacedNow(late), followed)) << c.change << ": the later figure moved again";
        EXPECT_TRUE(Differ(PlacedNow(early), earlyStanding)) << c.change << ": the earlier figure never followed";
        ExpectFollowed(early, c.change);
        changer->change = c.undo;
        engine::Engine::Step();
        EXPECT_FALSE(Differ(PlacedNow(late), standing)) << c.change << ", put back";
        engine::Engine::Step();
        EXPECT_FALSE(Differ(PlacedNow(early), earlyStanding)) << c.change << ", put back";
    }
    engine::Destroy(spare);
    engine::Destroy(otherForest);
}

// The same through a UI camera 1,280 units high over the 1,280-pixel screen (one unit a pixel): its frame and
// projection are read by version, and a camera made on the same object in place of another has a version of
// its own. Two units a pixel make the 51-pixel box 102 units.
TEST_F(DungeonMonsterFollowTest, EveryFigureFollowsEachChangeOfTheMapsUICamera) {
    using engine::Vector3;
    engine::GameObject* holder = engine::GameObject::Create("UICameraForTheMap");
    holder->transform().SetLocalPosition({0, 0, -10});
    const auto makeCamera = [holder](float size) {
        engine::Camera* camera = holder->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(size);
        camera->SetEnabled(false);  // projects all the same, and takes no touches from other tests' controls
        return camera;
    };
    const auto replaceCamera = [&](float size) {
        engine::DestroyImmediate(map->uiCamera.get());
        map->uiCamera = makeCamera(size);
    };
    map->uiCamera = makeCamera(640);
    engine::GameObject* forest = map->mapObjects[0].get();
    ASSERT_NE(forest, nullptr);
    const Vector3 rest = forest->transform().localPosition();
    ExpectEachChangeFollowed(
        {
            {"the UI camera moves", [&] { holder->transform().SetLocalPosition({30, -20, -10}); },
             [&] { holder->transform().SetLocalPosition({0, 0, -10}); }, 51, true},
            {"the UI camera's view is twice as high", [&] { map->uiCamera->SetOrthographicSize(1280); },
             [&] { map->uiCamera->SetOrthographicSize(640); }, 102, true},
            {"the UI camera's viewport is half as high", [&] { map->uiCamera->SetRect({0, 0, 1, 0.5f}); },
             [&] { map->uiCamera->SetRect({0, 0, 1, 1}); }, 102, true},
            {"another camera on the same object takes the UI camera's place", [&] { replaceCamera(1280); },
             [&] { replaceCamera(640); }, 102, true},
            {"the map loses its UI camera", [&] { map->uiCamera = nullptr; },
             [&] { map->uiCamera = holder->GetComponent<engine::Camera>(); }, 51, true},
            {"the forest scrolls", [&] { forest->transform().SetLocalPosition(rest + Vector3{0, -300, 0}); },
             [&] { forest->transform().SetLocalPosition(rest); }, 51, true},
        },
        51);
    map->uiCamera = nullptr;
    engine::Destroy(holder);
}

TEST_F(DungeonMonsterTest, ATouchOpensTheDungeonWindowOnlyOnlineOnTheForestMapWithNoWindowOpen) {
    WorldMapUnit* unit = Figure(3);
    unit->DoTouch();  // offline
    EXPECT_FALSE(stack->IsActiveMessageBox());
    EXPECT_EQ(Toast::Instance()->normalLabel->text(), "인터넷 연결을 확인하세요.");

    net::Reachability::SetReachable(true);
    map->SetWorldMapMode(eWorldMapMode::Island);
    unit->DoTouch();
    EXPECT_FALSE(stack->IsActiveMessageBox());
    map->SetWorldMapMode(eWorldMapMode::Forest);
    stack->Show(nullptr, eMessageBoxType::SimpleOK, std::string("open"));
    unit->DoTouch();
    EXPECT_EQ(stack->messageBoxStack.size(), 1u);
    stack->CloseMessageBox();

    unit->DoTouch();
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::WorldMapDungeon));
    unit->DoTouch();  // already shown
    EXPECT_EQ(stack->messageBoxStack.size(), 1u);
}

TEST_F(DungeonMonsterTest, TheWindowsConfirmStartsTheBattleWithACopyThatOutlivesTheFigure) {
    net::Reachability::SetReachable(true);
    WorldMapUnit* unit = Figure(2);
    auto pal = std::make_shared<UserData>();
    pal->userSaveData.nickName = "Pal";
    auto kin = std::make_shared<UserData>();
    kin->userSaveData.nickName = "Kin";
    unit->startBattleFriendUserDataList = {pal, kin};
    EXPECT_EQ(unit->GetTeamMemberNickname(), "Pal,Kin");
    unit->DoTouch();
    ASSERT_TRUE(stack->IsShowMessageBox(eMessageBoxType::WorldMapDungeon));
    stack->CloseMessageBox(eMessageBoxResult::Confirm);
    EXPECT_EQ(game->currentGameType, eGameType::WorldMapDungeon);
    std::shared_ptr<WorldMapDungeonBattle> battle = game->GetWorldMapDungeonUnit();
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->dungeonInfo.get(), user->worldMapDungeonData.dungeonList[1].get());
    engine::Destroy(unit->gameObject());
    engine::Engine::Step();
    EXPECT_EQ(battle->GetTeamMemberNickname(), "Pal,Kin");
    EXPECT_EQ(battle->dungeonInfo->level, 2);
}

}  // namespace
