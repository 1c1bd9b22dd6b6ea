#pragma once
// One skill button of the battle skill bar: the skill's icon with its cool-down cover and remaining
// seconds, the flash when it becomes ready and the auto-cast mark. A short tap asks the hero's battle unit
// to cast the ready skill; a hold of HOLD_TIME switches the skill's auto-cast on or off (kept by the skill
// in the settings store under "{unit}{skill}{index}", no server prefix).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace widgets {
class Label;
class Sprite;
class TouchBox;
}  // namespace widgets
class PoolingObjectInfo;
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
    // A button of the template from the object pool, under parent at scale 1 and position zero and
    // started with the skill; its pool handle goes to poi. Null when the pool gives none.
    static HeroSkillItem* TakeFromPool(const char* templateName, engine::GameObject* parent,
                                       std::shared_ptr<PoolingObjectInfo>& poi);
    // A bar's buttons released from their skills and handed back to the pool; both lists emptied.
    template <class T>
    static void ReturnAll(std::vector<engine::Ref<T>>& buttons, std::vector<std::shared_ptr<PoolingObjectInfo>>& handles);
    void UpdateProgress();
    void OnPress();
    void OnRelease();
    void Skill_skillReadyEvent(SkillData* ready);
    void ReleaseEvent();

private:
    int shownRemain_ = -1;  // the seconds last written, and their text: the bar asks every frame
    std::string shownRemainText_;
    uint64_t writtenVersion_ = 0;  // the label's text version once it took that text; 0: not written

protected:
    void FixedUpdate() override;  // the hold
    void OnDisable() override;
    // Init's remaining-time label: empty and shown, then switched off and on once more after 0.1 s.
    virtual void ShowRemainTime();
    // Registers "Prefabs/UI/<name>": a button that addButton puts on the object, with every part.
    static void RegisterAs(const char* name, HeroSkillItem* (*addButton)(engine::GameObject*));

private:
    static void ReturnHandles(std::vector<std::shared_ptr<PoolingObjectInfo>>& handles);
    Unit* HeroUnit() const;
    engine::Routine coReadySkill();
    engine::RoutineHandle ieReadySkill;
};

template <class T>
void HeroSkillItem::ReturnAll(std::vector<engine::Ref<T>>& buttons, std::vector<std::shared_ptr<PoolingObjectInfo>>& handles) {
    for (const auto& ref : buttons)
        if (T* item = ref.get()) item->ReleaseEvent();
    buttons.clear();
    ReturnHandles(handles);
}
