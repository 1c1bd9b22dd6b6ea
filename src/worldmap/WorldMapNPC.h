#pragma once
// An NPC of the forest kingdom's spots, drawn by the unit camera over the map and keeping its place as the
// map scrolls. The logger, gardener and smith work at their spots, the alchemist and the merchant stand;
// a touch opens the NPC's window. The worker is hidden at its base until a full resource object sends it:
// it walks there along the walk grid, empties it, walks back and puts one material into the storage.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Bounds.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/iMessageBox.h"
#include "worldmap/FrameStartWake.h"
#include "worldmap/MapField.h"
#include "worldmap/MapFigureAnchor.h"
#include "worldmap/Node.h"
#include "worldmap/WorldMapNPCInfo.h"
#include "worldmap/eGetMoveDirection.h"
#include "worldmap/eNPCState.h"
#include "worldmap/eWorkerState.h"
#include "worldmap/eWorldMapObjectType.h"

namespace engine {
class SpriteAnimator;
class SpriteRenderer;
}  // namespace engine

class WorldMapNPC : public engine::Behaviour, public iMessageBox {
public:
    static constexpr float PAUSE_SECONDS = 1.0f;  // at the object and after unloading

    MapField<engine::Ref<engine::GameObject>> model;  // set only whole, as the standing check keeps what it names
    engine::Bounds boxCollider{{0, 0, 0}, {0.08f, 0.08f, 0}};  // the touch area, around the NPC (unit camera)
    engine::Ref<engine::SpriteRenderer> unitSprite;
    engine::Ref<engine::SpriteAnimator> animator;
    eNPCState npcState = eNPCState::Idle;
    eWorkerState workerState = eWorkerState::Empty;
    eGetMoveDirection moveDirection = eGetMoveDirection::SE;
    MapFigureAnchor anchor;
    bool inited = false;
    WorldMapNPCInfo* npcInfo = nullptr;  // a spot of the player's NPC data, which lives for the run
    bool down = false;
    bool hide = false;
    float velocity = 0.1f;  // unit-camera world units per second
    std::vector<Node> nodeList;  // the current path
    engine::Vector3 goalPos;
    bool startedMove = false;
    int moveIndex = 0;
    int mapIndex = 0;  // screen of the object being served
    bool moved = false;
    eWorldMapObjectType gettingObjectType = eWorldMapObjectType::MineWagon;
    bool mapMoved = false;

    WorldMapNPC();
    // "WorldMapNPC": the NPC with its model, sprite and animator.
    static WorldMapNPC* Create(engine::GameObject* parent);
    // A touch begins or ends only on a frame whose pointer went down or up: the NPC's Update runs on those.
    static bool UpdateDue();
    void WakeUpdate() { SetCallbackIdle(engine::eBehaviourCallback::Update, false); }

    void Init(WorldMapNPCInfo* npcInfo);
    eNPCID GetNPCID() const { return npcInfo ? npcInfo->allocatedNPC : eNPCID::None; }
    bool IsIDLE() const { return npcState == eNPCState::Idle && workerState == eWorkerState::Empty; }
    void DoMove(eWorldMapObjectType objectType, int mapIndex);  // sends the worker to that object
    void BattleLateUpdate();  // after all frame updates: follows the map, then one step of the walk
    void UpdatePos() {}
    // Whether a touch at this screen point falls on a shown worker: the workers stand above the map, so
    // such a touch is theirs and not the map object's under them.
    static bool IsWorkerAt(engine::Vector3 screenPos);
    void BattleUpdate() {}
    void WorldMap_mapMoveEvent();
    void SetHide(bool hide);
    void SetFlip(bool flip);
    void DoTouch();
    void UpdateCurPos();
    void UpdateVisible();
    void PlayAni();
    std::string GetAniName() const;
    std::string GetWorkerStateAni() const { return npcState == eNPCState::Move ? "Move" : "Idle"; }
    engine::Vector3 GetCurrentGoalPos() const;
    engine::Vector3 GetLastGoalPos() const;
    eNPCState GetNPCState() const { return npcState; }
    eWorkerState GetWorkerState() const { return workerState; }
    void Remove();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

protected:
    void Update() override;      // the touch
    void LateUpdate() override;  // follows the map until the first walk
    void OnDestroy() override;

private:
    void StartWalk(eWorldMapObjectType goalType);  // a path to that object of the served screen
    void StepMove();  // the movement step
    void SetReached();
    void DoReturn();
    void GettingMaterial();
    void SetFinishedMove();
    bool returning = false;   // the current walk heads for the worker base
    bool listening = false;
    // What the last standing follow read and left (see MapFigureAnchor.h). The NPC's own frame version names
    // its parent's frame too (a change above marks it).
    struct Placement {
        uint64_t scene = 0, anchoring = 0;
        uint64_t frame = 0;  // the figure's frame as placed
        const engine::GameObject* model = nullptr;
        bool hide = false;
        bool shown = false;
        bool valid = false;
        uint64_t quiet = 0;    // figurebits::Quiet() when last found standing (0: not kept)
        uint64_t handles = 0;  // figurebits::Handles() then
    };
    void FollowStanding();  // the follow of an NPC that does not walk, skipped while it stands as placed
    void Follow();
    bool LeftAsPlaced();                  // the whole check, and the sum kept if it passes
    bool LeftAsPlacedByAll() const;       // every reading compared
    bool LeftAsPlacedWhileQuiet() const;  // what may change while the kept figurebits::Quiet() stands
    Placement placed_;
};
