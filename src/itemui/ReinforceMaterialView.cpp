/*
 * Builds and refreshes the row of materials a reinforce try needs, in one of two layouts that are
 * both created up front. MakeMaterialParts has to run first; ShowMaterials then picks the layout
 * and puts the items in its slots, and UpdateMaterialCounts compares those slots with the bag. The
 * two lookups by index hide the layout from the loops. ReinforceView holds its own copy of this
 * logic, so a change here does not reach it.
 */
#include "itemui/ReinforceMaterialView.h"

#include "core/Format.h"
#include "itemui/Item.h"
#include "itemui/ItemReinforce.h"
#include "itemui/ItemWindowParts.h"
#include "items/InventoryManager.h"
#include "items/ItemInfo.h"

namespace P = ItemWindowParts;

// Null covers two cases: index 2 in the two-material layout and an index outside 0 to 2. The
// callers here test for it.
Item* ReinforceMaterialView::GetMaterialItem(int index) const {
    const bool type2 = currentReinforceMaterialType == eReinforceMaterialType::Type2;
    switch (index) {
        case 0: return (type2 ? materialType21 : material1).get();
        case 1: return (type2 ? materialType22 : material2).get();
        case 2: return type2 ? materialType23.get() : nullptr;
        default: return nullptr;
    }
}

widgets::Label* ReinforceMaterialView::GetMaterialAmountLabel(int index) const {
    const bool type2 = currentReinforceMaterialType == eReinforceMaterialType::Type2;
    switch (index) {
        case 0: return (type2 ? materialType2Amount1 : materialAmount1).get();
        case 1: return (type2 ? materialType2Amount2 : materialAmount2).get();
        case 2: return type2 ? materialType2Amount3.get() : nullptr;
        default: return nullptr;
    }
}

void ReinforceMaterialView::MakeMaterialParts(engine::GameObject* parent, const std::function<void()>& plus1,
                                              const std::function<void()>& plus2,
                                              std::vector<engine::Ref<widgets::Button>>* plusButtons) {
    materialItemType1 = P::Object(parent, "MaterialType1");
    engine::GameObject* g1 = materialItemType1.get();
    material1 = Item::Create(P::Object(g1, "Material1"));
    material2 = Item::Create(P::Object(g1, "Material2"));
    materialAmount1 = P::Label(g1, "Amount1");
    materialAmount2 = P::Label(g1, "Amount2");
    materialItemType2 = P::Object(parent, "MaterialType2");
    engine::GameObject* g2 = materialItemType2.get();
    materialType21 = Item::Create(P::Object(g2, "Material1"));
    materialType22 = Item::Create(P::Object(g2, "Material2"));
    materialType23 = Item::Create(P::Object(g2, "Material3"));
    materialType2Amount1 = P::Label(g2, "Amount1");
    materialType2Amount2 = P::Label(g2, "Amount2");
    materialType2Amount3 = P::Label(g2, "Amount3");
    // The collected buttons come out as Plus1 and Plus2 of the first group, then Plus1 and Plus2
    // of the second; a null list skips the collecting.
    for (engine::GameObject* group : {g1, g2}) {
        widgets::Button* b1 = P::Button(group, "Plus1", plus1);
        widgets::Button* b2 = P::Button(group, "Plus2", plus2);
        if (plusButtons) {
            plusButtons->emplace_back(b1);
            plusButtons->emplace_back(b2);
        }
    }
}

void ReinforceMaterialView::ShowMaterials(const ItemInfo& reinforced) {
    // Stored before the loop because GetMaterialItem reads it to choose between the slots of the
    // two groups.
    currentReinforceMaterialType = ItemReinforce::MaterialTypeOf(reinforced);
    P::SetActive(materialItemType1, currentReinforceMaterialType == eReinforceMaterialType::Type1);
    P::SetActive(materialItemType2, currentReinforceMaterialType == eReinforceMaterialType::Type2);
    for (int i = 0; i < ItemReinforce::MaterialCountOf(currentReinforceMaterialType); ++i)
        if (Item* slot = GetMaterialItem(i))
            slot->SetItem(ItemReinforce::MaterialOf(reinforced, i), false, false, true, false, false);
}

bool ReinforceMaterialView::UpdateMaterialCounts(const ItemInfo& reinforced) const {
    InventoryManager* bag = InventoryManager::Instance();
    bool enough = true;
    // A short material does not end the loop, so the slots after it are refreshed too. With 3
    // owned and 5 needed the slot shows 3, the label x5, the slot is disabled and the result
    // becomes false.
    for (int i = 0; i < ItemReinforce::MaterialCountOf(currentReinforceMaterialType); ++i) {
        Item* slot = GetMaterialItem(i);
        // A slot with no item is passed over and has no say in the result; the count below would
        // dereference its null item.
        if (!slot || !slot->itemInfo) continue;
        const int owned = bag->GetItemCount(*slot->itemInfo);
        const int need = ItemReinforce::NeedCountOf(reinforced, i);
        slot->SetItemCount(owned);
        if (widgets::Label* l = GetMaterialAmountLabel(i)) l->SetText(Format::Str("x{0}", need));
        slot->SetEnable(owned >= need);
        if (owned < need) enough = false;
    }
    return enough;
}
