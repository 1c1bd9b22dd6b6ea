#pragma once
// A potion of the alchemist camp's making tab: its name with how many the storage's materials allow.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "items/eItemID.h"

namespace widgets {
class Label;
}  // namespace widgets
class AlchemistCamp;
class ItemInfo;

class AlchemyProductItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "AlchemyProductItem";

    engine::Ref<engine::GameObject> selectedFrame;
    engine::Ref<widgets::Label> title;
    engine::Ref<AlchemistCamp> alchemistCamp;
    std::shared_ptr<ItemInfo> item;  // a copy of the catalogue's potion

    void Init(AlchemistCamp* camp, eItemID itemID);
    void UpdateInfo();
    int GetCanProductCount() const;  // whole pieces the storage's materials allow; jewels do not limit it
    void SetSelected(bool selected);
    const std::shared_ptr<ItemInfo>& GetItem() const { return item; }
    void OnClick_Select();
};
