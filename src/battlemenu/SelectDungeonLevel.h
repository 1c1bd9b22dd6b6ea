#pragma once
// The battle menu's dungeon level picker. Only what the main menu asks of it so far: hiding it.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class SelectDungeonLevel : public engine::Behaviour {
public:
    void SetHide() { gameObject()->SetActive(false); }
};
