#pragma once
// One coin of an opened stage treasure chest: bursts from the chest, rests, then flies to the asset bar's
// cell of its asset and has the chest pay on arrival. Pooled.
#include <memory>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "player/eAssetType.h"

namespace widgets {
class Sprite;
}
class PoolingObjectInfo;
class StageTreasureBox;

class StageTreasureItemEffect : public engine::Behaviour {
public:
    static constexpr float REST_TIME = 1.0f;  // between the burst and the flight

    engine::Ref<widgets::Sprite> shadow, icon;
    std::vector<engine::AnimationCurve> curveForJump{engine::AnimationCurve(
        {{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}})};  // up and back down
    std::vector<engine::AnimationCurve> curveForMoveX{engine::AnimationCurve::EaseInOut(0, 0, 1, 1)};
    float sumTime = 0, rotationTime = 0;
    engine::Ref<StageTreasureBox> parent;
    std::shared_ptr<PoolingObjectInfo> poi;
    eAssetType asset = eAssetType::Gold;
    float goalPosX = 0, goalPosY = 0;  // the burst offset
    engine::Vector3 orgPos{};
    engine::RoutineHandle ieMoveAni;

    void Init(StageTreasureBox* parent, std::shared_ptr<PoolingObjectInfo> poi, eAssetType asset);
    void Stop();
    const std::shared_ptr<PoolingObjectInfo>& GetPoi() const { return poi; }
    void DoDestroy();

protected:
    void Update() override;

private:
    engine::Routine coMoveAni();
};
