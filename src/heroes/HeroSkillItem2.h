#pragma once
// The raid bar's skill button: the battle skill bar's button, except that its remaining-time label shows
// only for a skill the hero owns and is not switched off and on again after the start. The raid steps it
// through BattleUpdate.
#include "heroes/HeroSkillItem.h"

class HeroSkillItem2 : public HeroSkillItem {
public:
    static constexpr const char* TEMPLATE_NAME = "HeroSkillItem2";

    static void RegisterTemplate();  // "Prefabs/UI/HeroSkillItem2"
    void BattleUpdate();             // UpdateProgress for an owned skill

protected:
    void ShowRemainTime() override;
};
