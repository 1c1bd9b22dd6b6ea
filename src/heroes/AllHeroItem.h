#pragma once
// One row of the hero encyclopedia: a hero of the roster, its portrait and job, chosen and owned marks.
#include "engine/GameObject.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets
class UserCharacterInfo;

class AllHeroItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "AllHeroItem";

    UserCharacterInfo* hero = nullptr;  // the roster owns it
    bool selected = false;
    engine::Ref<engine::GameObject> selectFrame, purchasedFrame;
    engine::Ref<widgets::Label> heroName;
    engine::Ref<widgets::Sprite> icon, classIcon;

    void Init(UserCharacterInfo* row);
    void SetSelect(bool select);
    void UpdatePurchaseFrame();
    UserCharacterInfo* GetHero() const { return hero; }
    void OnClick_Item();
    void OnClick_JobInfo();

    static void RegisterTemplate();  // "Prefabs/UI/AllHeroItem"
};
