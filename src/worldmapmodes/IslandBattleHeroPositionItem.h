#pragma once
// One place of the island formation window: the hero set there (portrait, job, name, reinforce level) or
// nothing.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets
class UserCharacterInfo;

class IslandBattleHeroPositionItem : public engine::Behaviour {
public:
    engine::Ref<widgets::Sprite> icon, jobIcon;
    engine::Ref<widgets::Label> reinforce, heroName;
    engine::Ref<engine::GameObject> jobContainer;
    UserCharacterInfo* hero = nullptr;  // a hero of the player's roster, or none

    void Init(UserCharacterInfo* hero);
    UserCharacterInfo* GetHero() const { return hero; }
    bool IsEmpty() const { return hero == nullptr; }
    void OnClick_Item();
};
