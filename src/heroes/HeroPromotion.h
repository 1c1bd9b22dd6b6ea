#pragma once
// The hero promotion window (window HeroPromotion, "영웅 승급"): what each grade gives, the hero before and
// after, the two skills promotion unlocks (at grades 3 and 5) and the price in gold and two materials. The
// price is paid here; the progress window raises the grade when its bar is full.
#include <array>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class Item;
class ItemInfo;
class SkillData;
class UserCharacterInfo;

namespace widgets {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace widgets

class HeroPromotion : public engine::Behaviour, public iWindowShow<UserCharacterInfo*>, public iMessageBox {
public:
    static constexpr int GUIDE_ARROW_DEPTH = 3000;

    UserCharacterInfo* hero = nullptr;
    SkillData *skill1 = nullptr, *skill2 = nullptr;  // the hero's 4th and 5th skills
    std::shared_ptr<ItemInfo> essence, material;
    engine::Ref<widgets::Label> title, info, cancel, ok;
    std::array<engine::Ref<widgets::Sprite>, 2> heroPortrait, skillIcon;
    std::array<engine::Ref<widgets::Grid>, 2> heroStartGrid;
    std::array<engine::Ref<widgets::Label>, 4> uprgradeInfo;
    std::array<engine::Ref<engine::GameObject>, 4> selectFrame;
    std::array<engine::Ref<Item>, 3> materialItem;  // gold, essence, material
    std::array<engine::Ref<widgets::Label>, 3> materialAmount;
    engine::Ref<widgets::Button> okButton;

    void Show(UserCharacterInfo* hero) override;
    void UpdateInfo();
    void AddStar();
    void ShowQuestArrow();
    void OnClick_Process();
    void OnClick_Skill1();
    void OnClick_Skill2();
    void OnClick_ItemPurchase1();
    void OnClick_ItemPurchase2();
    void OnClick_ItemPurchase3();
    void GoToStore();
    void ShowProgress();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult result, engine::GameObject* go) override;

    // Stars the grid shows once the delayed rebuild ran.
    static int StarCount(const engine::Ref<widgets::Grid>& grid);
    // Empties a star grid at once and fills it with `count` stars 0.1 s later (on `owner`'s clock).
    static void RebuildStars(engine::Behaviour* owner, const std::array<engine::Ref<widgets::Grid>, 2>& grids,
                             std::array<int, 2> counts);

    static void RegisterTemplate();  // "Prefabs/MessageBox/HeroPromotion"
};
