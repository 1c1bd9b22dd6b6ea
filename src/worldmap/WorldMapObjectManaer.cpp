/*
 * Keeps the live resource objects in a list that Init clears and AddItem fills a moment later from
 * the walk grid's object cells. FixedUpdate advances them and, on the queue frames, lets
 * CheckStackFull pass full ones into moveStack and RequestMove take one out. The request mark on
 * each object ties the two steps together. GetPos and SetEmpty find their object through
 * GetObjectItem.
 */
#include "worldmap/WorldMapObjectManaer.h"

#include "battle/GameManager.h"
#include "core/UtilScene.h"
#include "engine/Time.h"
#include "worldmap/NodeManager.h"
#include "worldmap/MapFigureAnchor.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapObjectItem.h"
#include "worldmapmodes/DungeonRemainProgressItem.h"

void WorldMapObjectManaer::Init() {
    // Set before the objects exist: until the delayed AddItem runs, FixedUpdate walks an empty
    // list and finds an empty queue.
    inited = true;
    if (!objectContainer)
        if (WorldMap* map = MapFigureAnchor::Map()) objectContainer = map->worldMapObjectContainer;
    if (engine::GameObject* container = objectContainer.get()) Util::DestroyChild(container, true);
    worldMapObjectItem.clear();
    moveStack.clear();
    Invoke("AddItem", ADD_ITEM_DELAY, [this] { AddItem(); });
}

void WorldMapObjectManaer::AddItem() {
    engine::GameObject* container = objectContainer.get();
    const std::vector<WorldMapObjectPosInfo>& cells = NodeManager::Instance()->objectPosList;
    for (size_t i = 0; i < cells.size(); ++i) {
        WorldMapObjectItem* item = WorldMapObjectItem::Create(container);
        item->transform().SetPosition(cells[i].pos);
        // The grid's first object cell is the mine wagon, the second the lumber box, and so on.
        item->Init(static_cast<eWorldMapObjectType>(i), cells[i].mapIndex, cells[i].level);
        worldMapObjectItem.emplace_back(item);
    }
    DungeonRemainProgressItem* marker = DungeonRemainProgressItem::Create(container);
    marker->Init();
    remainProgressItem = marker;
}

void WorldMapObjectManaer::FixedUpdate() {
    if (!GameManager::IsInited() || !inited) return;
    for (const auto& ref : worldMapObjectItem)
        if (WorldMapObjectItem* item = ref.get()) item->BattleUpdate();
    if (engine::Time::frameCount() % QUEUE_FRAMES != 0) return;
    // Checked before dispatching, so an object that has just become full can go out in this same
    // step if the queue was empty.
    CheckStackFull();
    RequestMove();
}

void WorldMapObjectManaer::CheckStackFull() {
    for (const auto& ref : worldMapObjectItem) {
        WorldMapObjectItem* item = ref.get();
        // The request mark keeps an object that stays full from entering the queue again; this
        // class sets it but does not clear it.
        if (!item || !item->IsMaxStack() || item->IsRequestedCollecting()) continue;
        item->SetRequestCollecting(true);
        moveStack.push_back(ref);
    }
}

void WorldMapObjectManaer::RequestMove() {
    if (moveStack.empty()) return;
    WorldMap* map = MapFigureAnchor::Map();
    if (!map || !map->GetIdleNpc(eNPCID::Worker)) return;  // waits for a later such frame
    // Copied, because pop_front ends the life of the element that front refers to. If the object
    // is gone by now, its entry is simply dropped and uses up this turn.
    const engine::Ref<WorldMapObjectItem> next = moveStack.front();
    moveStack.pop_front();
    if (WorldMapObjectItem* item = next.get()) item->RequestMove();
}

WorldMapObjectItem* WorldMapObjectManaer::GetObjectItem(eWorldMapObjectType objectType, int mapIndex) const {
    for (const auto& ref : worldMapObjectItem)
        if (WorldMapObjectItem* item = ref.get(); item && item->GetObjectType() == objectType && item->GetMapIndex() == mapIndex)
            return item;
    return nullptr;
}

engine::Vector3 WorldMapObjectManaer::GetPos(eWorldMapObjectType objectType, int mapIndex) const {
    const WorldMapObjectItem* item = GetObjectItem(objectType, mapIndex);
    return item ? item->GetPos() : engine::Vector3{};
}

void WorldMapObjectManaer::SetEmpty(eWorldMapObjectType objectType, int mapIndex) {
    if (WorldMapObjectItem* item = GetObjectItem(objectType, mapIndex)) item->SetEmpty();
}
