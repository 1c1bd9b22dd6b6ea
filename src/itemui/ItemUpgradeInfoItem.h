#pragma once
// One row of the upgrade information: the item at one reinforce level with its stats.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class ItemInfo;

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class ItemUpgradeInfoItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "ItemUpgradeInfoItem";

    engine::Ref<widgets::Sprite> icon, frame;
    engine::Ref<widgets::Label> reinforce, title, statInfo;
    std::shared_ptr<ItemInfo> item;

    void Init(std::shared_ptr<ItemInfo> item);

    // The row's stat text: every stat from Attack to MagicDamageReduce, value then percentage, then a raid
    // item's extra ability.
    static std::string StatText(ItemInfo& item);
    // The row height: by the quality for runes and other items, fixed for raid items.
    static float RowHeight(const ItemInfo& item, int quality);
    static void RegisterTemplate();
};
