#include "worldmapmodes/WorldMapUnit.h"

#include "battle/GameManager.h"
#include "codec/Enum.h"
#include "core/SoundManager.h"
#include "engine/Input.h"
#include "engine/SpriteAnimator.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "net/Reachability.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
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
    engine::Ref<WorldMapUnit> self = this;
    WorldMap::mapMoveEvent.emplace_back([self] {
        if (WorldMapUnit* live = self.get()) live->down = false;
    });
    const WorldMap* map = MapFigureAnchor::Map();
    RemainProgressItem* marker = RemainProgressItem::Create(map ? map->worldMapObjectContainer.get() : nullptr);
    marker->Init(this);
    remainProgressItem = marker;
    UpdateQuest();
    inited = true;
}

void WorldMapUnit::UpdateQuest() {
    if (engine::GameObject* quest = questObject.get()) quest->SetActive(dungeonInfo && dungeonInfo->CanEnter());
}

void WorldMapUnit::Update() {
    const bool pressed = engine::Input::GetMouseButtonDown(0), released = engine::Input::GetMouseButtonUp(0);
    const bool questFrame = engine::Time::frameCount() % 60 == 0;
    if (!pressed && !released && !questFrame) return;  // the rest of the test is asked only when needed
    const engine::GameObject* m = model.get();
    if (!GameManager::IsInited() || !inited || GameManager::Instance()->IsPause() || !m || !m->activeSelf() ||
        MessageBoxManager::Instance()->IsActiveMessageBox() || !WorldMap::IsShow())
        return;
    const engine::Bounds touchArea(transform().position() + boxCollider.center, boxCollider.size);
    const engine::Vector3 at = MapFigureAnchor::ScreenToUnitPos(engine::Input::mousePosition());
    if (pressed && touchArea.Contains(at)) down = true;
    if (down && released) {
        if (touchArea.Contains(at)) DoTouch();
        down = false;
    }
    if (questFrame) UpdateQuest();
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

void WorldMapUnit::LateUpdate() {
    if (!inited) return;
    transform().SetPosition(anchor.Follow());
    UpdateVisible();
}

void WorldMapUnit::UpdateVisible() {
    if (engine::GameObject* m = model.get()) m->SetActive(MapFigureAnchor::IsInsideMap(transform().position()));
}

void WorldMapUnit::OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject*) {
    if (messageBoxType != eMessageBoxType::WorldMapDungeon || result != eMessageBoxResult::Confirm) return;
    // The driver takes a copy of the battle's data: the figure stays a scene object of the map.
    GameManager::Instance()->StartWorldMapDungeon(std::make_shared<WorldMapDungeonBattle>(*this));
}
