#pragma once
// One candidate of a guild formation editor: the member's representative hero with portrait, nickname,
// job, reinforce, level and grade stars, the frame of the candidate picked for placing and the mark of
// one already placed.
#include "engine/GameObject.h"
#include "guild/battle/GuildBattleHeroInfo.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class GuildBattleHeroItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildBattleHeroItem";
    static constexpr float STAR_DELAY = 0.1f;

    engine::Ref<engine::GameObject> selectFrame, activeFrame, starGrid;
    engine::Ref<widgets::Label> heroName, reinforce, level;
    engine::Ref<widgets::Sprite> icon, jobIcon;
    GuildBattleHeroInfo hero;
    bool selected = false;

    static void RegisterTemplate();
    void Init(const GuildBattleHeroInfo& candidate);
    void SetActiveFrame();
    void SetSelect(bool select);
    bool IsSelected() const { return selected; }
    const GuildBattleHeroInfo& GetHero() const { return hero; }
    void OnClick_Item();
    void OnClick_JobInfo();

private:
    void AddStar();
};
