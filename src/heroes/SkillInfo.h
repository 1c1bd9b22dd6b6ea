#pragma once
// The skill detail window (window SkillInfo): a skill's name, level and description, and for the
// player's own hero two buttons that raise it by 10 or 1 levels for gold.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

#include <array>

class SkillData;

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class SkillInfo : public engine::Behaviour, public iWindowShow<SkillData*, bool>, public iMessageBox {
public:
    static constexpr std::array<int, 2> STEPS = {10, 1};  // levels per button, index 0 and 1

    SkillData* skill = nullptr;
    bool isMine = false;
    engine::Ref<widgets::Label> title, desc, levelupInfo;
    engine::Ref<widgets::Sprite> icon, frame;
    std::array<engine::Ref<widgets::Label>, 2> amount, buttonLabel;
    std::array<engine::Ref<widgets::Button>, 2> buttonLevelUp;

    void Show(SkillData* skill, bool isMine) override;
    void UpdateInfo();
    void OnClick_LevelUp10() { LevelUp(0); }
    void OnClick_LevelUp1() { LevelUp(1); }
    void OnClick_LevelUpInfo();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static void RegisterTemplate();  // "Prefabs/MessageBox/SkillInfo"

private:
    void LevelUp(int index);
};
