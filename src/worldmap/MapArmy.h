#pragma once
// An army marker on the forest map's stage road: the player's own army or another player's. It stands at
// the road point of its stage; a change of 200 stages or more (or its first placement) jumps it there,
// a smaller one walks it along a path searched on the walk grid. Another player's marker counts the stages
// that player clears while shown; a full gauge shows a gold icon that pays when tapped.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "server/PvPRecords.h"
#include "ui/iMessageBox.h"
#include "worldmap/Node.h"

namespace widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace widgets

class MapArmy : public engine::Behaviour, public iMessageBox {
public:
    static constexpr int STAGE_PER_MAP = 800;  // stages per forest screen
    static constexpr int JUMP_STAGE_DIFF = 200;
    static constexpr const char* TEMPLATE_NAME = "MapArmy";  // of the UI template group
    static constexpr float PLATE_OFFSET_X = 82.4f;          // the name plate beside the army
    static constexpr int MY_ARMY_DEPTH = 3000;              // the own army above every other

    // ---- the marker's widgets (made under the marker when the template did not set them)
    engine::Ref<widgets::Sprite> icon;      // portrait
    engine::Ref<widgets::Label> nickname;
    std::array<engine::Ref<engine::GameObject>, 2> arrow;  // 0: plate on the right, 1: plate on the left
    engine::Ref<engine::GameObject> userInfo;  // the name plate
    engine::Ref<widgets::Sprite> spot;         // under the army
    std::vector<engine::Ref<widgets::Widget>> widgets;  // every widget, in drawing order
    engine::Ref<widgets::Sprite> progress;     // the gauge
    engine::Ref<widgets::Button> gold;         // the gold icon

    ArmyUserInfoClass userData;
    int index = 0;  // 0: the player's own army; 1.. other players by rank
    int stage = 0;
    int prevStage = 0;
    int currentMapIndex = 0;
    bool inited = false;
    std::vector<Node> nodeList;  // the current walk, or the screen's road after a jump
    bool walking = false;
    bool needToUpdate = false;        // the gauge count changed and is to be uploaded
    float sumTimeForTouchDelay = 0;   // name-plate taps are ignored while above 0

    static void RegisterTemplate();  // "Prefabs/UI/MapArmy"

    void Init();  // the player's own army, from the player's data
    void Init(const ArmyUserInfoClass& user, int rank);
    bool UpdatePos(int rank, int newStage, bool checkNeedToMoveToArmy);
    void UpdateStage(int newStage);  // recorded only; the next UpdatePos moves the army
    bool IsMe() const;
    void UpdateUserInfo(int rank);  // drawing order and the name plate's side
    void Invalidate();              // every widget redrawn

    // ---- the gauge and the gold
    void IncreaseCount(int count);
    int GetMaxCount() const;  // a tenth of the player's best stage, at least 1
    float GetProgress() const;
    int64_t GetGoldAmount() const;
    int64_t GetGiftGoldAmount() const;  // the gold the icon offers now, 0 while it is hidden
    void GetGift();
    void ProcessGetGold();  // emptied for a collect-all; the caller pays
    static void PayGold(int64_t amount);  // the gold, its toast and its sound
    bool IsShowGold() const;
    int GetUserNo() const { return userData.userNo; }
    const ArmyUserInfoClass& GetUserData() const { return userData; }
    bool GetNeedToUpdate() const { return needToUpdate; }
    void SetNeedToUpdate(bool value) { needToUpdate = value; }
    void SetTouchDelay(float delay) { sumTimeForTouchDelay = delay; }

    void OnClick_UserInfo();
    void OnClick_GetGift();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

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

protected:
    void OnAttached() override { MakeMissingParts(); }
    void FixedUpdate() override;

private:
    void MakeMissingParts();
    void ClearGauge();
    void UpdatePos();
    engine::Routine coMove(int diffStage);
    engine::RoutineHandle ieMove;
};
