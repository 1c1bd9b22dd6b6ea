/*
 * Builds and fills what the reinforce windows share: the item before and after a try, the
 * materials, and the notice that takes their place at the player's limit. MakeViewParts and
 * MakeMaterialParts come first, since the other methods fill the widgets they create.
 * ShowMaterials stores the layout that the index lookups and UpdateMaterialCounts then go by, so
 * it has to run again when the item changes.
 */
#include "itemui/ReinforceView.h"

#include <string>

#include "core/ExtensionMethods.h"
#include "core/Format.h"
#include "core/Locale.h"
#include "itemui/Item.h"
#include "itemui/ItemReinforce.h"
#include "itemui/ItemWindowParts.h"
#include "items/InventoryManager.h"
#include "items/ItemInfo.h"
#include "player/DataManager.h"
#include "player/UserData.h"
#include "widgets/Layout.h"

namespace P = ItemWindowParts;

engine::GameObject* ReinforceView::MakeViewParts(engine::GameObject* body, const std::function<void()>& onLimitUpgrade) {
    currentItem = Item::Create(P::Object(body, "CurrentItem"));
    nextItem = Item::Create(P::Object(body, "NextItem"));
    normalContent = P::Object(body, "NormalContent");
    limitContent = P::Object(body, "LimitContent");
    limitLabel = P::Label(limitContent.get(), "Label");
    limitButtonLabel_ = P::Label(P::Button(limitContent.get(), "UpgradeLimit", onLimitUpgrade)->gameObject(), "Label");
    // The item now and after at the top; under them either the materials and buttons or the limit notice.
    namespace L = widgets::Layout;
    L::Place(body->FindChild("CurrentItem"), {-150, 380});
    L::Place(body->FindChild("NextItem"), {150, 380});
    L::Place(limitLabel->gameObject(), {0, 250}, {600, 80});
    L::Place(limitContent->FindChild("UpgradeLimit"), {0, 150}, {460, 72});
    return normalContent.get();
}

void ReinforceView::SetLimitButtonText() {
    P::SetText(limitButtonLabel_, Locale::Text("최대 아이템 강화 한계 레벨 업그레이드"));
}

// A null item leaves both slots as they were.
void ReinforceView::ShowItems(const std::shared_ptr<ItemInfo>& reinforced) {
    if (!reinforced) return;
    if (Item* s = currentItem.get()) s->SetItem(reinforced, false, false, true, false, false);
    ShowNextItem(*reinforced);
}

void ReinforceView::ShowNextItem(const ItemInfo& reinforced) {
    // The level is raised on a copy, so the preview does not change the player's item: a +4 item
    // stays +4 while the next slot shows +5. Dropping the copy's itemSlot keeps the preview from
    // referring to the slot of the real item.
    ItemInfo::Ptr next = reinforced.ShallowCopy(false);
    next->itemSlot.reset();
    next->IncreaseReinforceLevel();
    if (Item* s = nextItem.get()) s->SetItem(next, false, false, true, false, false);
}

void ReinforceView::ShowContent(const ItemInfo& reinforced) {
    const bool canTry = reinforced.CanReinforce(true);
    // Both contents hang on one flag, so the try controls and the limit notice are not on show
    // together. The limit text is built just for the case in which it is seen.
    P::SetActive(normalContent, canTry);
    P::SetActive(limitContent, !canTry);
    if (!canTry) P::SetText(limitLabel, LimitText());
}

std::string ReinforceView::LimitText() {
    UserData* user = DataManager::Instance()->userData.get();
    // Without user data there are no totals to quote, so the text is empty.
    if (!user) return {};
    const int total = user->GetTotalReinforceLevel();
    const int required = user->GetReinforceLevelForUpgradeLimitLevel();
    // The two formats differ in the colour of the current total alone: grey A9A9A9 while it is
    // below the required sum, green 00FF00 from equality on. With 100 required, 99 is grey and 100
    // is green. Both take the same seven arguments in the same order, so a change to the
    // placeholders of one has to be made in the other.
    const char* format = total < required ? "{0}\r\n\r\n- {1}: [A9A9A9]{2} {3}[-]\r\n- {4}: {5} {6}"
                                          : "{0}\r\n\r\n- {1}: [00FF00]{2} {3}[-]\r\n- {4}: {5} {6}";
    return Format::Str(format,
                       Format::Str(Locale::Text("최대 아이템 강화 한계 레벨({0} 레벨)에 도달했습니다."),
                                   user->GetReinforceLimitLevel()),
                       Locale::Text("현재 아이템 강화 레벨 합계"), ExtensionMethods::ToNumberFormat(total),
                       Locale::Text("레벨"), Locale::Text("필요한 아이템 강화 레벨 합계"),
                       ExtensionMethods::ToNumberFormat(required), Locale::Text("레벨"));
}

// The type decides between two sets of slots: index 1 gives material2 in Type1 and materialType22
// in Type2. An index the layout does not have gives null.
Item* ReinforceView::GetMaterialItem(int index) const {
    const bool type2 = currentReinforceMaterialType == eReinforceMaterialType::Type2;
    switch (index) {
        case 0: return (type2 ? materialType21 : material1).get();
        case 1: return (type2 ? materialType22 : material2).get();
        case 2: return type2 ? materialType23.get() : nullptr;
        default: return nullptr;
    }
}

// Has to pair with GetMaterialItem index for index, since UpdateMaterialCounts writes the need of
// slot i into label i.
widgets::Label* ReinforceView::GetMaterialAmountLabel(int index) const {
    const bool type2 = currentReinforceMaterialType == eReinforceMaterialType::Type2;
    switch (index) {
        case 0: return (type2 ? materialType2Amount1 : materialAmount1).get();
        case 1: return (type2 ? materialType2Amount2 : materialAmount2).get();
        case 2: return type2 ? materialType2Amount3.get() : nullptr;
        default: return nullptr;
    }
}

void ReinforceView::MakeMaterialParts(engine::GameObject* parent, const std::function<void()>& plus1,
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
    // The two groups use the same child names, so the lookups go through g1 or g2 to keep them
    // apart.
    materialType21 = Item::Create(P::Object(g2, "Material1"));
    materialType22 = Item::Create(P::Object(g2, "Material2"));
    materialType23 = Item::Create(P::Object(g2, "Material3"));
    materialType2Amount1 = P::Label(g2, "Amount1");
    materialType2Amount2 = P::Label(g2, "Amount2");
    materialType2Amount3 = P::Label(g2, "Amount3");
    for (engine::GameObject* group : {g1, g2}) {
        widgets::Button* b1 = P::Button(group, "Plus1", plus1);
        widgets::Button* b2 = P::Button(group, "Plus2", plus2);
        if (plusButtons) {
            plusButtons->emplace_back(b1);
            plusButtons->emplace_back(b2);
        }
    }
    // One line of materials (two or three) with their amounts and the shop buttons of the first two under them.
    namespace L = widgets::Layout;
    // Positions are matched by index: the child numbered i + 1 stands at entry i. In the second
    // group the buy buttons use the first two of three columns, -220 and 0, which leaves the one
    // at 220 without a button.
    const float two[2] = {-150, 150}, three[3] = {-220, 0, 220};
    for (int i = 0; i < 2; ++i) {
        L::Place(g1->FindChild("Material" + std::to_string(i + 1)), {two[i], 230});
        L::Place(g1->FindChild("Amount" + std::to_string(i + 1)), {two[i], 170}, {160, 30});
        L::Place(g1->FindChild("Plus" + std::to_string(i + 1)), {two[i], 120}, {100, 50});
        L::Place(g2->FindChild("Plus" + std::to_string(i + 1)), {three[i], 120}, {100, 50});
    }
    for (int i = 0; i < 3; ++i) {
        L::Place(g2->FindChild("Material" + std::to_string(i + 1)), {three[i], 230});
        L::Place(g2->FindChild("Amount" + std::to_string(i + 1)), {three[i], 170}, {160, 30});
    }
}

void ReinforceView::ShowMaterials(const ItemInfo& reinforced) {
    // Stored first, as the loop below finds its slots through it. The other group's slots are not
    // refilled, just hidden with their group.
    currentReinforceMaterialType = ItemReinforce::MaterialTypeOf(reinforced);
    P::SetActive(materialItemType1, currentReinforceMaterialType == eReinforceMaterialType::Type1);
    P::SetActive(materialItemType2, currentReinforceMaterialType == eReinforceMaterialType::Type2);
    for (int i = 0; i < ItemReinforce::MaterialCountOf(currentReinforceMaterialType); ++i)
        if (Item* slot = GetMaterialItem(i))
            slot->SetItem(ItemReinforce::MaterialOf(reinforced, i), false, false, true, false, false);
}

// Expects the item last given to ShowMaterials: the materials come from the slots but the needed
// counts from `reinforced`, and a different item would mix the two.
bool ReinforceView::UpdateMaterialCounts(const ItemInfo& reinforced) const {
    InventoryManager* bag = InventoryManager::Instance();
    bool enough = true;
    for (int i = 0; i < ItemReinforce::MaterialCountOf(currentReinforceMaterialType); ++i) {
        Item* slot = GetMaterialItem(i);
        if (!slot || !slot->itemInfo) continue;
        const int owned = bag->GetItemCount(*slot->itemInfo);
        const int need = ItemReinforce::NeedCountOf(reinforced, i);
        slot->SetItemCount(owned);
        if (widgets::Label* l = GetMaterialAmountLabel(i)) l->SetText(Format::Str("x{0}", need));
        slot->SetEnable(owned >= need);
        // Equality is enough: 5 owned for 5 needed keeps the slot enabled. One short material
        // makes the whole result false, while the loop goes on to refresh the rest.
        if (owned < need) enough = false;
    }
    return enough;
}
