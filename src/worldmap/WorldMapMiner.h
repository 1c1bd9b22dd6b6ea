#pragma once
// A hired miner's figure in the forest mine: it swings its pick after a wait drawn anew each time (0.6 to
// 1.1 s) and pops up the gold its pay-outs bring, both only while the mine screen is on.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace engine {
class SpriteAnimator;
class SpriteRenderer;
}  // namespace engine
class WorldMapMinerInfo;

class WorldMapMiner : public engine::Behaviour {
public:
    static constexpr float MIN_DELAY = 0.6f;
    static constexpr float MAX_DELAY = 1.1f;

    engine::Ref<engine::SpriteAnimator> animator;
    engine::Ref<engine::SpriteRenderer> unitSprite;
    WorldMapMinerInfo* miner = nullptr;
    float sumTime = 0;
    float delayTime = 0;  // 0 until first drawn

    // "WorldMapMiner": the figure with its sprite and animator.
    static WorldMapMiner* Create(engine::GameObject* parent);

    void Init(WorldMapMinerInfo* miner);
    void SetFlip(bool flip);
    void PlayAni();
    void ShowMiningGold(int64_t amount);

protected:
    void FixedUpdate() override;  // the swing
};
