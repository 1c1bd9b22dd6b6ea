/*
 * Fills one slot of the magic cube from the bag: a window lists the cells that fit the slot, and
 * the chosen item is written back into it. Show stores the slot and gives CraftParts::OpenPicker a
 * callback to AddItem, which gets the cells from GetCandidates and passes them to
 * CraftParts::FillPicker. A tap on a row comes back through SetSelect, which uses the stored slot,
 * so the slot has to be set before the list is filled. GetCandidates is static and works from the
 * slot, its cube and the bag, so it needs no open picker.
 */
#include "itemui/CubeItemSelect.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "engine/Templates.h"
#include "items/ItemData.h"
#include "items/ItemInfo.h"
#include "itemui/CraftParts.h"
#include "itemui/CubeItemSelectItem.h"
#include "itemui/Item.h"
#include "itemui/MagicCube.h"
#include "itemui/MagicCubeProductMaterialItem.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"

namespace P = ItemWindowParts;
using K = eMagicCubeItemType;

void CubeItemSelect::RegisterTemplate() {
    // The row template is registered along with the window because AddItem fills the list by that
    // template's name.
    CubeItemSelectItem::RegisterTemplate();
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "CubeItemSelect",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go =
                                        WindowAssets::MakeWindow(parent, "CubeItemSelect");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* w = go->AddComponent<CubeItemSelect>();
                                    w->mainPanel = go;
                                    w->title = P::Label(body, "Title");
                                    w->info = P::Label(body, "Info");
                                    w->list = P::MakeList(body, "ScrollView", 1);
                                    CraftParts::LayOutPicker(body, w->list);
                                    return go;
                                });
}

bool CubeItemSelect::IsShow() {
    // live_ is set in Awake, so before a picker exists the reference is empty and the answer is
    // false.
    CubeItemSelect* picker = live_.get();
    return picker && P::IsActive(picker->mainPanel);
}

void CubeItemSelect::Show(MagicCubeProductMaterialItem* slot, const std::string& s) {
    parent = slot;
    const std::string base = Locale::Text("아이템 선택");
    // The callback holds a reference and asks it again when it runs, so nothing is filled if the
    // picker is gone by then.
    engine::Ref<CubeItemSelect> self(this);
    // With s = "A" the title reads "아이템 선택(A)"; an empty s leaves the base text without brackets.
    CraftParts::OpenPicker(this, list, title, info, s.empty() ? base : Format::Str("{0}({1})", base, s),
                           [self] {
                               if (CubeItemSelect* c = self.get()) c->AddItem();
                           });
}

// The slot's type picks the bag lookup and its index picks the role within the recipe. A slot
// without a cube, or a cube without a selected product, yields an empty list.
InventoryManager::CellList CubeItemSelect::GetCandidates(const MagicCubeProductMaterialItem& slot,
                                                         bool excludePlaced) {
    InventoryManager* bag = InventoryManager::Instance();
    MagicCube* cube = slot.GetParent();
    const MagicCubeInfo* info = cube ? cube->GetSelectedCubeProductInfo() : nullptr;
    if (!info) return {};
    const MagicCube::ItemList placed = excludePlaced ? cube->GetExcludeItemList() : MagicCube::ItemList{};
    // Turns an ID and quality into an item record and searches the bag by it; an unknown pair
    // gives an empty list instead of a null dereference.
    auto cellsOf = [bag](eItemID id, eItemQuality quality) -> InventoryManager::CellList {
        ItemInfo::Ptr search = ItemData::Instance()->GetItem(id, quality);
        return search ? bag->GetItemList(*search) : InventoryManager::CellList{};
    };
    const int index = slot.GetItemIndex();
    switch (slot.magicCubeItemType) {
        case K::Normal:
            return bag->GetCubeMaterialItemList(placed, info->materialItemType, info->materialItemID,
                                                info->materialItemQuality, info->materialReinfoceLevel);
        case K::TransferReinforceA:
        case K::TransferReinforceB: {
            if (index == 0) return bag->GetConvertItemList(placed, nullptr, 10);
            // Slot 1 is matched against the cube's source item, so it offers nothing until there
            // is one.
            if (index == 1) {
                const std::shared_ptr<ItemInfo> source = cube->GetSourceItem();
                return source ? bag->GetConvertItemList(placed, source.get(), 0)
                              : InventoryManager::CellList{};
            }
            // Index 2 exists for TransferReinforceB alone; for TransferReinforceA it falls through
            // to the empty list.
            if (slot.magicCubeItemType == K::TransferReinforceB && index == 2)
                return cellsOf(eItemID::ReinforceTransferTicket, eItemQuality::S);
            return {};
        }
        case K::MakeCrystal:
        case K::MakeIceCrystal:
        case K::MakeJewelOfBlessing:
            if (index == 0) return cellsOf(info->materialItemID, info->materialItemQuality);
            if (index == 1) return cellsOf(info->material2ItemID, info->material2ItemQuality);
            return {};
        case K::CombineRaidItemA:
        case K::CombineRaidItemB: {
            // Slot 0 searches with a null partner and slot 1 with the source item. Slot 1 without
            // a source, or an index above 1, gives nothing.
            const std::shared_ptr<ItemInfo> itemA = index == 1 ? cube->GetSourceItem() : nullptr;
            if (index > 1 || (index == 1 && !itemA)) return {};
            return slot.magicCubeItemType == K::CombineRaidItemA ? bag->GetRaidItemListA(itemA.get())
                                                                 : bag->GetRaidItemListB(itemA.get());
        }
        default:
            return {};
    }
}

void CubeItemSelect::AddItem() {
    MagicCubeProductMaterialItem* slot = parent.get();
    const InventoryManager::CellList cells = slot ? GetCandidates(*slot, true) : InventoryManager::CellList{};
    widgets::ScrollView* scroll = list.scrollView.get();
    CraftParts::FillPicker(list, info, cells, CubeItemSelectItem::TEMPLATE_NAME,
                           Locale::Text("아이템이 인벤토리에 없습니다."),
                           [scroll](engine::GameObject* go, std::shared_ptr<ItemInfo> item) {
                               if (auto* row = go->GetComponent<CubeItemSelectItem>())
                                   row->Init(std::move(item), scroll);
                           });
}

void CubeItemSelect::SetSelect(Item* selectedItem) {
    MagicCubeProductMaterialItem* slot = parent.get();
    // If anything is missing the box simply stays open.
    if (!slot || !selectedItem || !selectedItem->itemInfo) return;
    // The slot takes the item before the box closes, so it is already filled when the Confirm
    // result goes out.
    slot->SetItem(selectedItem->itemInfo);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}
