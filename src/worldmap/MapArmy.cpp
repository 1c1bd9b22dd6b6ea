#include "worldmap/MapArmy.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "worldmap/AStar.h"
#include "worldmap/NodeManager.h"
#include "worldmap/WorldMap.h"

void MapArmy::Init() {
    ArmyUserInfoClass me;
    const DataManager* data = DataManager::Instance();
    me.userID = DataManager::GetUserID();
    me.userNo = data->GetUserNo();
    if (const UserData* user = data->userData.get()) {
        me.nickname = user->GetNickName();
        me.portrait = user->GetPortraitIndex();
        me.badgeLevel = static_cast<int>(user->userSaveData.badgeLevel);
    }
    Init(me, 0);
}

void MapArmy::Init(const ArmyUserInfoClass& user, int rank) {
    userData = user;
    index = rank;
}

bool MapArmy::IsMe() const { return userData.userNo == DataManager::Instance()->GetUserNo(); }

int MapArmy::GetMapIndex(int stageLevel) {
    return std::clamp(stageLevel / STAGE_PER_MAP, 0, WorldMap::FOREST_MAP_COUNT - 1);
}

float MapArmy::GetStageProgress(int stageLevel, int mapIndex) {
    return std::clamp(static_cast<float>(stageLevel - STAGE_PER_MAP * mapIndex) / static_cast<float>(STAGE_PER_MAP), 0.0f,
                      1.0f);
}

int MapArmy::GetRoadNodeIndex(int stageLevel, int mapIndex, int nodeCount) {
    if (nodeCount <= 0) return -1;
    return static_cast<int>(std::floor(GetStageProgress(stageLevel, mapIndex) * static_cast<float>(nodeCount - 1)));
}

float MapArmy::GetWalkSpeed(int stageDiff) { return 10.0f + std::clamp(0.25f * static_cast<float>(stageDiff), 0.0f, 10.0f); }

MapArmy::WalkStep MapArmy::StepToward(engine::Vector3 p, engine::Vector3 q, float speed, float dt) {
    auto direction = [](engine::Vector3 v) {
        const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        return length > 1e-5f ? v * (1.0f / length) : engine::Vector3{0, 0, 0};
    };
    const engine::Vector3 u = direction(q - p);
    const engine::Vector3 next = p + u * (speed * dt);
    const engine::Vector3 after = direction(q - next);
    if (u.x * after.x + u.y * after.y + u.z * after.z < -0.9f) return {q, true};
    return {next, false};
}

bool MapArmy::UpdatePos(int rank, int newStage, bool checkNeedToMoveToArmy) {
    index = rank;
    stage = newStage;
    if (IsMe() && checkNeedToMoveToArmy && currentMapIndex != GetMapIndex(stage)) WorldMap::MoveToMyArmy();
    currentMapIndex = GetMapIndex(stage);
    UpdatePos();
    return true;
}

void MapArmy::UpdatePos() {
    if (prevStage == stage) return;
    const int diff = std::abs(stage - prevStage);
    prevStage = stage;
    WorldMap* map = WorldMap::Instance();
    if (IsJump(diff, inited)) {
        const std::vector<Node>* road = map->GetNodeList(currentMapIndex);
        if (!road || road->empty()) return;
        nodeList = *road;
        const Node& node = nodeList[static_cast<size_t>(GetRoadNodeIndex(stage, currentMapIndex, static_cast<int>(nodeList.size())))];
        transform().SetPosition(node.GetWorldPos());
        inited = true;
        return;
    }
    if (!gameObject()->activeInHierarchy()) return;  // walks from where it stands at the next change shown
    const int m = GetMapIndex(stage);
    const std::vector<Node>* road = map->GetNodeList(m);
    if (!road || road->empty()) return;
    NodeManager* grid = NodeManager::Instance();
    Node* start = grid->GetNearestNodeInLocal(transform().localPosition());
    const Node& goalCopy = (*road)[static_cast<size_t>(GetRoadNodeIndex(stage, m, static_cast<int>(road->size())))];
    Node* goal = grid->GetNearestNodeInLocal(goalCopy.GetLocalPos());
    if (!start || !goal) return;
    AStar search(AStar::eAStarType::BestFirstSearch, AStar::eHeuristicType::Manhatan);
    std::optional<std::vector<Node>> path = search.FindPath(start, goal);
    if (!path || path->size() < 2) return;
    nodeList = std::move(*path);
    if (ieMove) StopCoroutine(ieMove);
    ieMove = StartCoroutine(coMove(diff));
}

engine::Routine MapArmy::coMove(int diffStage) {
    const float speed = GetWalkSpeed(diffStage);
    size_t aim = 1;  // node 0 is where the walk starts
    walking = true;
    while (aim < nodeList.size()) {
        const WalkStep step = StepToward(transform().localPosition(), nodeList[aim].GetLocalPos(), speed,
                                         engine::Time::deltaTime());
        transform().SetLocalPosition(step.position);
        if (step.reached) ++aim;
        co_await engine::NextFrame{};
    }
    walking = false;
    ieMove = {};
}
