#pragma once
// The artifact hand: each time the stage treasure chest shows, a hand pops up over it on the UI layer and,
// with the chance the placed MagesHand artifact gives, taps the chest open for the player; otherwise it
// lands beside the chest, shakes and vanishes.
#include "core/Singleton.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace widgets {
class Sprite;
}

class MageHand : public SingletonMono<MageHand> {
public:
    static constexpr float POP_TIME = 0.5f;

    engine::Ref<widgets::Sprite> hand;  // "hand_touch1" open, "hand_touch2" tapping
    engine::AnimationCurve scale;       // the pop-up's scale over 0..1 (a straight rise by default)
    bool canOpen = false;               // this showing opens the chest
    engine::Vector3 positionTemp;       // resting local position
    engine::Vector3 power{0, 10, 0};    // shake strength
    engine::Vector3 forcePower;         // current shake offset, decaying to zero
    bool shake = false;

    void Init();     // once, from the game driver's start-up
    void Show();     // the chest was shown
    void SetHide();  // stops the hand (the chest was opened by a tap)
    bool IsVisible() const;
    // The chance p (0..1) of opening: the placed MagesHand artifact's value, 0 when none is placed.
    static float GetChance();

protected:
    void Awake() override;
    void Update() override;  // the shake

private:
    engine::Routine coShow();
    void Hide();  // what SetHide does once the routine is stopped
    engine::Vector3 ChestPositionOnUI() const;
    engine::RoutineHandle routine_;
};
