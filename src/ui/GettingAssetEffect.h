#pragma once
// The flying coins: a handful of coin pieces burst out of a defeated enemy and fly to the asset bar's cell
// of the currency, and only then is the amount credited (once, also when the bar no longer shows the
// currency or the effect is switched off on the way).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "player/eAssetType.h"

class PoolingObjectInfo;

class GettingAssetEffect : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "GettingAssetEffect";  // pooled, UI group
    static constexpr int PIECE_COUNT = 8;           // coin pieces of the template made here
    static constexpr int PIECES_FOR_OTHER = 3;      // pieces used for a currency other than silver
    static constexpr const char* SOUND = "gold2";

    std::vector<engine::AnimationCurve> animationCurve;  // flight easings; each flight picks one at random
    eAssetType assetType = eAssetType::Silver;
    std::shared_ptr<PoolingObjectInfo> poi;
    bool inited = false;  // the pieces' home positions are recorded
    std::vector<engine::Vector3> initPos;
    std::vector<engine::Ref<engine::GameObject>> goldList;
    std::vector<engine::Vector3> goldStartPos;
    int64_t pendingAmount = 0;  // what is still to be credited
    int playedSounds = 0;       // sounds played in this run

    void StartAni(std::shared_ptr<PoolingObjectInfo> poi, eAssetType assetType, int64_t amount);
    void PlaySound(const std::string& sound);

    static void RegisterTemplate();

protected:
    void OnDisable() override;

private:
    void Credit();
    void Finish();
    size_t UsedPieces() const;
    const engine::AnimationCurve& RandomCurve() const;
    static engine::Routine coDoAni(GettingAssetEffect* self);
};
