#pragma once
// One icon of the skill bar's ready queue: a skill the selected hero's unit waits to cast.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace widgets {
class Sprite;
}
class SkillData;

class HeroSkillReadyItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "HeroSkillReadyItem";
    engine::Ref<widgets::Sprite> icon;

    static void RegisterTemplate();  // "Prefabs/UI/HeroSkillReadyItem"
    void Init(const SkillData& skill);
    // The skill's atlas (the overlay's spell icons 1 or 2) and icon name on `sprite`.
    static void SetSkillIcon(widgets::Sprite* sprite, const SkillData& skill);
};
