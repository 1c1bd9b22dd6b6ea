#pragma once
// One upgrade material of an artifact slot: its icon and "x<amount>" of the next level-up.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class ItemInfo;

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class ArtifactMaterialItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "ArtifactMaterialItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> amount;
    std::shared_ptr<ItemInfo> item;
    int needAmount = 0;

    void Init(std::shared_ptr<ItemInfo> item, int amount);
    void UpdateAmount(int amount);
    void OnClick_Item();

    static void RegisterTemplate();
};
