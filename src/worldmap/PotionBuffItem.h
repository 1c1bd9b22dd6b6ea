#pragma once
// One potion icon of the battle's potion row: the potion item's icon, which opens the item tool tip when
// touched.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace widgets {
class Sprite;
}
class ItemInfo;

class PotionBuffItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "PotionBuffItem";

    engine::Ref<widgets::Sprite> icon;
    std::shared_ptr<ItemInfo> item;  // the potion shown

    void Init(std::shared_ptr<ItemInfo> potion);
    void OnClick_ItemInfo();
    static void RegisterTemplate();  // the UI template "PotionBuffItem"
};
