#pragma once
// One slot of a guild formation: the member's representative hero placed there (or none) with its portrait,
// level, reinforce, job and the member's nickname, and the border that fades in and out while a candidate
// is being placed. Inside an editor a touch places or empties it; in the member view it only shows.
#include <optional>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "guild/battle/GuildBattleHeroInfo.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class GuildBattleHeroPositionItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "GuildBattleHeroPositionItem";

    engine::Ref<widgets::Sprite> activeBorder, icon, jobIcon;
    engine::Ref<widgets::Label> reinforce, level, nickname;
    engine::Ref<engine::GameObject> jobContainer;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);  // the border's opacity
    std::optional<GuildBattleHeroInfo> hero;
    bool startActiveEffect = false;
    float sumTime = 0;
    int positionIndex = 0;
    bool inverse = false;  // the fading half
    float playTime = 0.5f;

    static void RegisterTemplate();
    static engine::Ref<GuildBattleHeroPositionItem> Make(engine::GameObject* parent, int positionIndex);
    static void LayOutSlots(engine::GameObject* slots);  // the twenty places five to a line, from the window's top

    void Init(int index);
    void SetHero(const std::optional<GuildBattleHeroInfo>& placed);
    void StartActiveEffect();
    void StopActiveEffect();
    const std::optional<GuildBattleHeroInfo>& GetHero() const { return hero; }
    bool IsEmpty() const { return !hero.has_value(); }
    void OnClick_Item();

    // Every slot reset by its index, then slot i takes the first candidate whose user number is element i
    // of the stored formation, for i below both lengths: a longer list leaves no slot it does not reach,
    // a shorter one leaves the rest empty.
    static void Place(const std::vector<engine::Ref<GuildBattleHeroPositionItem>>& slots,
                      const std::vector<GuildBattleHeroInfo>& candidates, const std::vector<int>& stored);

protected:
    void FixedUpdate() override;
};
