#pragma once
// The hero info view (the hero tab's HeroInfo panel): one hero in full. Its header shows the portrait,
// job, name, stars, level, reinforce level and four main stats; the hero's reinforce level is raised here
// for rebirth points, and the promotion, maximum-stats and reset windows open from it. Two tabs show the
// skills (levelled for gold) and the abilities (stat levels for soul dust). It is not a window of the
// window stack; the hero tab shows and hides it. One exists per game scene.
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"
#include "ui/iMessageBox.h"

class HeroInfoAbility;
class HeroInfoItem;
class HeroInfoSkillList;
class UserCharacterInfo;

namespace widgets {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace widgets

class HeroInfoUI : public engine::Behaviour, public iMessageBox {
public:
    static constexpr float OTHER_BUTTON_TIME = 5.0f;  // the extra reinforce panel hides itself after it
    static constexpr int GUIDE_ARROW_DEPTH = 300;
    static constexpr std::array<int, 3> REINFORCE_STEPS = {1, 10, 100};

    UserCharacterInfo* hero = nullptr;  // the roster owns it
    int currentTabIndex = 0;
    float sumTime = 0.0f;  // seconds the extra reinforce panel has been open

    engine::Ref<widgets::Sprite> portrait, jobIcon, weaponIcon;
    engine::Ref<widgets::Label> nameLabel, levelLabel, reinforceLabel, promotionLabel, maxStatLabel;
    std::array<engine::Ref<widgets::Label>, 4> abilityValue;  // Attack, Stamina, Defence, MagicDefence
    std::array<engine::Ref<engine::GameObject>, 4> abilityIcon;  // where each stat's help tooltip opens
    std::array<engine::Ref<widgets::Label>, 2> tabLabel;
    std::array<engine::Ref<widgets::Sprite>, 2> tabSprite;
    std::array<engine::Ref<widgets::Button>, 3> reinforceButton;
    std::array<engine::Ref<widgets::Label>, 3> reinforceButtonLabel, reinforcePrice;
    engine::Ref<widgets::Button> promotionButton, maxStatButton, resetButton;
    engine::Ref<engine::GameObject> otherButtonContainer;  // the extra reinforce panel
    engine::Ref<engine::GameObject> heroReinforceFrame, heroPromoteFrame;
    engine::Ref<widgets::Grid> starGrid;
    engine::Ref<HeroInfoSkillList> skillList;
    engine::Ref<HeroInfoAbility> ability;
    std::vector<engine::Ref<HeroInfoItem>> heroList;  // the strip of purchased heroes
    ItemWindowParts::List strip;

    static HeroInfoUI* Live();  // the scene's view, or null

    void Init();
    void Show(UserCharacterInfo* hero, bool setFocus);
    void UpdateInfo(bool updateStar);
    void UpdateReinforceButton();
    void UpdateHeroList();  // the strip's rows go at once and come back 0.1 s later
    void SetSelectedHero(HeroInfoItem* item, bool setFocus);
    void ResetView(int focusIndex);
    void ShowTab(int index);
    void ShowQuestArrow();
    bool IsShow() const;
    void DoReinforceLevelUp(int n);
    int StarCount() const;  // stars the header shows once its delayed rebuild ran

    void OnClick_Tab1();
    void OnClick_Tab2();
    void OnClick_Reinforce1() { OnClick_Reinforce(1); }
    void OnClick_Reinforce10() { OnClick_Reinforce(10); }
    void OnClick_Reinforce100() { OnClick_Reinforce(100); }
    void OnClick_Promotion();
    void OnClick_MaxStat();
    void OnClick_Reset();
    void OnClick_Close();
    void OnClick_HideOtherButton();
    void OnClick_HelpAttack() { OnClick_Help(0); }
    void OnClick_HelpStamina() { OnClick_Help(1); }
    void OnClick_HelpDefence() { OnClick_Help(2); }
    void OnClick_HelpMDefence() { OnClick_Help(3); }
    void OnClick_JobInfo();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    // The view made in code under `parent` (what the scene places), hidden.
    static HeroInfoUI* Create(engine::GameObject* parent);

protected:
    void Awake() override { live_ = this; }
    void FixedUpdate() override;

private:
    static inline engine::Ref<HeroInfoUI> live_;
    void OnClick_Reinforce(int n);
    void OnClick_Help(int index);  // the stat's name beside its icon
    void CreateStar();
    void AddHeroList();
    void SelectShownHero(bool setFocus);
};
