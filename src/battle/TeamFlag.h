#pragma once
// The numbered flag over one player's formation in the battles where several players fight side by side
// (the world-map dungeon with friends, the guild elite battle). Only what the roster's spawn needs so far:
// its owner, its number, its sprite and its nickname; following the battle camera and opening the owner's
// profile come with those modes.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets
class UserData;

class TeamFlag : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "TeamFlag";

    engine::Ref<widgets::Sprite> flag;
    engine::Ref<widgets::Label> nickname;
    UserData* userData = nullptr;  // the owner (the battle's caller keeps it alive)
    engine::Vector3 orgPos;
    bool inited = false;
    int flagIndex = 0;

    static void RegisterTemplate();
    // The owner's nickname is shown as plain text: a nickname from another player carries no label codes.
    void Init(UserData* owner, int index);
};
