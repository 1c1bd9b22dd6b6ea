#include "worldmap/WorldMapNPC.h"

#include <algorithm>
#include <optional>
#include <string>

#include "battle/GameManager.h"
#include "core/Format.h"
#include "core/SoundManager.h"
#include "engine/Input.h"
#include "engine/SpriteAnimator.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "items/ItemData.h"
#include "player/DataManager.h"
#include "player/StorageManager.h"
#include "player/UserData.h"
#include "ui/AssetUpdateEffectManager.h"
#include "ui/MessageBoxManager.h"
#include "worldmap/AStar.h"
#include "worldmap/NodeManager.h"
#include "worldmap/MapFigureAnchor.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapObjectItem.h"
#include "worldmap/WorldMapObjectManaer.h"

namespace {

float SqrMagnitude(engine::Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

engine::Vector3 Normalized(engine::Vector3 v) {
    const float length = v.Magnitude();
    return length > 1e-5f ? v / length : engine::Vector3{};
}

float Dot(engine::Vector3 a, engine::Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A walk's path: from the node nearest `from` (unit camera) to the node before the one nearest `to` (UI
// world). No path at all reads as an empty one.
std::vector<Node> FindWalk(engine::Vector3 from, engine::Vector3 to) {
    NodeManager* grid = NodeManager::Instance();
    Node* start = grid->GetNearestNode(MapFigureAnchor::GetUnitPosToUIPos(from));
    Node* goal = grid->GetNearestNode(to);
    if (!start || !goal) return {};
    AStar search(AStar::eAStarType::BestFirstSearch, AStar::eHeuristicType::Manhatan);
    std::optional<std::vector<Node>> path = search.FindPath(start, goal);
    return path ? std::move(*path) : std::vector<Node>{};
}

}  // namespace

WorldMapNPC* WorldMapNPC::Create(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("WorldMapNPC", parent);
    auto* npc = go->AddComponent<WorldMapNPC>();
    engine::GameObject* model = engine::GameObject::Create("Model", go);
    npc->model = model;
    npc->unitSprite = model->AddComponent<engine::SpriteRenderer>();
    npc->animator = model->AddComponent<engine::SpriteAnimator>();
    return npc;
}

void WorldMapNPC::Init(WorldMapNPCInfo* info) {
    npcInfo = info;
    if (!npcInfo) return;
    gameObject()->SetName(std::to_string(npcInfo->spotIndex));
    transform().SetLocalScale({1, 1, 1});
    SetHide(npcInfo->IsEmpty());
    if (npcInfo->direction == ePosDirection::Left) SetFlip(true);
    anchor.Init(transform().position());
    if (!listening) {
        listening = true;
        engine::Ref<WorldMapNPC> self = this;
        WorldMap::mapMoveEvent.emplace_back([self] {
            if (WorldMapNPC* live = self.get()) live->WorldMap_mapMoveEvent();
        });
    }
    inited = true;
    npcState = eNPCState::Idle;
    if (npcInfo->allocatedNPC == eNPCID::Worker) SetHide(true);
}

void WorldMapNPC::SetHide(bool hidden) {
    hide = hidden;
    if (engine::GameObject* m = model.get()) m->SetActive(!hide);
    PlayAni();
}

void WorldMapNPC::SetFlip(bool flip) {
    if (engine::SpriteRenderer* sprite = unitSprite.get()) sprite->flipX = flip;
}

std::string WorldMapNPC::GetAniName() const {
    if (!npcInfo) return {};
    const std::string name = npcInfo->GetUnitAniName();
    switch (npcInfo->spotID) {
        case eNPCSpotID::Garden:
        case eNPCSpotID::Forest:
        case eNPCSpotID::Smithy: return name + "AttackSE";
        case eNPCSpotID::AlchemistWorkshop:
        case eNPCSpotID::SpecialShop: return name + "Idle";
        case eNPCSpotID::WorkerBase: {
            const std::string state = std::to_string(static_cast<int>(workerState));
            if (npcState == eNPCState::Move)
                return name + state + GetWorkerStateAni() + std::string(codec::EnumName(moveDirection));
            return name + state + GetWorkerStateAni();
        }
        default: return {};
    }
}

void WorldMapNPC::PlayAni() {
    if (engine::SpriteAnimator* a = animator.get()) a->Play(GetAniName());
}

void WorldMapNPC::WorldMap_mapMoveEvent() {
    down = false;
    if (startedMove) mapMoved = true;
}

// ---- following the map

void WorldMapNPC::UpdateCurPos() {
    transform().SetPosition(anchor.Follow());
    UpdateVisible();
}

void WorldMapNPC::UpdateVisible() {
    if (hide) return;
    if (engine::GameObject* m = model.get()) m->SetActive(MapFigureAnchor::IsInsideMap(transform().position()));
}

inline bool WorldMapNPC::LeftAsPlacedWhileQuiet() const {
    const Placement& p = placed_;
    if (p.anchoring != anchor.anchoring() || p.hide != hide || (!hide && p.model && p.model->activeSelf() != p.shown)) return false;
    // Its own frame is compared here, not watched: a walking NPC moves on every frame, and a watched one would
    // send every figure to the whole check.
    if (gameObject()->transform().currentFrameVersion() != p.frame) return false;
    return figurebits::SceneKept(p.scene);
}

inline void WorldMapNPC::FollowStanding() {
    // The same readings give the same place: while the map and its cameras stand still, nothing moves. The
    // short check is asked here, the rest out of line (most frames end here).
    if ((figurebits::Kept(placed_.quiet) && LeftAsPlacedWhileQuiet()) || LeftAsPlaced()) return;
    Follow();
}

[[gnu::noinline]] void WorldMapNPC::Follow() {
    // What the follow reads, before it: a change that comes while it works is followed next frame.
    const engine::GameObject* go = gameObject();
    const uint64_t scene = figurebits::SceneSerial(), anchoring = anchor.anchoring(), parent = figurebits::ParentFrame(*go);
    const engine::GameObject* m = model.get();
    const bool hidden = hide;
    UpdateCurPos();
    placed_ = {scene, anchoring, go->transform().currentFrameVersion(), m, hidden};
    placed_.shown = m && m->activeSelf();
    // Its own frame names its parent's only while the parent stood through the work.
    placed_.valid = figurebits::ParentFrame(*go) == parent;
}

void WorldMapNPC::LateUpdate() {
    if (!inited || moved) return;
    FollowStanding();
}

[[gnu::noinline]] bool WorldMapNPC::LeftAsPlaced() {
    return figurebits::Recheck(placed_, [this] { return LeftAsPlacedByAll(); });
}

bool WorldMapNPC::LeftAsPlacedByAll() const {
    const Placement& p = placed_;
    // A frame version held means no hand has set the transform, or one above it, since.
    if (!p.valid || p.anchoring != anchor.anchoring() || p.hide != hide || gameObject()->transform().currentFrameVersion() != p.frame)
        return false;
    // While the handles are kept the model is the one placed.
    const engine::GameObject* m = figurebits::HandlesKept(p.handles) ? p.model : model.get();
    // A hidden worker's model is left as others set it.
    if (m != p.model || (!hide && m && m->activeSelf() != p.shown)) return false;
    return p.scene == figurebits::SceneSerial();
}

void WorldMapNPC::BattleLateUpdate() {
    if (!moved) return;
    // Between walks (at the object, or hidden at the base) the step has nothing to do, and the follow is a
    // standing one's.
    if (!startedMove) return FollowStanding();
    placed_ = {};
    UpdateCurPos();
    StepMove();
}

// ---- the touch

WorldMapNPC::WorldMapNPC() {
    SetCallbackIdle(engine::eBehaviourCallback::Update, true);
    // The pointer's frame is taken at the frame's start: that hook goes first.
    engine::Input::EnsureHooked();
    FrameStartWake<WorldMapNPC>::Enlist(this);
}

bool WorldMapNPC::UpdateDue() { return engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonUp(0); }

void WorldMapNPC::Update() {
    SetCallbackIdle(engine::eBehaviourCallback::Update, true);  // until the next frame the pointer goes down or up
    const bool pressed = engine::Input::GetMouseButtonDown(0), released = engine::Input::GetMouseButtonUp(0);
    if (!pressed && !released) return;  // the rest of the test is asked only when a touch may begin or end
    const engine::GameObject* m = model.get();
    if (!GameManager::IsInited() || !inited || GameManager::Instance()->IsPause() || !m || !m->activeSelf() ||
        MessageBoxManager::Instance()->IsActiveMessageBox() || !WorldMap::IsShow())
        return;
    const engine::Bounds touchArea(transform().position() + boxCollider.center, boxCollider.size);
    const engine::Vector3 at = MapFigureAnchor::ScreenToUnitPos(engine::Input::mousePosition());
    if (pressed && touchArea.Contains(at)) down = true;
    if (released) {
        if (down && touchArea.Contains(at)) DoTouch();
        down = false;
    }
}

bool WorldMapNPC::IsWorkerAt(engine::Vector3 screenPos) {
    const WorldMap* map = WorldMap::Live();
    if (!map) return false;
    const engine::Vector3 at = MapFigureAnchor::ScreenToUnitPos(screenPos);
    for (const auto& ref : map->npcList) {
        const WorldMapNPC* npc = ref.get();
        const engine::GameObject* m = npc ? npc->model.get() : nullptr;
        if (!npc || !npc->inited || !m || !m->activeInHierarchy()) continue;
        if (engine::Bounds(npc->transform().position() + npc->boxCollider.center, npc->boxCollider.size).Contains(at)) return true;
    }
    return false;
}

void WorldMapNPC::DoTouch() {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    if (!GameManager::IsInited() || stack->IsActiveMessageBox() || !npcInfo) return;
    for (eMessageBoxType busy : {eMessageBoxType::AlchemistCamp, eMessageBoxType::WorldMapNPCUpgrade, eMessageBoxType::Smithy})
        if (stack->IsShowMessageBox(busy)) return;
    SoundManager::PlayButtonClick();
    UserData* user = DataManager::Instance()->userData.get();
    switch (npcInfo->allocatedNPC) {
        case eNPCID::Logger:
        case eNPCID::Gardener:
            if (user) stack->Show(this, eMessageBoxType::WorldMapNPCUpgrade, user->worldMapNPCData.GetNPC(npcInfo->allocatedNPC));
            break;
        case eNPCID::Alchemist: stack->Show(this, eMessageBoxType::AlchemistCamp); break;
        case eNPCID::Smith: stack->Show(this, eMessageBoxType::Smithy); break;
        case eNPCID::Merchant: stack->Show(this, eMessageBoxType::SpecialMarket); break;
        default: break;
    }
}

// ---- the worker's cycle

void WorldMapNPC::StartWalk(eWorldMapObjectType goalType) {
    npcState = eNPCState::Move;
    const WorldMapObjectManaer* objects = WorldMapObjectManaer::Instance();
    nodeList = FindWalk(transform().position(), objects->GetPos(goalType, mapIndex));
    startedMove = true;
    moveIndex = 0;
    moved = true;
    SetHide(false);  // shown, with the walking clip
}

void WorldMapNPC::DoMove(eWorldMapObjectType objectType, int screen) {
    gettingObjectType = objectType;
    mapIndex = screen;
    returning = false;
    StartWalk(objectType);
}

void WorldMapNPC::DoReturn() {
    returning = true;
    StartWalk(eWorldMapObjectType::WorkerBase);
}

engine::Vector3 WorldMapNPC::GetCurrentGoalPos() const {
    const int count = static_cast<int>(nodeList.size());
    if (moveIndex >= 0 && moveIndex < count)
        return MapFigureAnchor::GetUIPosToUnitPos(nodeList[static_cast<size_t>(std::clamp(moveIndex, 0, count - 1))].GetWorldPos());
    return goalPos;
}

engine::Vector3 WorldMapNPC::GetLastGoalPos() const {
    const int count = static_cast<int>(nodeList.size());
    if (moveIndex >= 0 && moveIndex < count) return MapFigureAnchor::GetUIPosToUnitPos(nodeList.back().GetWorldPos());
    return goalPos;
}

void WorldMapNPC::StepMove() {
    if (!startedMove) return;
    if (nodeList.empty()) {
        // An empty way out turns the worker to the base; an empty way back means it is there already, so
        // it is not searched for again every frame.
        if (returning)
            SetReached();
        else
            DoReturn();
        return;
    }
    const engine::Vector3 target = GetCurrentGoalPos();
    goalPos = target;
    const engine::Vector3 at = transform().position();
    if (SqrMagnitude(target - at) >= 1e-10f) {
        const engine::Vector3 d = Normalized(target - at);
        const engine::Vector3 candidate = at + d * velocity * engine::Time::deltaTime();
        const engine::Vector3 d2 = Normalized(target - candidate);
        if (Dot(d, d2) < -0.9f) {
            transform().SetPosition(target);  // the step would pass the point
        } else {
            transform().SetPosition(candidate);
            SetFlip(target.x < at.x);
            anchor.Renew(candidate);
            return;
        }
    }
    ++moveIndex;
    if (moveIndex == static_cast<int>(nodeList.size())) SetReached();
}

void WorldMapNPC::SetReached() {
    moveIndex = 0;
    startedMove = false;
    if (workerState == eWorkerState::Empty) {
        workerState = eWorkerState::Working;
        Invoke("DoReturn", PAUSE_SECONDS, [this] { DoReturn(); });
        WorldMapObjectManaer::Instance()->SetEmpty(gettingObjectType, mapIndex);
        npcState = eNPCState::Idle;
        PlayAni();
    } else {
        GettingMaterial();
        npcState = eNPCState::Idle;
        SetHide(true);
        Invoke("SetFinishedMove", PAUSE_SECONDS, [this] { SetFinishedMove(); });
    }
}

void WorldMapNPC::GettingMaterial() {
    const ItemData* items = ItemData::Instance();
    ItemInfo::Ptr item;
    switch (gettingObjectType) {
        case eWorldMapObjectType::MineWagon: item = items->GetRandomMine(); break;
        case eWorldMapObjectType::FlowerBox: item = items->GetRandomFlower(); break;
        case eWorldMapObjectType::LumberBox: item = items->GetRandomLumber(); break;
        default: break;
    }
    if (!item) return;
    StorageManager::Instance()->AddItem(*item, 1);
    WorldMapObjectItem* base = WorldMapObjectManaer::Instance()->GetObjectItem(eWorldMapObjectType::WorkerBase, mapIndex);
    if (base) base->UpdateFull();
    WorldMap* map = MapFigureAnchor::Map();
    if (base && map && WorldMap::currentMapMode == eWorldMapMode::Forest && WorldMap::IsShow())
        AssetUpdateEffectManager::Show(base->GetPos(), *item, 1, 0, map->effectContainer.get());
}

void WorldMapNPC::SetFinishedMove() {
    workerState = eWorkerState::Empty;
    npcState = eNPCState::Idle;
    PlayAni();
}

void WorldMapNPC::Remove() {
    listening = false;
    engine::Destroy(gameObject());
}

void WorldMapNPC::OnDestroy() { CancelInvoke(); }
