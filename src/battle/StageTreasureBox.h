#pragma once
// The stage treasure chest of the battle field. A new best stage may show it (the player state's roll); a
// tap within 7 s, or the artifact hand, opens it into coins that fly to the asset bar and pay jewels, gold
// or silver by the stage level, or nothing. The first coin to arrive pays the whole reward.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "player/eAssetType.h"

namespace widgets {
class Sprite;
}
class StageTreasureItemEffect;

class StageTreasureBox : public engine::Behaviour {
public:
    static constexpr float SHOW_DELAY = 0.8f;        // from the roll to the chest on the field
    static constexpr float REARM_TIME = 0.5f;
    static constexpr float AUTO_HIDE_TIME = 7.0f;    // a closed chest nobody opens goes away
    static constexpr float EMPTY_HIDE_DELAY = 2.0f;  // an empty chest goes away after opening
    static constexpr const char* EFFECT_NAME = "StageTreasureItemEffect";  // the coin's effect template

    engine::Ref<widgets::Sprite> sprite;  // the chest
    float collider = 0.5f;                // radius of the touch circle, in world units
    engine::Ref<engine::GameObject> effectContainer;
    bool opened = false;
    float sumTime = 0;  // re-arm timer
    bool canOpen = false;
    std::vector<engine::Ref<StageTreasureItemEffect>> effectList;  // the live coins
    eAssetType asset = eAssetType::Jewel;  // of the pending reward
    int64_t currentAmount = 0;             // the reward not yet paid
    float sumTimeForAutoHide = 0;

    static void RegisterTemplate();  // the coin's effect template; once, later calls do nothing

    void Show();     // SetShow after 0.8 s, unless the chest is already out
    void SetShow();
    void Hide();
    // A mode change: the coins go, and what they still carry is paid rather than dropped.
    void SetHide();
    void DoTouch();
    void DoOpen(bool needToHideHand);
    void DoGetReward();
    void DestroyAllEffect();
    void RemoveEffect(StageTreasureItemEffect* effect);
    bool IsShow() const;
    bool IsPosInBox(float x, float y) const;

protected:
    void Update() override;
};
