#include "worldmap/WorldMap.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/GameManager.h"
#include "core/AssetVocabulary.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "guild/WorldMapGuild.h"
#include "itemui/StorageUI.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/UIManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/SpringPosition.h"
#include "worldmap/AStar.h"
#include "worldmap/MapArmy.h"
#include "worldmap/NodeManager.h"
#include "worldmap/StageSpotBossItem.h"
#include "worldmap/MapFigureAnchor.h"
#include "worldmap/WorldMapMine.h"
#include "worldmap/WorldMapMinerData.h"
#include "worldmap/WorldMapNPC.h"
#include "worldmapmodes/WorldMapUnit.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
    if (engine::GameObject* go = ref.get()) go->SetActive(active);
}

bool IsActive(const engine::Ref<engine::GameObject>& ref) {
    const engine::GameObject* go = ref.get();
    return go && go->activeSelf();
}

void EnableButton(const engine::Ref<widgets::Button>& ref, bool enabled) {
    if (widgets::Button* button = ref.get()) button->SetIsEnabled(enabled);
}

int ForestCleared() {
    const UserData* user = DataManager::Instance()->userData.get();
    return user ? user->GetClearedRealMaxStageLevel(eStageMode::Forest) : 0;
}

// The scene's controller when one exists; the static operations do not make one on a mere query.
WorldMap* Live() { return engine::FindObjectOfType<WorldMap>(); }

}  // namespace

// ---- what the landed callers use

void WorldMap::Init() {
    WorldMap* map = Instance();
    map->UpdatePanelSize();
    map->SetWorldMapMode(eWorldMapMode::Forest);
    if (!map->subscribed) {
        map->subscribed = true;
        engine::Ref<WorldMap> weak = map;
        DeviceManager::wipeEvent.emplace_back([weak](eSwipeDirection direction) {
            if (WorldMap* live = weak.get()) live->OnSwipe(direction);
        });
    }
    NodeManager::Instance()->Init(MAP_WIDTH, MAP_HEIGHT, FOREST_MAP_COUNT, pivot.get());
}

void WorldMap::SetShow(bool show) {
    WorldMap* map = Instance();
    SetActive(map->main, show);
    if (show) {
        map->UpdatePanelSize();
        SetActive(map->worldMapContainer, true);
        UIManager::Instance()->SetUICameraEventMask(eLayerType::WorldMapUI);
        map->SetWorldMapMode(currentMapMode);
    } else {
        SetActive(map->worldMapContainer, false);
        SetActive(map->worldMapMineContainer, false);
        SetActive(map->worldMapGuildContainer, false);
        UIManager::Instance()->SetUICameraEventMask(eLayerType::UI);
    }
}

bool WorldMap::IsShow() {
    const WorldMap* map = Live();
    return map && IsActive(map->main) && IsActive(map->worldMapContainer);
}

void WorldMap::MoveToMyArmy() {
    WorldMap* map = Live();
    if (!map || currentMapMode != eWorldMapMode::Forest) return;
    engine::GameObject* forest = map->mapObjects[0].get();
    if (!forest || !map->myArmy) return;
    if (widgets::SpringPosition* spring = map->springs[0].get()) spring->SetEnabled(false);
    const engine::Vector3 at = forest->transform().localPosition();
    forest->transform().SetLocalPosition({at.x, map->GetMyArmyMapY(), at.z});
    map->UpdateMapOffset();
}

void WorldMap::EnterGuild(int showTab) {
    WorldMap* map = Live();
    if (!map || !IsActive(map->worldMapContainer) || !map->CanNavigate()) return;
    if (currentMapMode == eWorldMapMode::Island) return;
    SoundManager::PlayButtonClick();
    SetActive(map->worldMapContainer, false);
    SetActive(map->worldMapMineContainer, false);
    SetActive(map->worldMapGuildContainer, true);
    WorldMapGuild::Show(showTab);
}

// ---- modes and screens

int WorldMap::GetMapCount(eWorldMapMode mode) {
    switch (mode) {
        case eWorldMapMode::Forest: return FOREST_MAP_COUNT;
        case eWorldMapMode::IceKingdom: return ICE_KINGDOM_MAP_COUNT;
        case eWorldMapMode::Hellfire: return HELLFIRE_MAP_COUNT;
        default: return 0;
    }
}

float WorldMap::GetMinYPos(eWorldMapMode mode) {
    // The island is one picture of its own height, not a stack of screens.
    if (mode == eWorldMapMode::Island) return -864.2f;
    return static_cast<float>(ORG_MAP_HEIGHT - 600 * GetMapCount(mode));
}

float WorldMap::GetDragMapY(float startMapY, float scaleY, float worldTravelY, float minY, float maxY) {
    return std::clamp(startMapY + scaleY * worldTravelY * 1.8f, minY, maxY);
}

bool WorldMap::IsMapMoveDrag(engine::Vector3 screenTravel) {
    return screenTravel.x * screenTravel.x + screenTravel.y * screenTravel.y + screenTravel.z * screenTravel.z > 500.0f;
}

void WorldMap::SetWorldMapMode(eWorldMapMode mode) {
    SetActive(worldMapTitleContainer, true);
    SetFinishDrag();
    currentMapMode = mode;
    for (auto& object : mapObjects) SetActive(object, false);
    EnableButton(prevButton, false);
    EnableButton(nextButton, false);
    minYPos = GetMinYPos(mode);
    std::string titleText;
    switch (mode) {
        case eWorldMapMode::Forest:
            titleText = Util::GetStageModeTitle(eStageMode::Forest);
            EnableButton(nextButton, true);
            break;
        case eWorldMapMode::Island:
            titleText = Locale::Text("자원섬");
            EnableButton(nextButton, true);
            EnableButton(prevButton, true);
            break;
        case eWorldMapMode::IceKingdom:
            titleText = Util::GetStageModeTitle(eStageMode::IceKingdom);
            EnableButton(prevButton, true);
            // Hellfire is not reached this way in the later server groups.
            EnableButton(nextButton, DataManager::GetServerGroup() <= 4);
            break;
        case eWorldMapMode::Hellfire:
            titleText = Util::GetStageModeTitle(eStageMode::Hellfire);
            EnableButton(prevButton, true);
            break;
    }
    if (widgets::Label* label = title.get()) label->SetText(titleText);
    SetActive(mapObjects[static_cast<int>(mode)], true);
}

void WorldMap::UpdatePanelSize() {
    maxYPos = -static_cast<float>(UIManager::Instance()->GetFrameDiffHeight());
    for (size_t i = 0; i < mapObjects.size(); ++i) {
        engine::GameObject* object = mapObjects[i].get();
        if (!object) continue;
        object->transform().SetLocalPosition({0, maxYPos, 0});
        // The forest's spring keeps its own target: the glide to the army sets it.
        if (i != 0)
            if (widgets::SpringPosition* spring = springs[i].get()) spring->target = {0, maxYPos, 0};
    }
    if (engine::GameObject* forest = mapObjects[0].get()) mapOrgPosY = forest->transform().position().y;
    mapOffsetY = 0;
}

void WorldMap::SetShowWorldMapTitle(bool show) { SetActive(worldMapTitleContainer, show); }

void WorldMap::SetLockWorldMapScroll() {
    lockScrollMap = true;
    sumTimeForLockScrollMap = 0;
}

engine::GameObject* WorldMap::GetMapObject() const {
    const int i = static_cast<int>(currentMapMode);
    return i >= 0 && i < 4 ? mapObjects[i].get() : nullptr;
}

widgets::SpringPosition* WorldMap::GetSpringPanel() const {
    const int i = static_cast<int>(currentMapMode);
    return i >= 0 && i < 4 ? springs[i].get() : nullptr;
}

void WorldMap::UpdateMapOffset() {
    if (engine::GameObject* forest = mapObjects[0].get()) mapOffsetY = forest->transform().position().y - mapOrgPosY;
}

// ---- the stage road and the own army

std::vector<std::pair<int, int>> WorldMap::GetBossSpots(int screen, int nodeCount) {
    std::vector<std::pair<int, int>> spots;
    if (nodeCount <= 0) return spots;
    for (int k = 0; k < MapArmy::STAGE_PER_MAP; k += 50) {
        const int stage = MapArmy::STAGE_PER_MAP * screen + k;
        if (stage < 1 || stage % 500 != 0) continue;
        const float share = static_cast<float>(k) / static_cast<float>(MapArmy::STAGE_PER_MAP);
        const int node = static_cast<int>(std::ceil(share * static_cast<float>(nodeCount)));
        spots.emplace_back(stage, std::min(node, nodeCount - 1));
    }
    return spots;
}

const std::vector<Node>* WorldMap::GetNodeList(int mapIndex) const {
    if (mapIndex < 0 || mapIndex >= FOREST_MAP_COUNT) return nullptr;
    const std::vector<Node>& road = nodeList[static_cast<size_t>(mapIndex)];
    return road.empty() ? nullptr : &road;
}

void WorldMap::InitObject() {
    InitStageSpot();
    InitStageUnit();
    InitStageNPC();
}

void WorldMap::InitStageUnit() {
    for (auto& ref : enemyList)
        if (WorldMapUnit* unit = ref.get()) engine::Destroy(unit->gameObject());
    enemyList.clear();
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    for (const auto& dungeon : user->worldMapDungeonData.dungeonList) {
        if (!dungeon) continue;
        WorldMapUnit* unit = WorldMapUnit::Create(enemyContainer.get());
        unit->transform().SetPosition(MapFigureAnchor::GetUIPosToUnitPos(dungeon->pos));
        unit->Init(dungeon);
        enemyList.emplace_back(unit);
    }
}

void WorldMap::InitStageNPC() {
    for (auto& ref : npcList)
        if (WorldMapNPC* npc = ref.get()) npc->Remove();
    npcList.clear();
    UserData* user = DataManager::Instance()->userData.get();
    if (!user) return;
    for (WorldMapNPCInfo& spot : user->worldMapNPCData.npcList) {
        WorldMapNPC* npc = WorldMapNPC::Create(npcContainer.get());
        npc->transform().SetPosition(MapFigureAnchor::GetUIPosToUnitPos(spot.pos));
        npc->Init(&spot);
        npcList.emplace_back(npc);
    }
}

WorldMapNPC* WorldMap::GetIdleNpc(eNPCID npcID) const {
    for (const auto& ref : npcList)
        if (WorldMapNPC* npc = ref.get(); npc && npc->GetNPCID() == npcID && npc->IsIDLE()) return npc;
    return nullptr;
}

void WorldMap::RequestMoveNPCToObject(eNPCID npcID, eWorldMapObjectType objectType, int mapIndex) {
    if (WorldMapNPC* npc = GetIdleNpc(npcID)) npc->DoMove(objectType, mapIndex);
}

void WorldMap::InitStageSpot() {
    NodeManager* grid = NodeManager::Instance();
    for (auto& spot : bossSpots)
        if (StageSpotBossItem* item = spot.get()) engine::Destroy(item->gameObject());
    bossSpots.clear();
    for (int i = 0; i < FOREST_MAP_COUNT; ++i) {
        nodeList[static_cast<size_t>(i)].clear();
        Node* start = grid->GetNearestNode(grid->GetBaseCampPos(i));
        Node* end = grid->GetNearestNode(grid->GetBaseCampPos(i + 1));
        if (!start || !end) continue;
        AStar search(AStar::eAStarType::BestFirstSearch, AStar::eHeuristicType::Manhatan);
        std::optional<std::vector<Node>> path = search.FindPath(start, end);
        if (!path || path->empty()) continue;
        nodeList[static_cast<size_t>(i)] = std::move(*path);
        const std::vector<Node>& road = nodeList[static_cast<size_t>(i)];
        for (const auto& [stage, node] : GetBossSpots(i, static_cast<int>(road.size()))) {
            engine::GameObject* go = engine::GameObject::Create("StageSpotBossItem", stageSpotContainer.get());
            go->transform().SetPosition(road[static_cast<size_t>(node)].GetWorldPos());
            StageSpotBossItem* item = go->AddComponent<StageSpotBossItem>();
            item->Init(stage);
            bossSpots.emplace_back(item);
        }
    }
}

void WorldMap::MyArmyInit() {
    if (MapArmy* army = myArmy.get()) army->Init();
}

float WorldMap::GetMyArmyMapY() const {
    const MapArmy* army = myArmy.get();
    return std::clamp(army ? -army->transform().localPosition().y : maxYPos, minYPos, maxYPos);
}

void WorldMap::UpdateMyArmyPos() {
    MapArmy* army = myArmy.get();
    if (!army) return;
    const UserData* user = DataManager::Instance()->userData.get();
    const int stage = user ? user->GetCurrentStageLevel(eStageMode::Forest) : 1;
    army->UpdatePos(0, stage, initedMyArmyPos);
    if (initedMyArmyPos) return;
    initedMyArmyPos = true;
    // The first placement brings the army into view at once.
    if (engine::GameObject* forest = mapObjects[0].get()) {
        const float minY = GetMinYPos(eWorldMapMode::Forest);
        const engine::Vector3 at = forest->transform().localPosition();
        forest->transform().SetLocalPosition({at.x, std::clamp(-army->transform().localPosition().y, minY, maxYPos), at.z});
        UpdateMapOffset();
    }
}

// ---- navigation

bool WorldMap::CanNavigate() const {
    if (!GameManager::IsInited() || MessageBoxManager::Instance()->IsActiveMessageBox()) return false;
    const StorageUI* storage = StorageUI::Instance();
    return !(storage && storage->IsShow());
}

void WorldMap::RefuseRegion(int stage) const {
    Toast::Show(eToastType::WorldMapMessage, Format::Str(Locale::Text("{0} 스테이지를 클리어해야 합니다."), stage), 0, 2.3f);
}

void WorldMap::StepToNextMap() {
    switch (currentMapMode) {
        case eWorldMapMode::Forest: SetWorldMapMode(eWorldMapMode::Island); break;
        case eWorldMapMode::Island:
            if (ForestCleared() >= ICE_KINGDOM_OPEN_STAGE)
                SetWorldMapMode(eWorldMapMode::IceKingdom);
            else
                RefuseRegion(ICE_KINGDOM_OPEN_STAGE);
            break;
        case eWorldMapMode::IceKingdom:
            if (DataManager::GetServerGroup() > 4) break;  // hellfire is not next there
            if (ForestCleared() > HELLFIRE_OPEN_STAGE - 1)
                SetWorldMapMode(eWorldMapMode::Hellfire);
            else
                RefuseRegion(HELLFIRE_OPEN_STAGE);
            break;
        case eWorldMapMode::Hellfire: break;
    }
}

void WorldMap::StepToPrevMap() {
    if (currentMapMode != eWorldMapMode::Forest)
        SetWorldMapMode(static_cast<eWorldMapMode>(static_cast<int>(currentMapMode) - 1));
}

void WorldMap::OnClick_NextMap() {
    if (!CanNavigate()) return;
    SoundManager::PlayButtonClick();
    StepToNextMap();
}

void WorldMap::OnClick_PrevMap() {
    if (!CanNavigate()) return;
    SoundManager::PlayButtonClick();
    StepToPrevMap();
}

void WorldMap::OnSwipe(eSwipeDirection direction) {
    if (!IsShow() || MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    // Right: the finger moved toward the left, bringing the next map in.
    if (direction == eSwipeDirection::Right) StepToNextMap();
    if (direction == eSwipeDirection::Left) StepToPrevMap();
}

void WorldMap::OnClick_WorldMapScroll() {
    if (!IsActive(worldMapContainer) || !CanNavigate()) return;
    SoundManager::PlayButtonClick();
    MessageBoxManager::Instance()->Show(this, eMessageBoxType::WorldMapScroll);
}

void WorldMap::OnClick_EnterMine1() {
    if (!IsActive(worldMapContainer) || !CanNavigate() || currentMapMode != eWorldMapMode::Forest) return;
    SoundManager::PlayButtonClick();
    const int need = WorldMapMinerData::GetNeedLevelToEnter(1);
    if (ForestCleared() < need) {
        MessageBoxManager::Instance()->Show(this, eMessageBoxType::SimpleOK,
                                            Format::Str(Locale::Text("{0} 스테이지를 클리어해야\r\n광산 입장이 가능합니다."), need));
        return;
    }
    if (WorldMapMine* mine = worldMapMine.get()) mine->Show(1);
    SetActive(worldMapContainer, false);
    SetActive(worldMapMineContainer, true);
}

void WorldMap::OnClick_ReturnWorldMap() {
    if (!CanNavigate()) return;
    ReturnWorldMap();
}

void WorldMap::ReturnWorldMap() {
    SetActive(worldMapContainer, true);
    SetActive(worldMapMineContainer, false);
    SetActive(worldMapGuildContainer, false);
    WorldMapGuild::Hide();
}

// ---- frame step

void WorldMap::Update() {
    if (!GameManager::IsInited() || MessageBoxManager::Instance()->IsActiveMessageBox()) return;
    if (!IsActive(main)) return;
    if (lockScrollMap) {
        SetFinishDrag();
        if (sumTimeForLockScrollMap < LOCK_SCROLL_TIME) {
            sumTimeForLockScrollMap += engine::Time::deltaTime();
        } else {
            lockScrollMap = false;
            sumTimeForLockScrollMap = 0;
        }
        return;
    }
    engine::GameObject* map = GetMapObject();
    const engine::Camera* camera = uiCamera.get();
    auto toWorld = [camera](engine::Vector3 screen) { return camera ? camera->ScreenToWorldPoint(screen) : screen; };
    if (startDrag) {
        if (engine::Input::GetMouseButtonUp(0)) {
            SetFinishDrag();
            return;
        }
        const engine::Vector3 d = engine::Input::mousePosition() - startDragPos;
        if (d.x * d.x + d.y * d.y + d.z * d.z <= 0 || !map) return;
        const float w = toWorld(d).y - toWorld({0, 0, 0}).y;
        const float y = GetDragMapY(startMapPos.y, scaleYFactor, w, minYPos, maxYPos);
        if (widgets::SpringPosition* spring = GetSpringPanel()) {
            spring->target = {map->transform().localPosition().x, y, 0};
            spring->SetEnabled(true);
        } else {
            map->transform().SetLocalPosition({map->transform().localPosition().x, y, 0});
        }
        UpdateMapOffset();
        if (IsMapMoveDrag(d) && currentMapMode == eWorldMapMode::Forest) {
            const std::vector<std::function<void()>> listeners = mapMoveEvent;  // a listener may leave
            for (const auto& listener : listeners)
                if (listener) listener();
        }
    } else if (engine::Input::GetMouseButtonDown(0) && map) {
        if (!boundary.Contains(toWorld(engine::Input::mousePosition()))) return;
        startDrag = true;
        startDragPos = engine::Input::mousePosition();
        startMapPos = map->transform().localPosition();
    }
}

void WorldMap::LateUpdate() {
    const std::vector<engine::Ref<WorldMapNPC>> npcs = npcList;  // a step may end a walk that sends another
    for (const auto& ref : npcs)
        if (WorldMapNPC* npc = ref.get()) npc->BattleLateUpdate();
}

void WorldMap::MakeMissingParts() {
    engine::GameObject* root = gameObject();
    auto make = [root](engine::Ref<engine::GameObject>& ref, const char* name, engine::GameObject* parent) {
        if (!ref) ref = engine::GameObject::Create(name, parent ? parent : root);
    };
    make(main, "Main", nullptr);
    make(worldMapContainer, "WorldMapContainer", main.get());
    make(worldMapMineContainer, "WorldMapMineContainer", main.get());
    make(worldMapGuildContainer, "WorldMapGuildContainer", main.get());
    make(worldMapTitleContainer, "Title", worldMapContainer.get());
    if (!title) title = engine::GameObject::Create("TitleLabel", worldMapTitleContainer.get())->AddComponent<widgets::Label>();
    if (!prevButton) prevButton = engine::GameObject::Create("Prev", worldMapTitleContainer.get())->AddComponent<widgets::Button>();
    if (!nextButton) nextButton = engine::GameObject::Create("Next", worldMapTitleContainer.get())->AddComponent<widgets::Button>();
    const char* names[4] = {"Forest", "Island", "IceKingdom", "Hellfire"};
    for (size_t i = 0; i < mapObjects.size(); ++i) {
        make(mapObjects[i], names[i], worldMapContainer.get());
        if (!springs[i]) {
            springs[i] = mapObjects[i]->AddComponent<widgets::SpringPosition>();
            springs[i]->SetEnabled(false);
        }
    }
    make(stageSpotContainer, "StageSpotContainer", mapObjects[0].get());
    make(worldMapObjectContainer, "WorldMapObjectContainer", mapObjects[0].get());
    make(effectContainer, "EffectContainer", worldMapContainer.get());
    make(mineEffectContainer, "MineEffectContainer", worldMapMineContainer.get());
    // The figures walk and pause also while the screen is hidden.
    make(enemyContainer, "EnemyContainer", nullptr);
    make(npcContainer, "NPCContainer", nullptr);
    if (!unitCamera) {
        // Two unit-camera units span the screen's height; it takes no touches of its own.
        engine::GameObject* holder = engine::GameObject::Create("UnitCamera", root);
        holder->transform().SetLocalPosition({0, 0, -10});
        engine::Camera* camera = holder->AddComponent<engine::Camera>();
        camera->orthographicSize = 1;
        camera->cullingMask = 1 << static_cast<int>(eLayerType::WorldMapUnit);
        camera->eventMask = 0;
        unitCamera = camera;
    }
    if (!worldMapMine) worldMapMine = WorldMapMine::Create(worldMapMineContainer.get());
    if (!worldMapContainer->FindChild("EnterMine1")) {
        engine::Ref<WorldMap> self = this;
        WindowAssets::MakeButton(worldMapContainer.get(), "EnterMine1", [self] {
            if (WorldMap* live = self.get()) live->OnClick_EnterMine1();
        });
    }
    if (!myArmy) myArmy = engine::GameObject::Create("MyArmy", mapObjects[0].get())->AddComponent<MapArmy>();
    main->SetActive(false);
    worldMapMineContainer->SetActive(false);
    worldMapGuildContainer->SetActive(false);
}
