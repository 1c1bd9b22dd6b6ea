#pragma once
// One skill button of the battle skill bar: the skill's icon with its cool-down cover and remaining
// seconds, the flash when it becomes ready and the auto-cast mark. A short tap asks the hero's battle unit
// to cast the ready skill; a hold of HOLD_TIME switches the skill's auto-cast on or off (kept by the skill
// in the settings store under "{unit}{skill}{index}", no server prefix).
#include <memory>

#include "engine/AnimationCurve.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace widgets {
class Label;
class Sprite;
class TouchBox;
}  // namespace widgets
class SkillData;
class Unit;
class UserCharacterInfo;

class HeroSkillItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "HeroSkillItem";
    static constexpr float HOLD_TIME = 0.5f;   // a press this long toggles auto-cast
    static constexpr float FLASH_TIME = 0.5f;  // the ready flash
    static constexpr int MAX_REMAIN_TIME = 999;

    std::shared_ptr<SkillData> skill;
    UserCharacterInfo* hero = nullptr;
    bool isHaveSkill = false;
    engine::Ref<widgets::Sprite> icon, progress, readyIcon;
    engine::Ref<widgets::Label> remainTime;
    engine::Ref<engine::GameObject> autoMark;  // the Part's `auto`
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<widgets::TouchBox> buttonCollider;
    bool startPress = false;
    float sumTime = 0;

    static void RegisterTemplate();  // "Prefabs/UI/HeroSkillItem"

    void Init(std::shared_ptr<SkillData> shown, UserCharacterInfo* owner, bool haveSkill);
    void UpdateProgress();
    void OnPress();
    void OnRelease();
    void Skill_skillReadyEvent(SkillData* ready);
    void ReleaseEvent();

protected:
    void FixedUpdate() override;  // the hold
    void OnDisable() override;

private:
    Unit* HeroUnit() const;
    engine::Routine coReadySkill();
    engine::RoutineHandle ieReadySkill;
};
