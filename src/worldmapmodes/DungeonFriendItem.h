#pragma once
// One candidate team-mate of the world-map dungeon window: another player of the world map, chosen by its
// toggle; its portrait opens the player's profile.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/PvPRecords.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
class Toggle;
}  // namespace widgets
class WorldMapDungeon;

class DungeonFriendItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "DungeonFriendItem";

    engine::Ref<widgets::Toggle> toggle;
    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> nickname, stage;
    engine::Ref<WorldMapDungeon> parent;
    ArmyUserInfoClass userData;
    bool isDisable = false;

    static void RegisterTemplate();  // "Prefabs/UI/DungeonFriendItem"

    void Init(WorldMapDungeon* parent, const ArmyUserInfoClass& userData, bool selected);
    bool IsSelected() const;
    void OnClick_UserInfo();
    void SetToggleDisable(bool disable);  // a disabled toggle takes no touches
    const ArmyUserInfoClass& GetArmyData() const { return userData; }
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};
