#pragma once
// One island battle of the defence log: the other player, the island level and date, won or lost. A tap
// opens that player's profile with the island heroes.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/IslandRecords.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class IslandBattleLogItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "IslandBattleLogItem";

    engine::Ref<widgets::Sprite> portrait;
    engine::Ref<widgets::Label> nickname, description, result;
    IslandBattleLogInfoClass log;

    void Init(const IslandBattleLogInfoClass& log);
    void OnClick_Item();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};
