#pragma once
// What both reinforce windows show: the item before and after the try, the two-material group, the
// three-material group of the high levels (slots with their owned counts and the "x{0}" labels of the
// counts one try needs), and the limit content that replaces the try once the player's limit is reached.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "itemui/eReinforceMaterialType.h"

class Item;
class ItemInfo;

namespace widgets {
class Button;
class Label;
}  // namespace widgets

class ReinforceView {
public:
    engine::Ref<Item> currentItem, nextItem;
    engine::Ref<engine::GameObject> normalContent, limitContent;
    engine::Ref<widgets::Label> limitLabel;
    eReinforceMaterialType currentReinforceMaterialType = eReinforceMaterialType::Type1;
    engine::Ref<engine::GameObject> materialItemType1, materialItemType2;
    engine::Ref<Item> material1, material2, materialType21, materialType22, materialType23;
    engine::Ref<widgets::Label> materialAmount1, materialAmount2, materialType2Amount1, materialType2Amount2,
        materialType2Amount3;

    // Slot and label of material `index` in the layout on show; index 2 only in Type2.
    Item* GetMaterialItem(int index) const;
    widgets::Label* GetMaterialAmountLabel(int index) const;

    // The text shown in place of the try controls once the player's limit is reached.
    static std::string LimitText();

protected:
    // The item slots, the normal content and the limit content with its upgrade button under `body`;
    // answers the normal content, where the try's controls go.
    engine::GameObject* MakeViewParts(engine::GameObject* body, const std::function<void()>& onLimitUpgrade);
    void SetLimitButtonText();
    // The current slot shows the reinforced item, the next slot a copy one level higher.
    void ShowItems(const std::shared_ptr<ItemInfo>& reinforced);
    void ShowNextItem(const ItemInfo& reinforced);
    // The normal content while the item can be reinforced under the player's limit, else the limit content.
    void ShowContent(const ItemInfo& reinforced);
    // Both groups under `parent`, each with the buy buttons of materials 0 and 1 (collected in `plusButtons`).
    void MakeMaterialParts(engine::GameObject* parent, const std::function<void()>& plus1,
                           const std::function<void()>& plus2, std::vector<engine::Ref<widgets::Button>>* plusButtons);
    // Chooses the layout for the item, shows its group and fills its slots.
    void ShowMaterials(const ItemInfo& reinforced);
    // Owned counts and needed labels; a short material's slot is greyed. False when any is short.
    bool UpdateMaterialCounts(const ItemInfo& reinforced) const;

private:
    engine::Ref<widgets::Label> limitButtonLabel_;
};
