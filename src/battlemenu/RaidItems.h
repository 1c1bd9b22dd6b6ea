#pragma once
// The raid controller's small row parts: a hero icon (tapping it makes that hero the leader), a control
// mode button, and the icon of one raid drop item in the battle menu's raid row.
#include <memory>

#include "battlemenu/eRaidControlType.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class ItemInfo;
class Unit;
namespace widgets {
class ScrollView;
class Sprite;
}  // namespace widgets

class RaidUnitItem : public engine::Behaviour {
public:
    engine::Ref<widgets::Sprite> portrait;
    engine::Ref<engine::GameObject> selected, dead;
    engine::Ref<Unit> unit;

    void Init(Unit* heroUnit);
    void SetSelect(bool select);  // selecting makes the unit the raid leader
    void SetDead();
    bool IsSelected() const { return selected && selected->activeSelf(); }
    bool IsDead() const { return dead && dead->activeSelf(); }
    Unit* GetUnit() const;
    void OnClick_Selected();

protected:
    void Awake() override;
};

class RaidControlItem : public engine::Behaviour {
public:
    eRaidControlType raidControlType = eRaidControlType::All;
    engine::Ref<engine::GameObject> effect;  // the highlight

    void Init() {}
    void SetSelect(bool select) {
        if (engine::GameObject* e = effect.get()) e->SetActive(select);
    }
    bool IsSelected() const { return effect && effect->activeSelf(); }
    void OnClick_Select();

protected:
    void Awake() override;
};

class RaidDropItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "RaidDropItem";
    engine::Ref<widgets::Sprite> icon;
    std::shared_ptr<ItemInfo> item;

    // Shows the item's icon; dragging the icon scrolls the given list.
    void Init(std::shared_ptr<ItemInfo> dropItem, widgets::ScrollView* parentScrollView);
    void OnClick();

protected:
    void Awake() override;

private:
    void MakeParts();
};
