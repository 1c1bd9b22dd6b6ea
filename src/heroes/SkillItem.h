#pragma once
// A small skill icon of the hero encyclopedia: tapped, it shows the skill's name and description in a
// tooltip window beside it.
#include <memory>

#include "engine/GameObject.h"

namespace widgets {
class Sprite;
}  // namespace widgets
class SkillData;

class SkillItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "SkillItem";
    static constexpr float TOOLTIP_OFFSET_Y = 0.3f;

    std::shared_ptr<SkillData> skill;
    engine::Ref<widgets::Sprite> icon;

    void Init(std::shared_ptr<SkillData> shown);  // the icon's atlas and sprite from the skill
    void OnClick_Item();

    static void RegisterTemplate();  // "Prefabs/UI/SkillItem"
};
