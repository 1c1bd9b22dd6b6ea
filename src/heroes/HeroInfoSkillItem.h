#pragma once
// One skill row of the hero info view: name with level, short description and the gold price of one
// level; its level-up button pays the gold and raises the skill by one. A tap on the row opens the skill
// detail window.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

class SkillData;

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class HeroInfoSkillItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr int GUIDE_ARROW_DEPTH = 300;

    SkillData* skill = nullptr;  // the hero's record owns it
    bool inited = false;
    engine::Ref<widgets::Sprite> icon, assetIcon;
    engine::Ref<widgets::Label> skillName, skillDesc, assetAmount, levelUpLabel;
    engine::Ref<widgets::Button> levelUpButton;
    engine::Ref<engine::GameObject> buttonCollider;  // a tap area, on while the button is disabled

    void Init(SkillData* skill);
    void UpdateInfo();
    void ShowQuestArrow();
    void OnClick_Item();
    void OnClick_LevelUp();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult, engine::GameObject*) override;

    // The skill row's name: "{name} Lv.{level}", with the additional level in green when there is one.
    static std::string NameText(SkillData& skill);
    static HeroInfoSkillItem* Create(engine::GameObject* parent);

protected:
    void FixedUpdate() override;
};
