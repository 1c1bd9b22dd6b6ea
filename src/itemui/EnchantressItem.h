#pragma once
// One material row of the enchantress: the material, what the bag holds of it over what the recipe needs.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "server/AssetInfoClass.h"

class ItemInfo;

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

class EnchantressItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "EnchantressItem";

    engine::Ref<widgets::Sprite> icon;
    engine::Ref<widgets::Label> amount, title;
    AssetInfoClass asset;
    std::shared_ptr<ItemInfo> item;  // the catalogue item of the material

    void Init(const AssetInfoClass& asset);
    void UpdateAmount();
    bool IsEnoughItem() const;
    void ConsumeItem();
    void OnClick_Info();

    static void RegisterTemplate();
};
