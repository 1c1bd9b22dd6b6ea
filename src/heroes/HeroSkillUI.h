#pragma once
// The battle skill bar under the hero tab: one button per skill of the selected hero at its grade, and a
// second row with the hero's queue of skills waiting to be cast (icon i at x = i * READY_ICON_SPACING).
// It lives with the game scene; the hero tab shows it with the hero list and the damage meter, feeds it
// the selected hero and ticks it each battle step, and the hero's battle unit reports queue changes.
// Buttons and icons come from the object pool and go back to it.
#include <array>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "itemui/ItemWindowParts.h"

class HeroSkillItem;
class PoolingObjectInfo;
class Unit;
class UserCharacterInfo;

class HeroSkillUI : public SingletonMono_Destroyable<HeroSkillUI> {
public:
    static constexpr float READY_ICON_SPACING = 72;

    std::array<ItemWindowParts::List, 2> panel;  // [0] the ready queue, [1] the owned skills
    UserCharacterInfo* hero = nullptr;
    std::vector<engine::Ref<HeroSkillItem>> haveSkillList;
    std::vector<std::shared_ptr<PoolingObjectInfo>> haveSkillPoolingList;
    std::vector<std::shared_ptr<PoolingObjectInfo>> readySkillPoolingList;
    engine::RoutineHandle ieAddHaveSkillList;
    bool inited = false;

    void SetHero(UserCharacterInfo* shown);
    void UpdateReadySkillList(Unit* unit);
    void BattleUpdate();
    void ResetUI();

    // The live bar as the scene holds it; none when the scene has no hero tab.
    static HeroSkillUI* Current() { return live_.get(); }
    // A battle unit's queue changed; only the selected hero's counts.
    static void OnReadySkillListChanged(Unit* unit) {
        if (HeroSkillUI* bar = Current()) bar->UpdateReadySkillList(unit);
    }

protected:
    void Awake() override;

private:
    void MakeMissingParts();
    void AddHaveSkillList();
    void ApplyPanelSize();
    engine::Routine coAddHaveSkillList();
    static inline engine::Ref<HeroSkillUI> live_;
};
