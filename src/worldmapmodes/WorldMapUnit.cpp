#include "worldmapmodes/WorldMapUnit.h"

#include <cmath>

#include "battle/GameManager.h"
#include "codec/Enum.h"
#include "core/SoundManager.h"
#include "engine/SpriteAnimator.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "net/Reachability.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "widgets/Button.h"
#include "widgets/Sprite.h"
#include "widgets/TouchBox.h"
#include "worldmap/MapFigureAnchor.h"
#include "worldmap/WorldMap.h"
#include "worldmapmodes/RemainProgressItem.h"

std::string WorldMapDungeonBattle::GetTeamMemberNickname() const {
    std::string names;
    for (const auto& user : startBattleFriendUserDataList) {
        if (!user) continue;
        if (!names.empty()) names += ',';
        names += user->GetNickName();
    }
    return names;
}

WorldMapUnit* WorldMapUnit::Create(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("WorldMapUnit", parent);
    auto* unit = go->AddComponent<WorldMapUnit>();
    engine::GameObject* model = engine::GameObject::Create("Model", go);
    unit->model = model;
    unit->unitSprite = model->AddComponent<engine::SpriteRenderer>();
    unit->animator = model->AddComponent<engine::SpriteAnimator>();
    engine::GameObject* quest = engine::GameObject::Create("Quest", model);
    quest->SetActive(false);
    unit->questObject = quest;
    return unit;
}

void WorldMapUnit::Init(std::shared_ptr<WorldMapDungeonInfo> info) {
    dungeonInfo = std::move(info);
    if (!dungeonInfo) return;
    gameObject()->SetName(std::to_string(dungeonInfo->level));
    transform().SetLocalScale({1.2f, 1.2f, 1});
    if (engine::SpriteAnimator* a = animator.get()) a->Play(std::string(codec::EnumName(dungeonInfo->representationUnit)) + "Idle");
    if (engine::SpriteRenderer* sprite = unitSprite.get()) sprite->flipX = MapFigureAnchor::GetInterfaceX(transform().position()) > MIRROR_X;
    anchor.Init(transform().position());
    const WorldMap* map = MapFigureAnchor::Map();
    engine::GameObject* onMap = map ? map->worldMapObjectContainer.get() : nullptr;
    if (onMap && !touchArea) {
        engine::GameObject* area = engine::GameObject::Create("DungeonMonster" + std::to_string(dungeonInfo->level), onMap);
        area->transform().SetLocalScale({1, 1, 1});
        area->AddComponent<widgets::Sprite>();  // drawn by the figure: it gives the box its size only
        area->AddComponent<widgets::TouchBox>();
        engine::Ref<WorldMapUnit> self = this;
        area->AddComponent<widgets::Button>()->onClick.push_back([self] {
            if (WorldMapUnit* live = self.get()) live->OnClick_Touch();
        });
        touchArea = area;
    }
    PlaceTouchArea();
    RemainProgressItem* marker = RemainProgressItem::Create(onMap);
    marker->Init(this);
    remainProgressItem = marker;
    UpdateQuest();
    inited = true;
}

void WorldMapUnit::UpdateQuest() {
    if (engine::GameObject* quest = questObject.get()) quest->SetActive(dungeonInfo && dungeonInfo->CanEnter());
}

// Whether the figure may be touched now.
bool WorldMapUnit::Touchable() const {
    const engine::GameObject* m = model.get();
    return GameManager::IsInited() && inited && !GameManager::Instance()->IsPause() && m && m->activeSelf() &&
           !MessageBoxManager::Instance()->IsActiveMessageBox() && WorldMap::IsShow();
}

WorldMapUnit::WorldMapUnit() {
    SetCallbackIdle(engine::eBehaviourCallback::Update, true);
    FrameStartWake<WorldMapUnit>::Enlist(this);
}

bool WorldMapUnit::UpdateDue() { return engine::Time::frameCount() % 60 == 0; }

void WorldMapUnit::Update() {
    SetCallbackIdle(engine::eBehaviourCallback::Update, true);  // until the next sixtieth frame
    if (UpdateDue() && Touchable()) UpdateQuest();
}

void WorldMapUnit::OnClick_Touch() {
    if (Touchable()) DoTouch();
}

void WorldMapUnit::DoTouch() {
    MessageBoxManager* stack = MessageBoxManager::Instance();
    if (!GameManager::IsInited() || stack->IsActiveMessageBox() || stack->IsShowMessageBox(eMessageBoxType::WorldMapDungeon) ||
        WorldMap::currentMapMode != eWorldMapMode::Forest)
        return;
    SoundManager::PlayButtonClick();
    if (net::Reachability::IsReachable())
        stack->Show(this, eMessageBoxType::WorldMapDungeon, this);
    else
        Toast::Show(eToastType::NormalMessage, eToastMessage::NeedToConnect, 2.3f);
}

inline bool WorldMapUnit::LeftAsPlacedWhileQuiet() const {
    const Placement& p = placed_;
    if (p.anchoring != anchor.anchoring()) return false;
    if (p.model && p.model->activeSelf() != p.inside) return false;
    if (p.area && (p.area->activeSelf() != p.inside || p.areaSprite->width() != p.width || p.areaSprite->height() != p.height))
        return false;
    return figurebits::SceneKept(p.scene);
}

void WorldMapUnit::LateUpdate() {
    if (!inited) return;
    // The same readings give the same places: while the map and its cameras stand still, nothing moves. The
    // short check is asked here, the rest out of line (most frames end here).
    if ((figurebits::Kept(placed_.quiet) && LeftAsPlacedWhileQuiet()) || LeftAsPlaced()) return;
    Follow();
}

[[gnu::noinline]] void WorldMapUnit::Follow() {
    // What the follow reads, before it: a change that comes while it works is followed next frame.
    const engine::GameObject* go = gameObject();
    const uint64_t scene = figurebits::SceneSerial(), anchoring = anchor.anchoring(), parent = figurebits::ParentFrame(*go);
    const figurebits::Box box(boxCollider);
    engine::GameObject* m = model.get();
    engine::GameObject* area = touchArea.get();
    const uint64_t areaParent = area ? figurebits::ParentFrame(*area) : 0;
    const widgets::Sprite* areaSprite = area ? AreaSprite(*area) : nullptr;
    go->transform().Watch();  // the frames the standing check compares (figurebits::Quiet())
    if (area) area->transform().Watch();

    transform().SetPosition(anchor.Follow());
    UpdateVisible();
    PlaceTouchArea();

    // What it left. Its own frame names its parent's only while the parent stood through the work, and the same
    // for the area.
    Placement& p = placed_;
    p = {scene, anchoring, go->transform().currentFrameVersion(), 0, m, area, areaSprite, box};
    p.inside = m ? m->activeSelf() : area && area->activeSelf();
    widgets::Sprite* sprite = area ? area->GetComponent<widgets::Sprite>() : nullptr;
    if (area) {
        p.areaFrame = area->transform().currentFrameVersion();
        if (sprite) {
            p.width = sprite->width();
            p.height = sprite->height();
        }
    }
    placedSprite_ = sprite;
    p.valid = figurebits::ParentFrame(*go) == parent && (!area || figurebits::ParentFrame(*area) == areaParent);
}

const widgets::Sprite* WorldMapUnit::AreaSprite(const engine::GameObject& area) const {
    const widgets::Sprite* sprite = placedSprite_.get();
    return sprite && sprite->gameObject() == &area ? sprite : area.GetComponent<widgets::Sprite>();
}

[[gnu::noinline]] bool WorldMapUnit::LeftAsPlaced() {
    // An area without a sprite might be given one that the follow would size, and that moves no counter.
    return figurebits::Recheck(placed_, [this] { return LeftAsPlacedByAll(); }, !placed_.area || placed_.areaSprite);
}

bool WorldMapUnit::HandlesAsPlaced() const {
    const Placement& p = placed_;
    if (!(figurebits::Box(boxCollider) == p.box) || model.get() != p.model) return false;
    const engine::GameObject* area = touchArea.get();
    return area == p.area && (!area || AreaSprite(*area) == p.areaSprite);
}

bool WorldMapUnit::LeftAsPlacedByAll() const {
    const Placement& p = placed_;
    // A frame version held means no hand has set the transform, or one above it, since (any setting that
    // changes a bit moves it).
    if (!p.valid || p.anchoring != anchor.anchoring() || gameObject()->transform().currentFrameVersion() != p.frame) return false;
    if (!figurebits::HandlesKept(p.handles) && !HandlesAsPlaced()) return false;
    // The handles name what they named then: the objects they resolved to are read.
    if (p.model && p.model->activeSelf() != p.inside) return false;
    if (const engine::GameObject* area = p.area) {
        if (area->activeSelf() != p.inside || area->transform().currentFrameVersion() != p.areaFrame) return false;
        if (const widgets::Sprite* sprite = p.areaSprite; sprite && (sprite->width() != p.width || sprite->height() != p.height))
            return false;
    }
    return p.scene == figurebits::SceneSerial();
}

// The touch area over the figure's collider, in the view's units.
void WorldMapUnit::PlaceTouchArea() {
    if (engine::GameObject* area = touchArea.get()) {
        const engine::Vector3 middle = transform().position() + boxCollider->center;
        const engine::Vector3 half{boxCollider->size.x / 2, boxCollider->size.y / 2, 0};
        area->transform().SetPosition(MapFigureAnchor::GetUnitPosToUIPos(middle));
        const engine::Transform* view = area->transform().parent();
        const auto local = [view](engine::Vector3 unitPos) {
            const engine::Vector3 ui = MapFigureAnchor::GetUnitPosToUIPos(unitPos);
            return view ? view->InverseTransformPoint(ui) : ui;
        };
        const engine::Vector3 low = local(middle - half), high = local(middle + half);
        if (auto* sprite = area->GetComponent<widgets::Sprite>())
            sprite->SetDimensions(static_cast<int>(std::lround(high.x - low.x)), static_cast<int>(std::lround(high.y - low.y)));
    }
}

void WorldMapUnit::UpdateVisible() {
    const bool inside = MapFigureAnchor::IsInsideMap(transform().position());
    if (engine::GameObject* m = model.get()) m->SetActive(inside);
    if (engine::GameObject* area = touchArea.get()) area->SetActive(inside);
}

void WorldMapUnit::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::WorldMapDungeon || result != eMessageBoxResult::Confirm) return;
    // The driver takes a copy of the battle's data: the figure stays a scene object of the map.
    GameManager::Instance()->StartWorldMapDungeon(std::make_shared<WorldMapDungeonBattle>(*this));
}
