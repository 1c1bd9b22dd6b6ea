#pragma once
// A potion of the alchemist camp's purchase tab: the amount a purchase gives and its price.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "ui/iMessageBox.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets
class ItemInfo;

class AlchemistCampPotionItem : public engine::Behaviour, public iMessageBox {
public:
    static constexpr const char* TEMPLATE_NAME = "AlchemistCampPotionItem";

    engine::Ref<widgets::Sprite> icon, assetIcon, selectFrame;
    engine::Ref<widgets::Label> amountLabel, assetAmountLabel;
    std::shared_ptr<ItemInfo> item;

    void Init(std::shared_ptr<ItemInfo> item, bool selected);
    void OnClick_Item();
    void OnClick_Purchase();
    void OnResult(eMessageBoxType, eMessageBoxResult, engine::GameObject*) override {}
};
