#pragma once
// Makes the forest map's resource objects at start-up and runs their production every fixed step: a full
// object is queued, once, and the first queued one goes to the worker as soon as it is idle, at most one
// per 60 frames.
#include <deque>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "worldmap/eWorldMapObjectType.h"

class WorldMapObjectItem;
class DungeonRemainProgressItem;

class WorldMapObjectManaer : public SingletonMono_Destroyable<WorldMapObjectManaer> {
public:
    static constexpr float ADD_ITEM_DELAY = 0.1f;
    static constexpr int QUEUE_FRAMES = 60;  // the queue and the dispatch run on these frames only

    engine::Ref<engine::GameObject> objectContainer;  // the world map's object container unless set
    bool inited = false;
    std::vector<engine::Ref<WorldMapObjectItem>> worldMapObjectItem;  // in creation order
    std::deque<engine::Ref<WorldMapObjectItem>> moveStack;          // first in, first out
    engine::Ref<DungeonRemainProgressItem> remainProgressItem;

    void Init();     // once, after the loading bar: the objects come 0.1 s later
    void AddItem();  // one object per object cell of the walk grid, in the grid's order
    void CheckStackFull();
    void RequestMove();
    WorldMapObjectItem* GetObjectItem(eWorldMapObjectType objectType, int mapIndex) const;
    // Callers must ask only for objects that exist: an unknown one gives the origin and empties nothing.
    engine::Vector3 GetPos(eWorldMapObjectType objectType, int mapIndex) const;
    void SetEmpty(eWorldMapObjectType objectType, int mapIndex);

protected:
    void FixedUpdate() override;
};
