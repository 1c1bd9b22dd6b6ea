/*
 * Lists the inventory items that can be given up for a conversion and returns the chosen one to
 * the row that opened the window. Show stores the wanted kinds, clears the list and schedules
 * AddItem, which asks the inventory for matches and makes a row for each, or shows a message when
 * there are none. SetSelect ends the window by passing the choice to the row and closing with
 * Confirm.
 */
#include "worldmapmodes/WorldMapItemSelect.h"

#include "core/Format.h"
#include "core/Locale.h"
#include "core/UtilFont.h"
#include "engine/Templates.h"
#include "itemui/Item.h"
#include "items/InventoryManager.h"
#include "items/ItemInfo.h"
#include "ui/MessageBoxManager.h"
#include "ui/WindowAssets.h"
#include "widgets/Layout.h"
#include "widgets/Panel.h"
#include "worldmapmodes/WorldMapItemConvertItem.h"
#include "worldmapmodes/WorldMapItemSelectItem.h"

namespace P = ItemWindowParts;

void WorldMapItemSelect::RegisterTemplate() {
    // The row template is registered along with the window, because AddItem makes its rows from it
    // by name.
    WorldMapItemSelectItem::RegisterTemplate();
    engine::Templates::Register(std::string(MessageBoxManager::WINDOW_TEMPLATE_PREFIX) + "WorldMapItemSelect",
                                [](engine::GameObject* parent) {
                                    engine::GameObject* go = WindowAssets::MakeWindow(parent, "WorldMapItemSelect");
                                    engine::GameObject* body = WindowAssets::Body(go);
                                    auto* w = go->AddComponent<WorldMapItemSelect>();
                                    w->title = P::Label(body, "Title");
                                    w->info = P::Label(body, "Info");
                                    w->selectItemInfo = P::Label(body, "SelectItemInfo");
                                    w->list = P::MakeList(body, "ScrollView", 1);
                                    // The title and its lines over the items, one to a line.
                                    widgets::Layout::Place(w->title->gameObject(), {0, 450});
                                    widgets::Layout::Place(w->info->gameObject(), {0, 380});
                                    widgets::Layout::Place(w->selectItemInfo->gameObject(), {0, 330});
                                    w->list.LayOut(-106.3f, 0, 280, -480, {640, 110});
                                    return go;
                                });
}

void WorldMapItemSelect::Show(WorldMapItemConvertItem* row, const std::vector<std::shared_ptr<ItemInfo>>& kinds,
                              std::shared_ptr<ItemInfo> exclude) {
    parent = row;
    items = kinds;
    excludeItem = std::move(exclude);
    Util::SetTitleFont(title.get());
    P::SetText(title, Locale::Text("아이템 선택"));
    // The list and the empty message both start hidden, since which of them is needed is known
    // only once AddItem has run.
    if (widgets::Panel* p = list.panel.get()) p->gameObject()->SetActive(false);
    if (widgets::Label* l = info.get()) l->gameObject()->SetActive(false);
    list.SetDepthAbove(gameObject());
    std::string kind;
    if (!items.empty() && items[0]) {
        // The heading describes the first kind alone, as equipment type and then weapon or armor
        // type joined by a hyphen. With no first kind that part stays blank.
        ItemInfo& first = *items[0];
        kind = Format::Str("{0}-{1}", first.GetEquipmentTypeString(),
                           first.IsWeapon() ? first.GetWeaponTypeString() : first.GetArmorTypeString());
    }
    P::SetText(selectItemInfo, Format::Str("{0}\r\n({1} {2})", Locale::Text("변환에 사용할 아이템을 선택해주세요."),
                                           Locale::Text("30강 이상"), kind));
    list.Clear();
    engine::Ref<WorldMapItemSelect> self(this);
    // Drops a fill still waiting from an earlier Show, so opening twice within 0.1 seconds does
    // not add the rows twice. The weak handle lets the delayed call do nothing if the window was
    // destroyed meanwhile.
    CancelInvoke("AddItem");
    Invoke("AddItem", 0.1f, [self] {
        if (WorldMapItemSelect* s = self.get()) s->AddItem();
    });
}

void WorldMapItemSelect::AddItem() {
    const auto cells = InventoryManager::Instance()->GetConvertItemList(items, excludeItem.get());
    bool any = false;
    for (const auto& ref : cells) {
        const Item* cell = ref.get();
        if (!cell || !cell->itemInfo) continue;
        // The panel is switched on at the first usable cell, before its row is made; empty cells
        // do not count, so a list holding nothing else still ends in the message below.
        if (!any)
            if (widgets::Panel* p = list.panel.get()) p->gameObject()->SetActive(true);
        any = true;
        engine::GameObject* go = P::MakeRow(list, WorldMapItemSelectItem::TEMPLATE_NAME);
        if (auto* row = go ? go->GetComponent<WorldMapItemSelectItem>() : nullptr)
            row->Init(this, cell->itemInfo, list.scrollView.get());
    }
    if (!any)
        if (widgets::Label* l = info.get()) {
            l->gameObject()->SetActive(true);
            l->SetText(Locale::Text("아이템이 인벤토리에 없습니다."));
        }
    ResetView();
}

// Uses the same -106.3 offset that RegisterTemplate gave the list's layout; the two have to change
// together.
void WorldMapItemSelect::ResetView() { list.ResetView({0, -106.3f, 0}, {0, 0}); }

// A cell without an item is ignored and the window stays open. Otherwise the row gets the item
// before the window closes, so its slot is already filled when the Confirm result goes out.
void WorldMapItemSelect::SetSelect(Item* selectedItem) {
    if (!selectedItem || !selectedItem->itemInfo) return;
    if (WorldMapItemConvertItem* row = parent.get()) row->SetSourceItem(selectedItem->itemInfo);
    MessageBoxManager::Instance()->CloseMessageBox(eMessageBoxResult::Confirm);
}
