#pragma once
// One floating change effect: a currency or item icon with the change as a green "+{0}" or a grey "-{0}"
// that drifts 20 units and fades over one second at an asset bar cell, then goes back to the pool.
#include <cstdint>
#include <memory>

#include "engine/AnimationCurve.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "player/eAssetType.h"

class ItemInfo;

class PoolingObjectInfo;

namespace widgets {
class Label;
class Panel;
class Sprite;
}  // namespace widgets

class AssetUpdateEffect : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "AssetUpdateEffect";  // pooled, UI group
    static constexpr float PLAY_TIME = 1.0f;   // seconds
    static constexpr float RISE = 20.0f;       // units of drift
    static constexpr float START_X = -17.0f;   // the start's offset from the pivot
    static constexpr float START_Y = 20.0f;
    static constexpr int DEPTH_OVER_WINDOWS = 50001;
    static constexpr int DEPTH_JEWEL = 15;
    static constexpr int DEPTH_OTHER = 13;

    engine::AnimationCurve posCurve;    // drift over the play time, share of the rise
    engine::AnimationCurve colorCurve;  // fade: alpha is 1.5 minus its value
    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> amount;
    engine::Ref<widgets::Panel> panel;
    std::shared_ptr<PoolingObjectInfo> poi;
    engine::RoutineHandle ieShow;

    void Show(std::shared_ptr<PoolingObjectInfo> poi, engine::Vector3 pivotPos, eAssetType assetType, int64_t amount,
              float delayToShow);
    void Show(std::shared_ptr<PoolingObjectInfo> poi, engine::Vector3 pivotPos, const std::shared_ptr<ItemInfo>& item,
              int64_t amount, float delayToShow);
    void DoStop();

    static std::string GetAmountText(int64_t amount);  // "+1.2a" or "-1.2a"
    static void RegisterTemplate();

protected:
    void Awake() override { MakeMissingParts(); }

private:
    void MakeMissingParts();
    void Begin(std::shared_ptr<PoolingObjectInfo> p);
    static engine::Routine coShow(AssetUpdateEffect* self, engine::Vector3 pivotPos, bool currencyForm,
                                  eAssetType assetType, std::shared_ptr<ItemInfo> item, int64_t amount, float delayToShow);
};
