#pragma once
// One potion icon of the battle's potion row: the potion item's icon, which opens the item tool tip when
// touched. Only what the game driver makes of it so far; the tool tip comes with the world-map windows.
#include <memory>

#include "engine/Behaviour.h"

class ItemInfo;

class PotionBuffItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "PotionBuffItem";

    std::shared_ptr<ItemInfo> item;  // the potion shown

    void Init(std::shared_ptr<ItemInfo> potion) { item = std::move(potion); }
    static void RegisterTemplate();  // the UI template "PotionBuffItem"
};
