#pragma once
// One place of the formation grid: the hero standing there (or none), its portrait, reinforce and level,
// the job badge, and the border that pulses while a hero from the list is being placed.
#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "server/WireEnums.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets
class UserCharacterInfo;

class PositionItem : public engine::Behaviour {
public:
    static constexpr int GUIDE_ARROW_DEPTH = 300;

    eUnitPosition position = eUnitPosition::None;
    UserCharacterInfo* hero = nullptr;  // the roster owns it
    engine::Ref<widgets::Sprite> icon, jobIcon, activeBorder;
    engine::Ref<widgets::Label> reinforce, level;
    engine::Ref<engine::GameObject> jobContainer;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);  // the pulse's opacity
    float playTime = 0.5f;  // one half of a pulse
    bool startActiveEffect = false;
    float sumTime = 0;
    bool inverse = false;  // falling half
    bool checkForAllocateHero = false;

    void Init(eUnitPosition place);
    void SetHero(UserCharacterInfo* placed);
    void StartActiveEffect();
    void StopActiveEffect();
    void OnClick_Item();
    void OnClick_JobInfo();
    bool IsEmpty() const { return hero == nullptr; }
    eUnitPosition GetPosition() const { return position; }
    UserCharacterInfo* GetHero() const { return hero; }
    void ShowQuestArrow();

protected:
    void FixedUpdate() override;
};
