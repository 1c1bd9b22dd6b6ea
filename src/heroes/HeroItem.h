#pragma once
// One row of the hero tab's list: a hero of the current formation with its portrait, name and job,
// reinforce and silver level, four main stats, grade stars and the +1, +10 and +100 silver level-up
// buttons. The row keeps the hero at its maximum level (1000 plus the HerosBook artifact) and performs the
// single step the auto level-up booster repeats. The roster owns the hero; the tab owns the row.
#include <array>
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace widgets {
class Button;
class Grid;
class Label;
class Sprite;
class TouchBox;
}  // namespace widgets
class UserCharacterInfo;

class HeroItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "HeroItem";
    static constexpr const char* STAR_TEMPLATE_NAME = "StarItem";
    static constexpr float OTHER_BUTTON_TIME = 5;  // seconds the extra controls stay after a level-up
    static constexpr int REFRESH_FRAMES = 30;      // labels and buttons refresh on these frames
    static constexpr int LEVEL_STEPS[3] = {1, 10, 100};

    UserCharacterInfo* hero = nullptr;
    engine::Ref<widgets::Sprite> portrait;
    engine::Ref<widgets::Label> title, reinforce, level, where;
    std::array<engine::Ref<widgets::Label>, 4> statLabel;  // Attack, Stamina, Defence, MagicDefence
    std::array<engine::Ref<engine::GameObject>, 4> abilityIcon;
    engine::Ref<widgets::Sprite> attackIcon, jobIcon;
    engine::Ref<widgets::Grid> starGrid;
    std::array<engine::Ref<widgets::Button>, 3> button;  // +1, +10, +100
    std::array<engine::Ref<widgets::Label>, 3> amount;   // the silver cost of each
    std::array<engine::Ref<widgets::Label>, 3> buttonLabel;
    engine::Ref<engine::GameObject> otherButton, selectBorder, selectFrame;
    engine::Ref<widgets::TouchBox> dragCollider;  // over the +1 button's place; active while it is disabled
    bool isSelected = false;
    float sumTime = 0;
    int prevLevel = 0, prevReinforce = 0, prevGrade = 0;
    int heroBookValue = 0;
    std::string maxLevelStr;
    bool needToUpdateGrid = false;
    // Each button's latest price, by the level and step count it was worked for: a power sum over every
    // level stepped, asked on every refresh, that depends on nothing else.
    struct ShownPrice {
        int level = -1, steps = -1;
        int64_t cost = 0;
        std::string text;  // the cost as the button shows it
    };
    std::array<ShownPrice, 3> shownPrice;

    static void RegisterTemplates();  // "Prefabs/UI/HeroItem" and "Prefabs/UI/StarItem"

    void Init(UserCharacterInfo* shown);
    void UpdateHeroBook();
    void UpdateStar();
    void UpdateInfo();
    void UpdateButton();
    void BattleUpdate();
    void DoLevelUp(int increaseLevel);
    bool AutoLevelUp(int increaseLevel);  // true: the tab may serve the next hero
    void SetSelect(bool select);
    bool IsSelected() const { return isSelected; }
    void ShowOtherButton(bool show);
    int GetMaxLevel() const;

    void OnClick_Button1() { OnClick_LevelUp(0); }
    void OnClick_Button2() { OnClick_LevelUp(1); }
    void OnClick_Button3() { OnClick_LevelUp(2); }
    void OnClick_Item();
    void OnClick_MoreInfo() { OnClick_Item(); }
    void OnClick_HideOtherButton();
    void OnClick_HelpAttack() { ShowStatTip(0); }
    void OnClick_HelpStamina() { ShowStatTip(1); }
    void OnClick_HelpDefence() { ShowStatTip(2); }
    void OnClick_HelpMDefence() { ShowStatTip(3); }
    void OnClick_JobInfo();

protected:
    void Update() override;  // the star grid's late reposition

private:
    void OnClick_LevelUp(int index);
    void CreateStar();
    void ShowStatTip(int index);
    void ShowHeroInfo();
};
