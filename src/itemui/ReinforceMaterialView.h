#pragma once
// The material part of both reinforce windows: the two-material group, the three-material group of the
// high levels, the slots with their owned counts and the "x{0}" labels of the counts one try needs.
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "itemui/eReinforceMaterialType.h"

class Item;
class ItemInfo;

namespace widgets {
class Button;
class Label;
}  // namespace widgets

class ReinforceMaterialView {
public:
    eReinforceMaterialType currentReinforceMaterialType = eReinforceMaterialType::Type1;
    engine::Ref<engine::GameObject> materialItemType1, materialItemType2;
    engine::Ref<Item> material1, material2, materialType21, materialType22, materialType23;
    engine::Ref<widgets::Label> materialAmount1, materialAmount2, materialType2Amount1, materialType2Amount2,
        materialType2Amount3;

    // Slot and label of material `index` in the layout on show; index 2 only in Type2.
    Item* GetMaterialItem(int index) const;
    widgets::Label* GetMaterialAmountLabel(int index) const;

protected:
    // Both groups under `parent`, each with the buy buttons of materials 0 and 1 (collected in `plusButtons`).
    void MakeMaterialParts(engine::GameObject* parent, const std::function<void()>& plus1,
                           const std::function<void()>& plus2, std::vector<engine::Ref<widgets::Button>>* plusButtons);
    // Chooses the layout for the item, shows its group and fills its slots.
    void ShowMaterials(const ItemInfo& reinforced);
    // Owned counts and needed labels; a short material's slot is greyed. False when any is short.
    bool UpdateMaterialCounts(const ItemInfo& reinforced) const;
};
