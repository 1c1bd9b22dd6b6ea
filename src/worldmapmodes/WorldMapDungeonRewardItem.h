#pragma once
// One reward of a world-map dungeon on the window's reward tab: the item with its kind, its drop chance
// (with the player's bonus) and the amount that drops.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "worldmapmodes/WorldMapDungeonRewardInfo.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets
class ItemInfo;

class WorldMapDungeonRewardItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "WorldMapDungeonRewardItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> title, description;
    WorldMapDungeonRewardInfo reward;
    std::shared_ptr<ItemInfo> item;

    static void RegisterTemplate();  // "Prefabs/UI/WorldMapDungeonRewardItem"
    // The chance and amount line; `bonus` is the player's extra drop rate in per cent.
    static std::string GetDescription(const WorldMapDungeonRewardInfo& reward, float bonus);
    void Init(const WorldMapDungeonRewardInfo& reward);
    void OnClick_Item();
};
