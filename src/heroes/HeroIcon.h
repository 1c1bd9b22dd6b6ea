#pragma once
// The small hero portrait of other windows' rows (the device change's account list): only the portrait
// of the hero record's unit.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

struct UserCharacterInfoClass;
namespace widgets {
class Sprite;
}

class HeroIcon : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "HeroIcon";

    engine::Ref<widgets::Sprite> icon;

    void Init(const UserCharacterInfoClass& hero);

    static void RegisterTemplate();
};
