#pragma once
// One resource object of the forest map: a mine wagon, lumber box or flower box that fills by one stack
// per production time up to four and is then emptied by the worker, or the worker base that leads to the
// storage. Stacks and timers live in memory only: every run starts empty.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/iMessageBox.h"
#include "worldmap/eWorldMapObjectType.h"

namespace widgets {
class Button;
class Sprite;
}  // namespace widgets

class WorldMapObjectItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr int MAX_STACK_COUNT = 4;

    engine::Ref<widgets::Sprite> sprite;
    engine::Ref<widgets::Button> button;
    engine::Ref<engine::GameObject> full;  // on the worker base while the storage is full

    eWorldMapObjectType objectType = eWorldMapObjectType::MineWagon;
    int mapIndex = 0;  // the screen
    int level = 0;     // the object's place among the grid's object cells
    int stackAmount = 0;
    float sumTimeForStack = 0;
    bool requestedCollecting = false;  // queued for, or being served by, the worker

    // "WorldMapObjectItem": the object with its sprite, button and full marker.
    static WorldMapObjectItem* Create(engine::GameObject* parent);

    void Init(eWorldMapObjectType objectType, int mapIndex, int level);
    void BattleUpdate() { UpdateProductionItem(); }
    void UpdateProductionItem();
    void UpdateSprite();
    void SetEmpty();
    void RequestMove();
    void UpdateFull();
    void OnClick_Object();

    float GetProductTime() const;  // seconds per stack
    bool IsProductionObject() const { return objectType != eWorldMapObjectType::WorkerBase; }
    bool IsMaxStack() const { return IsProductionObject() && stackAmount == MAX_STACK_COUNT; }
    engine::Vector3 GetPos() const { return transform().position(); }
    int GetMapIndex() const { return mapIndex; }
    eWorldMapObjectType GetObjectType() const { return objectType; }
    int GetLevel() const { return level; }
    bool IsRequestedCollecting() const { return requestedCollecting; }
    void SetRequestCollecting(bool requested) { requestedCollecting = requested; }
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

protected:
    void FixedUpdate() override;  // the worker base's full marker, every 60 frames
};
