#pragma once
// The battle skill bar of the hero screen. Only what the battle units ask of it so far: the row of ready
// skills of the selected hero, rebuilt whenever that hero's ready list changes.
#include <memory>
#include <vector>

class SkillData;
class Unit;
class UserCharacterInfo;

class HeroSkillUI {
public:
    static inline UserCharacterInfo* selectedHero = nullptr;             // the hero the bar shows; none: no bar
    static inline std::vector<std::shared_ptr<SkillData>> readySkillRow;  // the bar's row of ready skills

    // Rebuilds the row from the unit's ready list when the unit is the selected hero.
    static void UpdateReadySkillList(const Unit* unit);
};
