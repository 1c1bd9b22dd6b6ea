/*
 * Each row type follows the same pattern: a static RegisterTemplate stores the builder under
 * TEMPLATE_NAME, Init binds one record to a built row, and the OnClick methods act on that record.
 * Runes and skills are shared with the row, whereas a hero is only pointed to and must stay alive
 * elsewhere.
 */
#pragma once
// The rows of the profile window: a hero of the shown formation, an equipped rune, and a skill of the hero
// detail panel.
#include <array>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Grid;
class Label;
class Sprite;
}  // namespace widgets
class ItemInfo;
class ShowUserInfo;
class SkillData;
class UserCharacterInfo;

class UserInfoCharacterItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "UserInfoCharacterItem";
    // Sizes the star array and bounds the loops that build and light the stars, so a hero's grade
    // shows as at most five.
    static constexpr int STAR_COUNT = 5;

    engine::Ref<widgets::Sprite> icon, classIcon;
    // Init switches this marker off.
    engine::Ref<engine::GameObject> selected;
    engine::Ref<widgets::Label> reinforce, level;
    engine::Ref<widgets::Grid> grid;
    std::array<engine::Ref<engine::GameObject>, STAR_COUNT> star;
    UserCharacterInfo* hero = nullptr;  // of the record the window shows, which outlives its rows
    // Checked again at each tap, so a row whose window has gone ignores it.
    engine::Ref<ShowUserInfo> userInfo;

    void Init(UserCharacterInfo* hero, ShowUserInfo* userInfo);
    void OnClick_Item();
    void OnClick_JobInfo();
    static void RegisterTemplate();
};

class UserInfoRuneItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "UserInfoRuneItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> reinforce;
    std::shared_ptr<ItemInfo> item;

    void Init(const std::shared_ptr<ItemInfo>& item);
    void OnClick_Item();
    static void RegisterTemplate();
};

class UserHeroSkillItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "UserHeroSkillItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> skillName, skillLevel;
    std::shared_ptr<SkillData> skill;

    void Init(const std::shared_ptr<SkillData>& skill);
    void OnClick_SkillInfo();
    // Required by iMessageBox, which the row implements to open the skill box; the box's answer
    // changes nothing here.
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
    static void RegisterTemplate();
};
