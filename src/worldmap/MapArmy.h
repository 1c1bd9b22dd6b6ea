#pragma once
// An army marker on the forest map's stage road: the player's own army or another player's. It stands at
// the road point of its stage; a change of 200 stages or more (or its first placement) jumps it there,
// a smaller one walks it along a path searched on the walk grid.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "server/PvPRecords.h"
#include "worldmap/Node.h"

class MapArmy : public engine::Behaviour {
public:
    static constexpr int STAGE_PER_MAP = 800;  // stages per forest screen
    static constexpr int JUMP_STAGE_DIFF = 200;

    ArmyUserInfoClass userData;
    int index = 0;  // 0: the player's own army; 1.. other players by rank
    int stage = 0;
    int prevStage = 0;
    int currentMapIndex = 0;
    bool inited = false;
    std::vector<Node> nodeList;  // the current walk, or the screen's road after a jump
    bool walking = false;

    void Init();  // the player's own army, from the player's data
    void Init(const ArmyUserInfoClass& user, int rank);
    bool UpdatePos(int rank, int newStage, bool checkNeedToMoveToArmy);
    bool IsMe() const;

    // The forest screen a stage lies on. Always by the forest's six screens: the road only exists there,
    // whichever map is shown.
    static int GetMapIndex(int stage);
    static float GetStageProgress(int stage, int mapIndex);  // share of the screen's road, 0..1
    static int GetRoadNodeIndex(int stage, int mapIndex, int nodeCount);
    static bool IsJump(int stageDiff, bool placedBefore) { return stageDiff > JUMP_STAGE_DIFF - 1 || !placedBefore; }
    static float GetWalkSpeed(int stageDiff);  // map units per second, 10 to 20
    // One frame of a walk from p toward q: where the army stands after it, and whether it reached q (the
    // step would have passed it, so it stops on it).
    struct WalkStep {
        engine::Vector3 position;
        bool reached;
    };
    static WalkStep StepToward(engine::Vector3 p, engine::Vector3 q, float speed, float dt);

private:
    void UpdatePos();
    engine::Routine coMove(int diffStage);
    engine::RoutineHandle ieMove;
};
