#pragma once
// One row of the abilities tab: a stat (or, for eStatType Max, the battle power) in three columns, and
// for stats the job may raise a button that pays soul dust for one stat level.
#include <memory>

#include "core/UnitVocabulary.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

class ItemInfo;
class UserCharacterInfo;

namespace widgets {
class Button;
class Label;
}  // namespace widgets

class HeroInfoAbilityItem : public engine::Behaviour, public iMessageBox {
public:
    UserCharacterInfo* hero = nullptr;
    eStatType stat = eStatType::Attack;
    std::shared_ptr<ItemInfo> materialItem;  // the catalogue's soul dust
    engine::Ref<widgets::Label> title, abbValue, realValue, maxValue, level, amount;
    engine::Ref<engine::GameObject> buttonContainer;
    engine::Ref<widgets::Button> buttonFrame;

    void Init(UserCharacterInfo* hero, eStatType stat);
    void UpdateStatInfo();
    void UpdateInfo();
    void OnClick_Info();
    void OnClick_StatLevelUp();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}

    static HeroInfoAbilityItem* Create(engine::GameObject* parent);

protected:
    void FixedUpdate() override;

private:
    bool IsStatRow() const { return static_cast<int>(stat) < 14; }
    bool CanPay() const;
};
