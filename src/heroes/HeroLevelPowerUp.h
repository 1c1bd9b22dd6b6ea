#pragma once
// The level-up power window (window HeroLevelPowerUp): the account-wide level-up power that scales every
// hero's growth per level and per reinforce level, its current and next level with their percentages,
// and the upgrade by one level for three materials and honor points.
#include <array>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "items/eItemID.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

class Item;
class ItemInfo;

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class HeroLevelPowerUp : public engine::Behaviour, public iWindowShow<>, public iMessageBox {
public:
    std::array<engine::Ref<Item>, 3> item;
    std::array<engine::Ref<widgets::Label>, 3> needAmount;
    std::array<engine::Ref<widgets::Label>, 2> levelUpTitle, level, reinforceLevel;
    engine::Ref<widgets::Label> title, info, button, amount;
    engine::Ref<widgets::Sprite> levelUpEffect;
    int needMaterialAmount = 0;
    int needHonorPointAmount = 0;

    void Show() override;
    void UpdateInfo();
    void OnClick_PlusMaterial1() { OpenShop(0); }
    void OnClick_PlusMaterial2() { OpenShop(1); }
    void OnClick_PlusMaterial3() { OpenShop(2); }
    void OnClick_Upgrade();
    void OnResult(eMessageBoxType messageBoxType, eMessageBoxResult, engine::GameObject*) override;

    // The three materials of the band of level-up power `levelPower`, and how many of each it costs.
    static std::array<eItemID, 3> GetMaterials(int levelPower);
    static int GetMaterialAmount(int levelPower);
    static int GetHonorPointAmount(int levelPower) { return 64 * levelPower + 50; }

    static void RegisterTemplate();  // "Prefabs/MessageBox/HeroLevelPowerUp"

private:
    void OpenShop(int index);
};
