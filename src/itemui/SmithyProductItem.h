#pragma once
// One product row of the smithy: "<name> [<how many sets the bag and the storage make>]".
#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class ItemInfo;
class Smithy;
enum class eItemID : int32_t;

namespace widgets {
class Label;
}

class SmithyProductItem : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "SmithyProductItem";

    engine::Ref<engine::GameObject> selectedFrame;
    engine::Ref<widgets::Label> title;
    engine::Ref<Smithy> smithy;
    std::shared_ptr<ItemInfo> item;  // the catalogue template of the product

    void Init(Smithy* smithy, eItemID itemID);
    void UpdateInfo();
    // Whole sets of the two materials: bag pieces of the first in quality S, storage pieces of the second.
    int GetCanProductCount() const;
    void OnClick_Select();
    const std::shared_ptr<ItemInfo>& GetItem() const { return item; }
    void SetSelected(bool value);

    static void RegisterTemplate();
};
