// The forest map's resource objects and the worker who empties them: production times by NPC level, the
// mine wagon that waits for a miner, the queue read once every 60 frames, the worker's walk out and back
// on the game's own grid, and the NPCs' touches.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SpriteClip.h"
#include "engine/Time.h"
#include "items/ItemData.h"
#include "player/PlayerFixture.h"
#include "player/StorageManager.h"
#include "ui/GameUI.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Button.h"
#include "widgets/Sprite.h"
#include "worldmap/NodeManager.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapNPC.h"
#include "worldmap/WorldMapObjectItem.h"
#include "worldmap/WorldMapObjectManaer.h"
#include "worldmap/WorldMapUI.h"
#include "worldmapmodes/DungeonRemainProgressItem.h"

namespace {

using T = eWorldMapObjectType;

// Frames of 1/60 s, one fixed step each.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step();
}

// Steps until the next frame whose count is a multiple of 60 has run.
void ToQueueFrame() {
    do engine::Engine::Step();
    while (engine::Time::frameCount() % 60 != 0);
}

// An object moved on every frame, as a battle's units are.
class MovedEveryFrame : public engine::Behaviour {
protected:
    void Update() override { transform().SetLocalPosition(transform().localPosition() + engine::Vector3{1, 0, 0}); }
};

// Objects made by the manager on the game's own grid, with the NPCs on the map.
class MapObjectsTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        WorldMap::currentMapMode = eWorldMapMode::Forest;
        WorldMap::mapMoveEvent.clear();
        map = WorldMap::Instance();
        WorldMap::SetShow(true);
        NodeManager* grid = NodeManager::Instance();
        grid->Init(175, 150, 6, nullptr);
        for (int i = 0; i < 10 && !grid->inited; ++i) engine::Engine::Step();
        ASSERT_TRUE(grid->inited);
        ItemData::Instance()->Init();  // the materials' catalogue
        StorageManager::Instance()->Init();
        objects = WorldMapObjectManaer::Instance();
        objects->Init();
        Frames(7);  // the objects come 0.1 s later
        ASSERT_EQ(objects->worldMapObjectItem.size(), 4u);
        map->InitObject();
        worker = map->GetIdleNpc(eNPCID::Worker);
        ASSERT_NE(worker, nullptr);
    }
    void TearDown() override {
        WorldMap::mapMoveEvent.clear();
        PlayerTest::TearDown();
    }
    WorldMapObjectItem& Item(T type) { return *objects->GetObjectItem(type, screen()); }
    int screen() const { return objects->worldMapObjectItem[0]->GetMapIndex(); }
    int64_t Pieces() const {
        int64_t n = 0;
        for (const auto& item : user->userStorageData.itemList) n += item->count;
        return n;
    }
    // Steps until `done` holds, at most `seconds` of game time; false if it never did.
    template <class F>
    bool Until(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) engine::Engine::Step();
        return done();
    }

    WorldMap* map = nullptr;
    WorldMapObjectManaer* objects = nullptr;
    WorldMapNPC* worker = nullptr;
};

TEST_F(MapObjectsTest, TheGridsObjectCellsBecomeTheFourObjectsInOrderOnOneScreen) {
    const std::vector<T> order = {T::MineWagon, T::LumberBox, T::FlowerBox, T::WorkerBase};
    const std::vector<const char*> sprites = {"gold_box_00", "lumber_00", "flower_00", "worker_base"};
    for (size_t i = 0; i < 4; ++i) {
        const WorldMapObjectItem* item = objects->worldMapObjectItem[i].get();
        EXPECT_EQ(item->GetObjectType(), order[i]);
        EXPECT_EQ(item->GetLevel(), static_cast<int>(i));
        EXPECT_EQ(item->GetMapIndex(), screen());
        EXPECT_EQ(item->sprite->spriteName(), sprites[i]);
        EXPECT_EQ(item->button->normalSprite, sprites[i]);
        EXPECT_EQ(item->GetPos(), NodeManager::Instance()->objectPosList[i].pos);
    }
    EXPECT_EQ(Item(T::WorkerBase).sprite->width(), 97);
    EXPECT_EQ(Item(T::WorkerBase).sprite->height(), 62);
    EXPECT_EQ(Item(T::MineWagon).sprite->width(), 30);
    EXPECT_EQ(objects->GetObjectItem(T::LumberBox, screen() + 1), nullptr);  // no such object
    ASSERT_TRUE(objects->remainProgressItem);
    EXPECT_EQ(objects->remainProgressItem->transform().localPosition(), (engine::Vector3{41, 1480.78f, 0}));
}

// Production alone: the manager's list holds one bare object, so no worker comes.
class ProductionTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        objects = WorldMapObjectManaer::Instance();
        objects->inited = true;
    }
    WorldMapObjectItem* Make(T type) {
        WorldMapObjectItem* item = WorldMapObjectItem::Create(nullptr);
        item->Init(type, 0, 0);
        objects->worldMapObjectItem = {item};
        return item;
    }
    WorldMapObjectManaer* objects = nullptr;
};

TEST_F(ProductionTest, AStackComesEveryProductionTimeOfTheNPCsLevel) {
    struct Case {
        T type;
        eNPCID npc;
        int level;
        float seconds;
    };
    const Case cases[] = {{T::LumberBox, eNPCID::Logger, 1, 110},
                          {T::LumberBox, eNPCID::Logger, 5, 102},
                          {T::FlowerBox, eNPCID::Gardener, 1, 90},
                          {T::FlowerBox, eNPCID::Gardener, 5, 82}};
    for (const Case& c : cases) {
        user->worldMapNPCData.GetNPC(c.npc)->level = c.level;
        WorldMapObjectItem* item = Make(c.type);
        Frames(static_cast<int>((c.seconds - 0.2f) * 60));
        EXPECT_EQ(item->stackAmount, 0) << c.seconds;
        Frames(24);  // 0.4 s: the production time and the step that finds it
        EXPECT_EQ(item->stackAmount, 1) << c.seconds;
        EXPECT_LT(item->sumTimeForStack, 0.4f) << c.seconds;  // the next stack's time starts from 0
    }
    // Stacks show in the sprite; four is full and stops the timer.
    WorldMapObjectItem* flower = Make(T::FlowerBox);
    flower->stackAmount = 3;
    flower->sumTimeForStack = 82;
    Frames(1);
    EXPECT_EQ(flower->stackAmount, 4);
    EXPECT_EQ(flower->sprite->spriteName(), "flower_04");
    EXPECT_EQ(flower->button->normalSprite, "flower_04");
    Frames(60);
    EXPECT_FLOAT_EQ(flower->sumTimeForStack, 0);
    EXPECT_TRUE(flower->IsMaxStack());
}

TEST_F(ProductionTest, TheMineWagonWaitsForAMinerAndGoesOnFromItsGatheredTime) {
    WorldMapObjectItem* wagon = Make(T::MineWagon);
    wagon->sumTimeForStack = 29;
    Frames(120);
    EXPECT_FLOAT_EQ(wagon->sumTimeForStack, 29);
    user->worldMapMinerData.minerList[1].DoPurchase();
    Frames(57);  // 29.95 s
    EXPECT_EQ(wagon->stackAmount, 0);
    Frames(6);
    EXPECT_EQ(wagon->stackAmount, 1);
    EXPECT_EQ(wagon->sprite->spriteName(), "gold_box_01");
    // The worker base produces nothing and is never full.
    WorldMapObjectItem* base = Make(T::WorkerBase);
    base->stackAmount = 4;
    EXPECT_FALSE(base->IsMaxStack());
    EXPECT_FLOAT_EQ(base->GetProductTime(), 0);
}

TEST_F(ProductionTest, AFullObjectIsQueuedOnceOnAFrameOfSixty) {
    WorldMapObjectItem* lumber = Make(T::LumberBox);
    lumber->stackAmount = 4;
    while (engine::Time::frameCount() % 60 != 59) engine::Engine::Step();
    EXPECT_TRUE(objects->moveStack.empty());
    ToQueueFrame();
    ASSERT_EQ(objects->moveStack.size(), 1u);  // no worker on the map: it waits
    EXPECT_TRUE(lumber->IsRequestedCollecting());
    ToQueueFrame();
    EXPECT_EQ(objects->moveStack.size(), 1u);  // not a second time
    // Emptied, it fills and is queued again.
    objects->moveStack.clear();
    objects->SetEmpty(T::LumberBox, 0);
    EXPECT_FALSE(lumber->IsRequestedCollecting());
    EXPECT_EQ(lumber->sprite->spriteName(), "lumber_00");
    lumber->stackAmount = 4;
    ToQueueFrame();
    EXPECT_EQ(objects->moveStack.size(), 1u);
}

TEST_F(MapObjectsTest, TheWorkerEmptiesAFullObjectAndBringsOneMaterialWhileTheNextWaits) {
    const int64_t pieces = Pieces();
    Item(T::LumberBox).stackAmount = 4;
    Item(T::FlowerBox).stackAmount = 4;
    ToQueueFrame();
    // The lumber box came first: the worker goes out to it, the flower box waits.
    EXPECT_EQ(worker->gettingObjectType, T::LumberBox);
    EXPECT_EQ(worker->GetNPCState(), eNPCState::Move);
    EXPECT_EQ(worker->GetWorkerState(), eWorkerState::Empty);
    EXPECT_FALSE(worker->hide);
    ASSERT_FALSE(worker->nodeList.empty());
    ASSERT_EQ(objects->moveStack.size(), 1u);
    EXPECT_EQ(objects->moveStack.front().get(), &Item(T::FlowerBox));

    EXPECT_EQ(worker->GetAniName().rfind("Worker0Move", 0), 0u) << worker->GetAniName();
    EXPECT_TRUE(engine::SpriteClip::Load(worker->GetAniName())) << "the clip timing table holds " << worker->GetAniName();

    // At the object: emptied at once, a second's pause.
    ASSERT_TRUE(Until([&] { return worker->GetWorkerState() == eWorkerState::Working; }, 60));
    EXPECT_EQ(worker->GetAniName(), "Worker1Idle");
    EXPECT_TRUE(engine::SpriteClip::Load("Worker1Idle"));
    EXPECT_EQ(Item(T::LumberBox).stackAmount, 0);
    EXPECT_FALSE(Item(T::LumberBox).IsRequestedCollecting());
    EXPECT_EQ(worker->GetNPCState(), eNPCState::Idle);
    EXPECT_FALSE(worker->IsIDLE());
    // The path stops one cell short of the object's nearest node.
    const engine::Vector3 at = MapFigureAnchor::GetUnitPosToUIPos(worker->transform().position());
    const engine::Vector3 goal = NodeManager::Instance()->GetNearestNode(Item(T::LumberBox).GetPos())->GetWorldPos();
    EXPECT_LT(engine::Vector3::Distance(at, goal), 5.7f);
    Frames(50);
    EXPECT_EQ(worker->GetNPCState(), eNPCState::Idle);
    Frames(20);
    EXPECT_EQ(worker->GetNPCState(), eNPCState::Move);  // coming back, carrying

    // Back at the base: one material, hidden, a second's pause, then idle and sent to the flower box.
    ASSERT_TRUE(Until([&] { return worker->hide; }, 60));
    EXPECT_EQ(Pieces(), pieces + 1);
    EXPECT_FALSE(worker->IsIDLE());
    EXPECT_EQ(objects->moveStack.size(), 1u);
    ASSERT_TRUE(Until([&] { return worker->gettingObjectType == T::FlowerBox; }, 3));
    EXPECT_TRUE(objects->moveStack.empty());
}

TEST_F(MapObjectsTest, ALumberBoxAtTheBaseIsEmptiedWithoutAWayOutOrBack) {
    // The box and the worker both at the worker base: the way out is empty, so the worker turns home, and
    // the way home is empty too: it has arrived, instead of searching again every frame.
    WorldMapObjectItem& lumber = Item(T::LumberBox);
    lumber.transform().SetPosition(Item(T::WorkerBase).GetPos());
    const engine::Vector3 base = MapFigureAnchor::GetUIPosToUnitPos(Item(T::WorkerBase).GetPos());
    worker->transform().SetPosition(base);
    worker->anchor.Renew(base);
    const int64_t pieces = Pieces();
    lumber.stackAmount = 4;
    ToQueueFrame();
    ASSERT_EQ(worker->gettingObjectType, T::LumberBox);
    EXPECT_TRUE(worker->nodeList.empty());
    Frames(2);
    EXPECT_EQ(worker->GetWorkerState(), eWorkerState::Working);  // taken for its arrival at the box
    EXPECT_EQ(lumber.stackAmount, 0);
    ASSERT_TRUE(Until([&] { return worker->IsIDLE(); }, 3));
    EXPECT_EQ(Pieces(), pieces + 1);
    EXPECT_TRUE(worker->hide);
    EXPECT_FALSE(worker->startedMove);
}

TEST_F(MapObjectsTest, NPCsKeepTheirPlaceOnTheScrollingMapAndHideOutsideItsVisibleBox) {
    WorldMapNPC* logger = nullptr;
    for (const auto& ref : map->npcList)
        if (ref->GetNPCID() == eNPCID::Logger) logger = ref.get();
    ASSERT_NE(logger, nullptr);
    map->boundary = engine::Bounds({0, 0, 0}, {100000, 100000, 0});  // the whole map visible
    Frames(1);
    const engine::Vector3 before = MapFigureAnchor::GetUnitPosToUIPos(logger->transform().position());
    engine::GameObject* forest = map->mapObjects[0].get();
    const engine::Vector3 rest = forest->transform().localPosition();
    forest->transform().SetLocalPosition({rest.x, rest.y - 300, 0});
    Frames(1);
    const engine::Vector3 after = MapFigureAnchor::GetUnitPosToUIPos(logger->transform().position());
    EXPECT_NEAR(after.x, before.x, 0.01f);
    EXPECT_NEAR(after.y, before.y - 300, 0.01f);
    EXPECT_TRUE(logger->model->activeSelf());
    // Moved by another hand while the map stands still: back in its place on the next frame.
    const engine::Vector3 placed = logger->transform().position();
    logger->transform().SetPosition(placed + engine::Vector3{0.5f, 0.5f, 0});
    Frames(1);
    EXPECT_EQ(logger->transform().position(), placed);
    // Hidden by another hand after a frame standing, while nothing else moves: shown again on the next frame.
    Frames(1);
    logger->model->SetActive(false);
    Frames(1);
    EXPECT_TRUE(logger->model->activeSelf());
    // Out of the visible box: not drawn; back in: drawn again. The hidden worker stays hidden.
    map->boundary = engine::Bounds({after.x, after.y + 200, 0}, {100, 100, 0});
    Frames(1);
    EXPECT_FALSE(logger->model->activeSelf());
    forest->transform().SetLocalPosition({rest.x, rest.y - 100, 0});
    Frames(1);
    EXPECT_TRUE(logger->model->activeSelf());
    map->boundary = engine::Bounds({0, 0, 0}, {100000, 100000, 0});
    Frames(1);
    EXPECT_FALSE(worker->model->activeSelf());
}

// While other objects move on every frame, a standing NPC still follows every move of its own transform, by
// another hand or from its container, and the map's scroll.
TEST_F(MapObjectsTest, AStandingNPCFollowsItsOwnMovesAndTheScrollWhileOtherObjectsMoveEveryFrame) {
    using engine::Vector3;
    WorldMapNPC* logger = nullptr;
    for (const auto& ref : map->npcList)
        if (ref->GetNPCID() == eNPCID::Logger) logger = ref.get();
    ASSERT_NE(logger, nullptr);
    engine::GameObject* container = logger->gameObject()->parent();
    ASSERT_NE(container, nullptr);
    map->boundary = engine::Bounds({0, 0, 0}, {100000, 100000, 0});
    engine::GameObject* mover = engine::GameObject::Create("MovedEveryFrame");
    mover->AddComponent<MovedEveryFrame>();
    Frames(2);
    const Vector3 placed = logger->transform().position(), containerAt = container->transform().localPosition();
    logger->transform().SetPosition(placed + Vector3{0.5f, 0.5f, 0});
    Frames(2);  // a frame to follow, and one standing after it
    EXPECT_EQ(logger->transform().position(), placed) << "moved by another hand";
    container->transform().SetLocalPosition(containerAt + Vector3{0.25f, 0, 0});
    EXPECT_NE(logger->transform().position(), placed);
    Frames(2);
    EXPECT_NEAR(logger->transform().position().x, placed.x, 1e-5f) << "its container moved";
    EXPECT_NEAR(logger->transform().position().y, placed.y, 1e-5f) << "its container moved";
    const Vector3 before = MapFigureAnchor::GetUnitPosToUIPos(placed);
    engine::GameObject* forest = map->mapObjects[0].get();
    const Vector3 rest = forest->transform().localPosition();
    forest->transform().SetLocalPosition({rest.x, rest.y - 300, 0});
    Frames(1);
    const Vector3 after = MapFigureAnchor::GetUnitPosToUIPos(logger->transform().position());
    EXPECT_NEAR(after.x, before.x, 0.01f);
    EXPECT_NEAR(after.y, before.y - 300, 0.01f);
    forest->transform().SetLocalPosition(rest);
    container->transform().SetLocalPosition(containerAt);
    engine::Destroy(mover);
}

// Between its walks (its pause at the object, shown, then at the base, hidden) the worker keeps its place on
// the scrolling map like a standing NPC: it follows the scroll, is put back after another hand moves it, and
// hides and shows with the visible box.
TEST_F(MapObjectsTest, AWorkerPausingBetweenWalksFollowsTheMapAndIsPutBack) {
    using engine::Vector3;
    map->boundary = engine::Bounds({0, 0, 0}, {100000, 100000, 0});
    Item(T::LumberBox).stackAmount = 4;
    ToQueueFrame();
    ASSERT_TRUE(Until([&] { return worker->GetWorkerState() == eWorkerState::Working; }, 60));
    ASSERT_FALSE(worker->startedMove);
    Frames(2);
    engine::GameObject* forest = map->mapObjects[0].get();
    const Vector3 rest = forest->transform().localPosition();
    const Vector3 before = MapFigureAnchor::GetUnitPosToUIPos(worker->transform().position());
    forest->transform().SetLocalPosition({rest.x, rest.y - 300, 0});
    Frames(1);
    const Vector3 after = MapFigureAnchor::GetUnitPosToUIPos(worker->transform().position());
    EXPECT_NEAR(after.x, before.x, 0.01f);
    EXPECT_NEAR(after.y, before.y - 300, 0.01f);
    const Vector3 placed = worker->transform().position();
    worker->transform().SetPosition(placed + Vector3{0.5f, 0.5f, 0});
    Frames(1);
    EXPECT_EQ(worker->transform().position(), placed);
    map->boundary = engine::Bounds({after.x, after.y + 200, 0}, {100, 100, 0});
    Frames(1);
    EXPECT_FALSE(worker->model->activeSelf());
    map->boundary = engine::Bounds({0, 0, 0}, {100000, 100000, 0});
    Frames(1);
    EXPECT_TRUE(worker->model->activeSelf());
    EXPECT_FALSE(worker->startedMove) << "the pause is a second";

    // Hidden at the base after the walk back: it still follows the scroll.
    ASSERT_TRUE(Until([&] { return worker->hide; }, 60));
    ASSERT_FALSE(worker->startedMove);
    Frames(1);
    const Vector3 atBase = MapFigureAnchor::GetUnitPosToUIPos(worker->transform().position());
    forest->transform().SetLocalPosition(rest);
    Frames(1);
    const Vector3 back = MapFigureAnchor::GetUnitPosToUIPos(worker->transform().position());
    EXPECT_NEAR(back.x, atBase.x, 0.01f);
    EXPECT_NEAR(back.y, atBase.y + 300, 0.01f);
    EXPECT_FALSE(worker->model->activeSelf());
}

TEST_F(MapObjectsTest, EachNPCsTouchOpensItsWindowAndNothingWhileOneIsOpen) {
    GameUI::RegisterTemplates();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    struct Case {
        eNPCID npc;
        eMessageBoxType window;
    };
    const Case cases[] = {{eNPCID::Logger, eMessageBoxType::WorldMapNPCUpgrade},
                          {eNPCID::Gardener, eMessageBoxType::WorldMapNPCUpgrade},
                          {eNPCID::Alchemist, eMessageBoxType::AlchemistCamp},
                          {eNPCID::Smith, eMessageBoxType::Smithy},
                          {eNPCID::Merchant, eMessageBoxType::SpecialMarket},
                          {eNPCID::Worker, eMessageBoxType::None}};
    for (const Case& c : cases) {
        WorldMapNPC* npc = nullptr;
        for (const auto& ref : map->npcList)
            if (ref->GetNPCID() == c.npc) npc = ref.get();
        ASSERT_NE(npc, nullptr);
        npc->DoTouch();
        EXPECT_EQ(stack->GetCurrentMessageBoxType(), c.window) << static_cast<int>(c.npc);
        if (c.window == eMessageBoxType::None) continue;
        npc->DoTouch();  // a window is open: ignored
        EXPECT_EQ(stack->messageBoxStack.size(), 1u);
        stack->CloseMessageBox();
        ASSERT_FALSE(stack->IsActiveMessageBox());
    }
}

TEST_F(MapObjectsTest, APressOnAnNPCThatTheMapDragInterruptsOpensNothing) {
    GameUI::RegisterTemplates();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    WorldMapNPC* logger = nullptr;
    for (const auto& ref : map->npcList)
        if (ref->GetNPCID() == eNPCID::Logger) logger = ref.get();
    ASSERT_NE(logger, nullptr);
    const engine::Vector3 screen = map->unitCamera->WorldToScreenPoint(logger->transform().position());
    engine::Input::InjectPointerDown({screen.x, screen.y});
    engine::Engine::Step();
    EXPECT_TRUE(logger->down);
    for (const auto& listener : std::vector(WorldMap::mapMoveEvent)) listener();
    engine::Input::InjectPointerUp({screen.x, screen.y});
    engine::Engine::Step();
    EXPECT_FALSE(stack->IsActiveMessageBox());
    // Pressed and released on it: the upgrade window.
    engine::Input::InjectPointerDown({screen.x, screen.y});
    engine::Engine::Step();
    engine::Input::InjectPointerUp({screen.x, screen.y});
    engine::Engine::Step();
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::WorldMapNPCUpgrade));
}

TEST_F(MapObjectsTest, TouchingTheWorkerBaseOpensTheStorageAndTheLumberBoxTellsOnlyWithoutAWindow) {
    GameUI::RegisterTemplates();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    stack->Show(nullptr, eMessageBoxType::WorldMapNPCUpgrade, user->worldMapNPCData.GetNPC(eNPCID::Logger));
    Item(T::LumberBox).button->OnClick();
    EXPECT_EQ(stack->messageBoxStack.size(), 1u);
    stack->CloseMessageBox();
    Item(T::LumberBox).button->OnClick();
    EXPECT_TRUE(stack->IsShowMessageBox(eMessageBoxType::SimpleOK));
    stack->CloseMessageBox();

    WorldMapUI* bar = WorldMapUI::Create(engine::GameObject::Create("UI Root"));
    Item(T::WorkerBase).button->OnClick();
    EXPECT_TRUE(bar->IsShow(eWorldMapMenu::Storage));
    EXPECT_FALSE(map->worldMapTitleContainer->activeSelf());
}

}  // namespace
