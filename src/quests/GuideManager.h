#pragma once
// The guide dialogue of the first beginner missions: a character's text, typed letter by letter, page after
// page of a chain. While a page shows, the battle is paused and only the window layer takes touches; a
// touch on a page still typing shows it whole, the next touch closes it and opens the chain's next page.
// The last page of a chain gives the touches back to the main screen. The window stack asks IsShow when its
// last window closes: the dialogue then keeps the focus and the pause.
//
// Callers use the statics; they do nothing while the scene has no dialogue.
#include <string>

#include "core/Singleton.h"
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "quests/eGuideStep.h"

namespace widgets {
class Label;
class TypewriterEffect;
}  // namespace widgets

class GuideManager : public SingletonMono_Destroyable<GuideManager> {
public:
    static constexpr float ANI_TIME = 0.4f;         // the hand's pulse
    static constexpr float BEGIN_EFFECT_DELAY = 0.2f;  // a page's hand may appear only after this

    engine::Ref<engine::GameObject> main, shadow, hand;
    engine::Ref<widgets::Label> text;
    engine::Ref<widgets::TypewriterEffect> typeEffect;
    engine::AnimationCurve curve;
    eGuideStep currentStep = eGuideStep::Max;
    bool inverseEffect = false;
    float sumTime = 0;
    float v = 0;
    bool readyToEffect = false;
    bool finishedTypEffect = false;

    // ---- what the rest of the game calls
    static GuideManager* Current() { return live_.get(); }
    static void Show(eGuideStep step);  // ignored before the game driver is initialised
    static bool IsShow();
    static void SetFocus();
    static void SetHide();
    static void Init() {}

    // ---- the dialogue's own handlers
    void OnClick_Guide();
    void OnFinishTypeEffect();
    void SetBeginTypeEffect() { readyToEffect = true; }

    // The page's text (localised); "" for Max.
    static std::string GetText(eGuideStep step);
    // The pages that end their chain.
    static bool IsLastPage(eGuideStep step);

protected:
    void Awake() override;
    void FixedUpdate() override;  // the hand's pulse

private:
    void DoShow(eGuideStep step);
    void DoSetFocus();
    void DoHide();
    void Hook();
    bool hooked_ = false;
    static inline engine::Ref<GuideManager> live_;
};
