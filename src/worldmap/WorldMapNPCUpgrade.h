#pragma once
// The NPC upgrade window: a spot's level and production time now and after the next level, and the button
// that buys that level for honor points. It stays open after a purchase, so the next level can follow.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"
#include "ui/iWindowShow.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

class WorldMapNPCInfo;

class WorldMapNPCUpgrade : public engine::Behaviour, public iWindowShow<WorldMapNPCInfo*>, public iMessageBox {
public:
    engine::Ref<widgets::Label> title, info, amount, buttonLabel;
    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Sprite> currentProgress[2], nextProgress[2];  // the level bar, the speed bar
    engine::Ref<widgets::Label> progressTitle[2], progressInfo[2];
    engine::Ref<widgets::Button> button;
    WorldMapNPCInfo* npc = nullptr;  // a spot of the player's NPC data, which lives for the run

    static void RegisterTemplate();  // "Prefabs/MessageBox/WorldMapNPCUpgrade"

    void Show(WorldMapNPCInfo* npc) override;
    void UpdateInfo();
    void OnClick_Upgrade();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};
