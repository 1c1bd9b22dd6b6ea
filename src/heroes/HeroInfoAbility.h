#pragma once
// The abilities tab of the hero info view: 15 rows, the 14 stats (with the soul-dust stat level-up) and
// the battle power, with their abbreviated, real and maximum values.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "itemui/ItemWindowParts.h"

class HeroInfoAbilityItem;
class UserCharacterInfo;

namespace widgets {
class Label;
}

class HeroInfoAbility : public engine::Behaviour {
public:
    static constexpr int ROW_COUNT = 15;  // stats 0..13 and the battle power

    UserCharacterInfo* hero = nullptr;
    std::vector<engine::Ref<HeroInfoAbilityItem>> itemList;
    ItemWindowParts::List list;
    engine::Ref<widgets::Label> abbLabel, realLabel, maxLabel;

    void Show(UserCharacterInfo* hero);
    void UpdateInfo();  // every row that still exists

    static HeroInfoAbility* Create(engine::GameObject* parent);

private:
    void AddStat();
};
