/*
 * Places an item in a cube slot, clears it again, pays with it and writes the slot's texts, all
 * according to the slot's kind and index. Init has to come first, because nearly every branch here
 * reads those two values. Slots reach their neighbours through the parent cube: filling or
 * emptying a source slot calls SetItem or SetEmpty on the slots that depend on it. These nested
 * calls end because SetEmpty returns at once on an empty slot and a result slot passes nothing on.
 * Crystal kinds also go through UpdateAmount, which compares the placed record with the bag.
 */
#include "itemui/MagicCubeProductMaterialItem.h"

#include <algorithm>

#include "core/Format.h"
#include "core/Locale.h"
#include "core/SoundManager.h"
#include "engine/Templates.h"
#include "items/InventoryManager.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "itemui/CraftParts.h"
#include "itemui/ItemWindowParts.h"
#include "itemui/MagicCube.h"
#include "ui/MessageBoxManager.h"
#include "ui/Toast.h"
#include "ui/ToolTip.h"
#include "ui/UITemplate.h"

namespace P = ItemWindowParts;
using K = eMagicCubeItemType;

namespace {
// The placed record still stands in the bag with pieces left.
bool Remains(const ItemInfo::Ptr& placed) {
    if (!placed || placed->count <= 0) return false;
    const auto& list = InventoryManager::Instance()->GetItemDataList();
    // The search matches the pointer itself, not an equal-looking item, so a record that has left
    // the bag fails even if its own count is still above zero.
    return std::find(list.begin(), list.end(), placed) != list.end();
}
}  // namespace

void MagicCubeProductMaterialItem::RegisterTemplate() {
    const std::string path = Util::GetPrefabPath(eGamePrefabType::UI, TEMPLATE_NAME);
    if (engine::Templates::Exists(path)) return;
    engine::Templates::Register(path, [](engine::GameObject* parent) {
        engine::GameObject* go = P::Object(parent, TEMPLATE_NAME);
        auto* slot = go->AddComponent<MagicCubeProductMaterialItem>();
        // The button callbacks keep this Ref and test it on each click, so a click with no slot
        // behind it does nothing.
        engine::Ref<MagicCubeProductMaterialItem> self(slot);
        slot->icon = P::Button(go, "Icon",
                               [self] {
                                   if (MagicCubeProductMaterialItem* s = self.get()) s->OnClick_Item();
                               })
                         ->gameObject()
                         ->GetComponent<widgets::Sprite>();
        // An empty slot shows its add mark in place of the picture: the mark takes the touch then.
        slot->plus = P::Button(go, "Plus", [self] {
                         if (MagicCubeProductMaterialItem* s = self.get()) s->OnClick_Item();
                     })->gameObject();
        slot->remove = P::Button(go, "Remove", [self] {
                           if (MagicCubeProductMaterialItem* s = self.get()) s->OnClick_Remove();
                       })->gameObject();
        slot->amount = P::Label(go, "Amount");
        slot->reinforce = P::Label(go, "Reinforce");
        // The picture with the add mark on it, its level above and its count below, the remove button under.
        P::PlaceAll(go, {{"Icon", {0, 0}, {100, 100}},
                         {"Plus", {0, 0}, {100, 100}},
                         {"Reinforce", {0, 35}, {100, 26}},
                         {"Amount", {0, -35}, {100, 26}},
                         {"Remove", {0, -80}, {100, 40}}});
        return go;
    });
}

bool MagicCubeProductMaterialItem::IsTransfer() const {
    return magicCubeItemType == K::TransferReinforceA || magicCubeItemType == K::TransferReinforceB;
}
bool MagicCubeProductMaterialItem::IsRaid() const {
    return magicCubeItemType == K::CombineRaidItemA || magicCubeItemType == K::CombineRaidItemB;
}
bool MagicCubeProductMaterialItem::IsCrystal() const {
    return magicCubeItemType == K::MakeCrystal || magicCubeItemType == K::MakeIceCrystal ||
           magicCubeItemType == K::MakeJewelOfBlessing;
}

// The result index moves with the kind. Index 2 is the result of TransferReinforceA, but in
// TransferReinforceB it holds the ticket and the result sits at 3. The normal kind has no result
// slot at all.
bool MagicCubeProductMaterialItem::IsResultSlot() const {
    switch (magicCubeItemType) {
        case K::Normal:
            return false;
        case K::TransferReinforceB:
            return itemIndex == 3;
        default:
            return itemIndex == 2;
    }
}

// With onlyAboveZero, level 0 leaves the text blank; without it the same level reads "+0".
void MagicCubeProductMaterialItem::SetReinforceText(int level, bool onlyAboveZero) {
    P::SetText(reinforce, onlyAboveZero && level <= 0 ? "" : Format::Str("+{0}", level));
}

void MagicCubeProductMaterialItem::Init(MagicCube* owner, K kind, int index) {
    parent = owner;
    magicCubeItemType = kind;
    itemIndex = index;
    SetShowRemoveButton(false);
    // Kind and index must be stored before this line, since IsResultSlot reads both; a result slot
    // starts without the add mark.
    P::SetActive(plus, !IsResultSlot());
    if (widgets::Sprite* s = icon.get()) s->gameObject()->SetActive(false);
    if (widgets::Label* l = amount.get()) l->gameObject()->SetActive(false);
    P::SetText(amount, "");
    P::SetText(reinforce, "");
}

void MagicCubeProductMaterialItem::SetShowRemoveButton(bool show) {
    P::SetActive(remove, show);
}

// A null item is ignored and does not clear the slot; SetEmpty does that. The common look is reset
// first, then the kind decides on the level, the count, the remove button and the previews in
// other slots.
void MagicCubeProductMaterialItem::SetItem(std::shared_ptr<ItemInfo> placed) {
    if (!placed) return;
    item = std::move(placed);
    P::SetActive(plus, false);
    if (widgets::Sprite* s = icon.get()) s->gameObject()->SetActive(true);
    CraftParts::SetItemIcon(icon, *item);
    P::SetText(amount, "");
    P::SetText(reinforce, "");
    MagicCube* cube = parent.get();
    switch (magicCubeItemType) {
        case K::Normal:
            SetShowRemoveButton(true);
            if (item->itemType == eItemType::Material) {
                if (widgets::Label* l = amount.get()) l->gameObject()->SetActive(true);
                P::SetText(amount, Format::Str("x{0}", item->count));
            }
            break;
        case K::TransferReinforceA:
        case K::TransferReinforceB: {
            const bool ticket = magicCubeItemType == K::TransferReinforceB && itemIndex == 2;
            const bool result = IsResultSlot();
            SetShowRemoveButton(itemIndex == 0 || itemIndex == 1);
            // The ticket gets no level, no remove button and no preview; leaving the switch here
            // still lets the cube refresh its amount text below.
            if (ticket) break;
            if (itemIndex == 0) {
                if (cube) {
                    // A new source makes the old target and preview stale. Emptying a filled
                    // target already clears the result, so the second call matters when the target
                    // was empty.
                    if (auto* target = cube->GetTargetMaterialItem()) target->SetEmpty();
                    if (auto* r = cube->GetResultMaterialItem()) r->SetEmpty();
                }
                SetReinforceText(item->reinforceLevel, false);
            } else if (itemIndex == 1) {
                SetReinforceText(item->reinforceLevel, true);
                if (cube && cube->GetSourceItem()) {
                    // The preview is fetched by the target's id and quality, and the transferred
                    // level is set on it, so the placed bag record keeps its own level. Without a
                    // source there is no level to transfer and no preview.
                    ItemInfo::Ptr preview = ItemData::Instance()->GetItem(item->itemID, item->itemQuality);
                    if (preview) {
                        preview->SetReinforceLevel(cube->GetTransformReinforceLevel());
                        if (auto* r = cube->GetResultMaterialItem()) r->SetItem(preview);
                    }
                }
            } else if (result) {
                // Within this method only the transfer result is also kept in resultItem; a raid
                // preview is held in item alone.
                resultItem = item;
                SetReinforceText(item->reinforceLevel, false);
            }
            break;
        }
        case K::CombineRaidItemA:
        case K::CombineRaidItemB:
            SetShowRemoveButton(itemIndex == 0 || itemIndex == 1);
            SetReinforceText(item->reinforceLevel, true);
            if (itemIndex == 0 && cube) {
                // The raid flag change is made on a copy so that the placed item A is not altered
                // by its own preview. Item A alone is enough to fill the result slot.
                ItemInfo::Ptr preview = item->ShallowCopy(false);
                preview->SetUnsetRaidItem();
                if (auto* r = cube->GetResultMaterialItem()) r->SetItem(preview);
            }
            break;
        default:
            // This call can empty the slot again when the placed record is no longer in the bag,
            // so item may be null after the switch.
            UpdateAmount();
            break;
    }
    if (cube) cube->UpdateAmountText();
}

// Drops the item first and then empties the slots that depend on it. For a transfer, clearing slot
// 0 clears the target, which clears the result, and the direct call on the result then finds it
// empty and returns.
void MagicCubeProductMaterialItem::SetEmpty() {
    if (!item) return;
    item.reset();
    resultItem.reset();
    SetShowRemoveButton(false);
    if (widgets::Sprite* s = icon.get()) s->gameObject()->SetActive(false);
    if (widgets::Label* l = amount.get()) l->gameObject()->SetActive(false);
    P::SetActive(plus, !(IsTransfer() && IsResultSlot()));
    P::SetText(amount, "");
    P::SetText(reinforce, "");
    MagicCube* cube = parent.get();
    if (cube) {
        if (IsTransfer() && itemIndex == 0) {
            if (auto* target = cube->GetTargetMaterialItem()) target->SetEmpty();
            if (auto* r = cube->GetResultMaterialItem()) r->SetEmpty();
        } else if (IsTransfer() && itemIndex == 1) {
            if (auto* r = cube->GetResultMaterialItem()) r->SetEmpty();
        } else if (IsRaid() && itemIndex == 0) {
            // Item A carries the raid recipe: removing it takes item B and the result with it,
            // while removing item B leaves the others in place.
            if (auto* b = cube->GetTargetMaterialItem()) b->SetEmpty();
            if (auto* r = cube->GetResultMaterialItem()) r->SetEmpty();
        }
        cube->UpdateAmountText();
    }
}

// Does nothing for kinds other than the crystal ones, or while no recipe is selected, because the
// needed counts come from the recipe.
void MagicCubeProductMaterialItem::UpdateAmount() {
    MagicCube* cube = parent.get();
    const MagicCubeInfo* info = cube ? cube->GetSelectedCubeProductInfo() : nullptr;
    if (!info || !IsCrystal()) return;
    widgets::Label* l = amount.get();
    // The product slot shows how many of the product the player already owns, and hides the label
    // at zero.
    if (itemIndex == 2) {
        ItemInfo::Ptr product =
            ItemData::Instance()->GetItem(info->resultItemItemID, info->resultItemQuality);
        const int have = product ? InventoryManager::Instance()->GetItemCount(*product) : 0;
        if (l) l->gameObject()->SetActive(have > 0);
        P::SetText(amount, have > 0 ? Format::Str("{0}", have) : "");
        return;
    }
    if (!item) return;
    if (!Remains(item)) {
        SetEmpty();
        return;
    }
    if (l) l->gameObject()->SetActive(true);
    const int need = itemIndex == 0 ? info->needMaterialCount : info->needMaterial2Count;
    // The needed count comes first: a recipe that takes 10 from a placed stack of 37 reads
    // "10/37". The second number is this record's count, not the total over the bag.
    P::SetText(amount, Format::Str("{0}/{1}", need, item->count));
}

void MagicCubeProductMaterialItem::ConsumeItem(int count, bool needToEmpty) {
    if (!item) return;
    InventoryManager* bag = InventoryManager::Instance();
    // A raid slot gives up its whole record, so count and needToEmpty are ignored. Emptying item A
    // also clears item B and the result, and ConsumeItem on a cleared slot does nothing, so the
    // order of calls across the slots matters.
    if (IsRaid()) {
        bag->RemoveItem(item);
        SetEmpty();
        return;
    }
    const ItemInfo::Ptr placed = item;
    bag->ConsumeItem(*placed, count);
    // needToEmpty clears the slot even if pieces are left. Otherwise taking 10 from 37 leaves the
    // record placed, and a crystal slot then reads "10/27".
    if (needToEmpty || !Remains(placed))
        SetEmpty();
    else
        UpdateAmount();
}

void MagicCubeProductMaterialItem::OnClick_Item() {
    SoundManager::PlayButtonClick();
    if (item) {
        ToolTip::Show(item, icon ? icon->gameObject() : gameObject(), ePosDirection::Auto);
        return;
    }
    // An empty result slot has nothing to choose; once filled it has already shown its tooltip
    // above.
    if (IsResultSlot()) return;
    MagicCube* cube = parent.get();
    MessageBoxManager* stack = MessageBoxManager::Instance();
    // The target is refused until a source is placed, because its preview takes the level from the
    // source.
    if (IsTransfer() && itemIndex == 1 && (!cube || !cube->GetSourceItem())) {
        Toast::Show(eToastType::CenterMessage, Locale::Text("이전할 아이템을 선택해 주세요."), 0, 2.3f);
        return;
    }
    if (IsRaid() && itemIndex == 1 && (!cube || !cube->GetSourceItem())) {
        Toast::Show(eToastType::CenterMessage, Locale::Text("아이템 A를 먼저 선택해 주세요."), 0, 2.3f);
        return;
    }
    std::string hint;
    if (magicCubeItemType == K::TransferReinforceB && itemIndex == 2)
        if (ItemInfo::Ptr ticket = ItemData::Instance()->GetItem(eItemID::ReinforceTransferTicket))
            hint = ticket->GetItemNameBBCode(false);
    // OnResult of this class is empty, so the slot does not act on the reply itself; the chosen
    // item has to be handed to it through SetItem.
    stack->Show(this, eMessageBoxType::CubeItemSelect, this, hint);
}

// Nothing has to go back to the bag: placing an item only refers to its record, so dropping that
// reference is enough.
void MagicCubeProductMaterialItem::OnClick_Remove() {
    SoundManager::PlayButtonClick();
    SetEmpty();
}
